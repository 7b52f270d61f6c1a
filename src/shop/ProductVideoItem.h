#pragma once

#include "data/GameMode.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"

namespace pairwell {

namespace platform {
class GameObject;
} // namespace platform

class ButtonTouchEffect;
class ProductUI;

// A shop row that gives a few props of one kind for a rewarded video.
class ProductVideoItem : public platform::ComponentBase<ProductVideoItem> {
public:
    ProductVideoItem() = default;
    ProductVideoItem(const ProductVideoItem&) = default;

    platform::WeakRef<ProductUI> m_ProductUI;
    platform::WeakRef<ButtonTouchEffect> m_VideoBtn;
    PropType m_PropType = PropType::Undo;

    // The row, named name, under parent.
    static ProductVideoItem* Build(platform::GameObject* parent, const char* name);

    void Show(PropType propType);
    void OnClickVideoBtn();

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    static void PayOut(PropType propType);
};

} // namespace pairwell
