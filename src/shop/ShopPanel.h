#pragma once

#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"
#include "shop/ProductData.h"

#include <array>
#include <optional>
#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
} // namespace platform

class BundleItem;
class ButtonTouchEffect;
class EventInfo;
class ProductItem;
class ProductVideoItem;

// The shop: a full-screen panel listing the catalogue's shop products (the season pass and ad
// removal on top, then the prop packs and the bundles) and four rows of free props for a
// rewarded video. Left without buying or watching when it was opened for an empty prop, it
// offers that prop for a video (GetPropDialog).
class ShopPanel : public platform::ComponentBase<ShopPanel, UIBase> {
public:
    static constexpr const char* Name = "ShopPanel";
    static constexpr const char* SeasonFormat = "SEASON {0}";
    static constexpr const char* TimeFormat = "Season ends in: {0}D {1}H";

    ShopPanel() = default;
    ShopPanel(const ShopPanel&) = default;

    platform::WeakRef<ButtonTouchEffect> m_BackBtn;
    platform::WeakRef<ProductItem> m_ProductTemplate;
    platform::WeakRef<platform::RectTransform> m_ProductParent;
    platform::WeakRef<BundleItem> m_BundleTemplate;
    platform::WeakRef<platform::RectTransform> m_BundleParent;
    platform::WeakRef<platform::GameObject> m_TenPassItem;
    platform::WeakRef<platform::GameObject> m_TenPassLine;
    platform::WeakRef<ButtonTouchEffect> m_TenPassBuyBtn;
    platform::WeakRef<ButtonTouchEffect> m_TenPassBtn;
    platform::WeakRef<platform::Text> m_TenPassTimeText;
    platform::WeakRef<platform::Text> m_TenPassSeasonText;
    platform::WeakRef<platform::Text> m_TenPassPriceText;
    platform::WeakRef<platform::GameObject> m_NoAdsItem;
    platform::WeakRef<platform::GameObject> m_NoAdsLine;
    platform::WeakRef<ButtonTouchEffect> m_NoAdsBtn;
    platform::WeakRef<platform::Text> m_NoAdsPriceText;
    // In PropType order: Undo, Shuffle, Swap, Hint.
    std::array<platform::WeakRef<ProductVideoItem>, 4> m_VideoItems;
    platform::WeakRef<platform::ScrollRect> m_ScrollRect;
    platform::WeakRef<platform::RectTransform> m_ListContent;
    bool m_IsPurchase = false;
    bool m_IsWatchVideo = false;
    std::optional<ProductData> m_TenPassProduct;
    std::optional<ProductData> m_NoAdsProduct;
    ParamList m_PropParms;

    void InitShopProductUI();
    void OnClickBackBtn();
    void OnClickNoAdsBtn();
    void OnClickSubscriptionBtn();

    // "Season ends in: ..." for the seconds left in the season (none left reads 0D 0H).
    static std::string TimeText(double secondsLeft);

    // Handlers of "IAP_EVENT_PURCHASE_SUCCESS" and "SHOP_EVENT_VIDEO_REWARD_SUCCESS".
    void PurchaseSuccessEvent(const EventInfo& info);
    void WatchVideoSuccessEvent(const EventInfo& info);

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnCloseOver() override;
    void OnDestroy() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Register(bool add);
    void ShowTenPass(const ProductData& product);
    void LayoutList();

    bool m_IsRegistered = false;
};

} // namespace pairwell
