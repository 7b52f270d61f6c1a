#pragma once

#include "platform/core/Color.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

// One prop of a bought bundle: its picture and "+N" in its colour.
class PropPsItem : public platform::ComponentBase<PropPsItem> {
public:
    PropPsItem() = default;
    PropPsItem(const PropPsItem&) = default;

    platform::WeakRef<platform::Image> m_PropImage;
    platform::WeakRef<platform::Text> m_NumText;

    // The item template, named "PropPsItem", under parent.
    static PropPsItem* Build(platform::GameObject* parent);

    void Init(const platform::Sprite::Ptr& sprite, int count, platform::Color color);

protected:
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace pairwell
