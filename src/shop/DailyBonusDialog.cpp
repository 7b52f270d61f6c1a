#include "shop/DailyBonusDialog.h"

#include "analytics/AnalyticsManager.h"
#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/ExtensionMethod.h"
#include "shell/Random.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shop/PropReward.h"
#include "shop/RewardedVideo.h"
#include "shop/ShopLook.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

using Look = Theme::Shop;
constexpr platform::Vector2 CardSize{Theme::GameWindow::CardWidth, 1000.0f};
constexpr int RollCount = 100;

} // namespace

DailyBonusDialog::Reward DailyBonusDialog::RewardFor(int roll, bool hasPass)
{
    Reward reward;
    if (roll <= 39)
        reward = {PropType::Hint, 2};
    else if (roll <= 79)
        reward = {PropType::Undo, 2};
    else if (roll <= 94)
        reward = {PropType::Swap, 1};
    else
        reward = {PropType::Shuffle, 1};
    if (hasPass)
        reward.count *= 2;
    return reward;
}

void DailyBonusDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_ClaimBtn = map.Map(m_ClaimBtn.Get());
    m_VideoBtn = map.Map(m_VideoBtn.Get());
    m_PropImage = map.Map(m_PropImage.Get());
    m_NumText = map.Map(m_NumText.Get());
}

void DailyBonusDialog::Start()
{
    if (m_ClaimBtn)
        m_ClaimBtn->AddListener([this] { OnClickClaim(); });
    if (m_VideoBtn)
        m_VideoBtn->AddListener([this] { OnClickVideo(); });
    const Reward reward = RewardFor(Random::Range(0, RollCount), PlayerDataModule::Instance().TenPassIsGetPass());
    m_PropType = reward.propType;
    m_RewardNum = reward.count;
    m_IsReward = false;
    const auto index = static_cast<std::size_t>(m_PropType);
    if (index < m_PropSprites.size())
        ShopLook::SetSprite(m_PropImage.Get(), m_PropSprites[index]);
    ShowReward();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::DailyBonus_Show);
}

void DailyBonusDialog::ShowReward()
{
    if (platform::Text* number = m_NumText.Get())
        number->SetText(fmt::format("+{0}", m_RewardNum));
}

void DailyBonusDialog::OnClickClaim()
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_DailyBonus_Claim);
    if (!m_IsReward && !m_Claimed)
        PropReward::Grant(m_PropType, m_RewardNum, AnalyticPropCart::DailyReward, true);
    m_Claimed = true;
    UIManager::Instance().CloseUI(this);
}

void DailyBonusDialog::OnClickVideo()
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_DailyBonus_DoubleVideo);
    platform::WeakRef<DailyBonusDialog> self(this);
    const PropType propType = m_PropType;
    const int claimed = m_RewardNum;
    RewardedVideo::Show(AdPlacement::Reward::GetProp, [self, propType, claimed] {
        DailyBonusDialog* window = self.Get();
        if (window != nullptr && !window->m_Claimed) {
            window->OnVideoReward();
            return;
        }
        // Claimed while the video's reward was still on its way: the second half comes now.
        PropReward::ReportVideo(false);
        PropReward::Grant(propType, claimed, AnalyticPropCart::DailyVideoReward, true);
    });
}

void DailyBonusDialog::OnVideoReward()
{
    if (m_IsReward)
        return;
    m_IsReward = true;
    m_RewardNum *= 2;
    ShowReward();
    PropReward::ReportVideo(false);
    PropReward::Grant(m_PropType, m_RewardNum, AnalyticPropCart::DailyVideoReward, true);
    if (ButtonTouchEffect* video = m_VideoBtn.Get())
        video->gameObject()->SetActive(false);
    if (ButtonTouchEffect* claim = m_ClaimBtn.Get())
        static_cast<platform::RectTransform*>(claim->transform())->SetAnchoredPosition(ClaimAfterVideo);
}

platform::GameObject* DailyBonusDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<DailyBonusDialog>(Name, parent, CardSize);
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(content, "Daily Bonus", CardSize.y / 2.0f - 110.0f);
    DialogBuilder::AddIcon(content, "CalendarIcon", Look::CalendarGlyph, 72.0f, {0.0f, CardSize.y / 2.0f - 210.0f},
                           Look::PassIcon);
    const ShopLook::RewardView view = ShopLook::AddRewardView(content, "PropImage", "NumText", {0.0f, 90.0f});
    window->m_PropImage = view.image;
    window->m_NumText = view.number;
    window->m_PropSprites = ShopLook::PropSprites(Look::RewardIconSize);
    window->m_VideoBtn =
        DialogBuilder::AddActionButton(content, "VideoBtn", "Double it", Look::VideoGlyph, 0.0f, false);
    ShopLook::AnchorAt(static_cast<platform::RectTransform*>(window->m_VideoBtn->transform()), {0.5f, 0.0f},
                       VideoPosition);
    window->m_ClaimBtn =
        DialogBuilder::AddActionButton(content, "ClaimBtn", "Claim", Theme::GameWindow::CheckGlyph, 0.0f, true);
    ShopLook::AnchorAt(static_cast<platform::RectTransform*>(window->m_ClaimBtn->transform()), {0.5f, 0.0f},
                       ClaimPosition);
    return window->gameObject();
}

} // namespace pairwell
