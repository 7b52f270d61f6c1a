#pragma once

#include "pass/PassRowCallbacks.h"
#include "pass/TenPassInfo.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"

#include <array>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

class TenPassItem;

// One level row of the season pass panel: the free slot, the level's star with its number,
// the pass slot, and the line that joins the star to the one above once the level is reached.
class PassInfoItem : public platform::ComponentBase<PassInfoItem> {
public:
    PassInfoItem() = default;
    PassInfoItem(const PassInfoItem&) = default;

    platform::WeakRef<platform::Text> m_LevelText;
    platform::WeakRef<TenPassItem> m_PassItem;
    platform::WeakRef<TenPassItem> m_FreeItem;
    platform::WeakRef<platform::Image> m_StarImage;
    // Level still ahead, level reached.
    std::array<platform::Sprite::Ptr, 2> m_StarSprites;
    platform::WeakRef<platform::GameObject> m_LineObj;
    TenPassInfo m_PassInfo;

    void Init(const TenPassInfo& passInfo, const PassRowCallbacks& callbacks);
    void UpdateUI();

    // The row template: a row of the panel's width, filled in by Init.
    static PassInfoItem* Build(platform::GameObject* parent);

protected:
    void OnCloned(const platform::CloneMap& map) override;

private:
    void ShowLevel();
};

} // namespace pairwell
