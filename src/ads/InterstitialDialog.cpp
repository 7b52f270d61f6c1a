/*
 * Shows a spinner for a fixed time while an interstitial loads, then closes itself and shows the
 * ad if one is ready. Build makes the window and records the spinner, OnCloned points a copy at
 * its own spinner, and OnShow reads the placement and starts both the turning and the timed wait.
 */
#include "ads/InterstitialDialog.h"

#include "ads/AdsWrapper.h"
#include "data/GameManager.h"
#include "flow/DialogBuilder.h"
#include "flow/HudBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "shell/SceneController.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

namespace pairwell {

namespace {

using platform::Vector2;

constexpr float SpinnerSize = 150.0f;
constexpr float SpinnerRim = 14.0f;
constexpr float DotSize = 34.0f;
constexpr Vector2 CardSize{600.0f, 480.0f};
constexpr platform::Color Track = platform::Color::FromHex(0xFFFFFF2E, true);

bool ShowsBanner(Scene scene) { return scene == Scene::Game || scene == Scene::DynamicGame; }

} // namespace

void InterstitialDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    // Without this a copy would keep pointing at the template's spinner and turn that one instead.
    m_LoadRect = map.Map(m_LoadRect.Get());
}

void InterstitialDialog::OnShow(const ParamList& Parm)
{
    // The pointer form of any_cast gives null on another type instead of throwing, so a missing or
    // mistyped parameter falls back to Add.
    const auto* placement = Parm.empty() ? nullptr : std::any_cast<AdPlacement::Interstitital>(&Parm.front());
    m_Interstitial = placement != nullptr ? *placement : AdPlacement::Interstitital::Add;
    TurnSpinner();
    StartTask(WaitAndShow());
}

void InterstitialDialog::TurnSpinner()
{
    platform::RectTransform* spinner = m_LoadRect.Get();
    if (spinner == nullptr)
        return;
    // A full turn ends at the angle it began with, so FastBeyond360 is needed for it to move at
    // all; linear easing hides the seam between the endless loops.
    platform::DOLocalRotate(spinner, {0.0f, 0.0f, -360.0f}, TurnSeconds, platform::RotateMode::FastBeyond360)
        ->SetEase(platform::Ease::Linear)
        ->SetLoops(-1, platform::LoopType::Restart);
}

platform::Routine InterstitialDialog::WaitAndShow()
{
    AdsWrapper* ads = AdsWrapper::Instance();
    if (ads != nullptr && !ads->IsInterstitialAdReady())
        ads->RequestInterstitial();
    // Real time: the open window holds the game's clock, not this wait.
    co_await platform::Wait::Realtime(WaitSeconds);
    UIManager::Instance().CloseUI(this);
    // Looked up and checked again, because during the wait the facade may have gone or the
    // requested ad may have arrived.
    ads = AdsWrapper::Instance();
    if (ads != nullptr && ads->IsInterstitialAdReady())
        ads->ShowInter(ToString(m_Interstitial));
    // Runs whether or not an interstitial was shown.
    if (ShowsBanner(SceneController::Instance().CurrentScene))
        if (GameManager* manager = GameManager::Instance())
            manager->ShowBanner(true);
}

platform::GameObject* InterstitialDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<InterstitialDialog>(Name, parent, CardSize);
    // The wait is short and ends by itself; the back key does not cut it.
    window->EscapeType = WindowEscapeType::None;
    platform::GameObject* card = DialogBuilder::CardOf(*window);
    platform::RectTransform* spinner = DialogBuilder::Place("LoadRect", card, {SpinnerSize, SpinnerSize}, {0.0f, 60.0f});
    HudBuilder::AddImage(DialogBuilder::Stretch("Track", spinner->gameObject()),
                         platform::Sprite::Ring(SpinnerRim, SpinnerSize), Track, false);
    // Centres the dot on the ring's rim: (150 - 14) / 2 = 68 above the middle. As a child of the
    // spinner it circles when the spinner turns.
    platform::RectTransform* dot = DialogBuilder::Place("Dot", spinner->gameObject(), {DotSize, DotSize},
                                                        {0.0f, (SpinnerSize - SpinnerRim) / 2.0f});
    HudBuilder::AddImage(dot, platform::Sprite::Ellipse({DotSize, DotSize}), Theme::Accent::Flat, false);
    window->m_LoadRect = spinner;
    DialogBuilder::AddText(card, "Message", "Loading ad", Theme::Window::BodyFont, Theme::Window::BodySize,
                           Theme::Window::Body, {0.0f, -120.0f}, {CardSize.x - 2.0f * Theme::Window::Padding, 80.0f});
    return window->gameObject();
}

} // namespace pairwell
