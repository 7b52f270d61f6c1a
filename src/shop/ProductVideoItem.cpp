/*
 * Builds a shop row with a prop display and a "Free" button, and pays out props after a rewarded
 * video. Build creates the pieces, Show picks the prop, and Start connects the button. A click
 * reports itself, then hands PayOut to the video as its callback.
 */
#include "shop/ProductVideoItem.h"

#include "analytics/AnalyticsManager.h"
#include "data/GameDefine.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shop/ProductUI.h"
#include "shop/PropReward.h"
#include "shop/RewardPropDialog.h"
#include "shop/RewardedVideo.h"
#include "shop/ShopLook.h"

namespace pairwell {

namespace {

using Look = Theme::Shop;
constexpr platform::Vector2 RowSize{Look::ListWidth, Look::VideoRowHeight};
constexpr const char* ShopPanelName = "ShopPanel";

AnalyticsEvents ClickEventOf(PropType propType)
{
    switch (propType) {
    case PropType::Undo: return AnalyticsEvents::Click_Shop_RollbackVideo;
    case PropType::Shuffle: return AnalyticsEvents::Click_Shop_ShuffleVideo;
    case PropType::Swap: return AnalyticsEvents::Click_Shop_ChangeVideo;
    case PropType::Hint: return AnalyticsEvents::Click_Shop_HintVideo;
    }
    // Reached only by a value outside the four cases.
    return AnalyticsEvents::Click_Shop_RollbackVideo;
}

} // namespace

void ProductVideoItem::OnCloned(const platform::CloneMap& map)
{
    // The copied references still name the original row's pieces; mapping them makes the clone
    // drive its own.
    m_ProductUI = map.Map(m_ProductUI.Get());
    m_VideoBtn = map.Map(m_VideoBtn.Get());
}

void ProductVideoItem::Start()
{
    if (m_VideoBtn)
        m_VideoBtn->AddListener([this] { OnClickVideoBtn(); });
}

void ProductVideoItem::Show(PropType propType)
{
    m_PropType = propType;
    if (ProductUI* display = m_ProductUI.Get())
        display->ShowVideoUI(propType);
}

void ProductVideoItem::OnClickVideoBtn()
{
    AnalyticsManager::Instance().SendEvent(ClickEventOf(m_PropType));
    // The callback holds a copy of the prop instead of the row, so a later Show or the row's
    // removal cannot change the payout.
    const PropType propType = m_PropType;
    RewardedVideo::Show(AdPlacement::Reward::ShopGetProp, [propType] { PayOut(propType); });
}

void ProductVideoItem::PayOut(PropType propType)
{
    // The props are granted before any window changes.
    const int count = GameDefine::GetVideoPropNum(propType);
    PropReward::ReportVideo(true);
    PropReward::Grant(propType, count, AnalyticPropCart::VideoReward, false);
    UIManager::Instance().CloseUI(ShopPanelName);
    UIManager::Instance().ShowUI(RewardPropDialog::Name, {propType, count});
}

ProductVideoItem* ProductVideoItem::Build(platform::GameObject* parent, const char* name)
{
    platform::RectTransform* row = ShopLook::AddRow(parent, name, RowSize, {}, Look::Row);
    auto* item = row->gameObject()->AddComponent<ProductVideoItem>();
    item->m_ProductUI = ProductUI::Build(row->gameObject(), ProductUI::RowLayout(RowSize));
    // Half the row width is its right edge: with width 900, inset 20 and button width 200, x is
    // 450 - 20 - 100 = 330.
    item->m_VideoBtn = ShopLook::AddPill(row->gameObject(), "VideoBtn", Look::PriceButton,
                                         {RowSize.x / 2.0f - Look::PriceInset - Look::PriceButton.x / 2.0f, 0.0f},
                                         "Free", Look::VideoGlyph, false);
    return item;
}

} // namespace pairwell
