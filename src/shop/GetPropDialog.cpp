/*
 * Offers a prop in exchange for a rewarded video and plays the won props flying to the player.
 * Build assembles the window, OnCloned and Start ready a copy for use, and OnShow picks the prop,
 * its count and its picture. A click on the video button starts the video, whose reward callback
 * grants the props and marks the window through m_IsReward. The flight waits for OnCloseOver, so
 * it is seen once the window has closed.
 */
#include "shop/GetPropDialog.h"

#include "analytics/AnalyticsManager.h"
#include "data/GameDefine.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shop/PropReward.h"
#include "shop/RewardedVideo.h"
#include "shop/ShopLook.h"
#include "shop/ShopParameters.h"

#include <fmt/format.h>

#include <optional>

namespace pairwell {

namespace {

using Look = Theme::Shop;
// Build sets its parts from 380 down to -320 inside this height and takes the message width from
// the card width less the padding on both sides.
constexpr platform::Vector2 CardSize{Theme::GameWindow::CardWidth, 980.0f};

} // namespace

// The copied references still point at the template's parts, so each is exchanged for its
// counterpart in the clone. Without this, clicks and texts would go to the template.
void GetPropDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_VideoBtn = map.Map(m_VideoBtn.Get());
    m_PropImage = map.Map(m_PropImage.Get());
    m_NumText = map.Map(m_NumText.Get());
}

void GetPropDialog::Start()
{
    if (m_CloseBtn)
        m_CloseBtn->AddListener([this] { OnClickClose(); });
    if (m_VideoBtn)
        m_VideoBtn->AddListener([this] { OnClickVideo(); });
}

void GetPropDialog::OnShow(const ParamList& Parm)
{
    // The parameters decide the prop. Without one there is nothing to offer, so the window closes
    // before any state is set or the show event is sent.
    const std::optional<PropType> propType = ShopParameters::Prop(Parm);
    if (!propType) {
        platform::Log::Warning("GetPropDialog OnShow: no PropType among the parameters; closed");
        UIManager::Instance().CloseUI(this);
        return;
    }
    m_PropType = *propType;
    m_RewardNum = GameDefine::GetVideoPropNum(m_PropType);
    m_IsReward = false;
    const auto index = static_cast<std::size_t>(m_PropType);
    if (index < m_PropSprites.size())
        ShopLook::SetSprite(m_PropImage.Get(), m_PropSprites[index]);
    if (platform::Text* number = m_NumText.Get())
        number->SetText(fmt::format("+{0}", m_RewardNum));
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Dialog_GetProp_Show);
}

void GetPropDialog::OnClickClose()
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_GetProp_Close);
    UIManager::Instance().CloseUI(this);
}

void GetPropDialog::OnClickVideo()
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_GetProp_Video);
    // The callbacks may run after the window is gone, so they hold a weak reference and their own
    // copies of the prop and count.
    platform::WeakRef<GetPropDialog> self(this);
    const PropType propType = m_PropType;
    const int count = m_RewardNum;
    RewardedVideo::Show(
        AdPlacement::Reward::GetProp,
        [self, propType, count] {
            // Report and grant come before the window is looked up, so the props are given whether
            // or not it still exists.
            PropReward::ReportVideo(false);
            PropReward::Grant(propType, count, AnalyticPropCart::VideoReward, false);
            // With the window gone or fully closed, OnCloseOver can no longer start the flight, so
            // it starts here, from above. Otherwise only the flag is set and the flight follows
            // the closing.
            GetPropDialog* window = self.Get();
            if (window == nullptr || window->m_CloseOver) {
                PropReward::Fly(propType, PropReward::Up, count);
                return;
            }
            window->m_IsReward = true;
        },
        [self] {
            if (GetPropDialog* window = self.Get())
                UIManager::Instance().CloseUI(window);
        });
}

void GetPropDialog::OnCloseOver()
{
    m_CloseOver = true;
    if (m_IsReward)
        PropReward::Fly(m_PropType, PropReward::From(m_PropImage.Get()), m_RewardNum);
}

platform::GameObject* GetPropDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<GetPropDialog>(Name, parent, CardSize);
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(content, "Free Props", 380.0f);
    window->m_CloseBtn = DialogBuilder::AddCloseButton(content);
    const ShopLook::RewardView view = ShopLook::AddRewardView(content, "PropImage", "NumText", {0.0f, 150.0f});
    window->m_PropImage = view.image;
    window->m_NumText = view.number;
    window->m_PropSprites = ShopLook::PropSprites(Look::RewardIconSize);
    DialogBuilder::AddText(content, "Message", "Watch a video to get them for free.", Theme::Window::BodyFont,
                           Theme::Window::BodySize, Theme::Window::Body, {0.0f, -150.0f},
                           {CardSize.x - 2.0f * Theme::Window::Padding, 80.0f});
    window->m_VideoBtn = DialogBuilder::AddActionButton(content, "VideoBtn", "Watch video", Look::VideoGlyph, -320.0f, true);
    return window->gameObject();
}

} // namespace pairwell
