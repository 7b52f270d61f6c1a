/*
 * Shows the player's level and the pass experience on a pill and opens the pass panel on a tap.
 * Build makes the objects, Start wires the tap, and OnEnable subscribes to the experience event
 * and shows the profile's values, while OnDisable unsubscribes. Each event leads to
 * UpdateProgress, which animates from what the label and bar show at that moment; no other copy of
 * the progress is kept. Levels count from 0 in the data and from 1 on screen.
 */
#include "pass/TenPassButton.h"

#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "pass/PassWidgets.h"
#include "pass/TenPassPanel.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <string>

namespace pairwell {

namespace {

using platform::RectTransform;
using platform::Sprite;
using platform::UiTweens;
using Look = Theme::Pass;

} // namespace

// Points the references at the copy's own parts; unmapped, the copy would drive the original's
// label and bar. The flag was copied too, but the registration belongs to the original, so the
// copy starts as not listening.
void TenPassButton::OnCloned(const platform::CloneMap& map)
{
    m_Rect = map.Map(m_Rect.Get());
    m_Btn = map.Map(m_Btn.Get());
    m_LevelText = map.Map(m_LevelText.Get());
    m_ExpSlider = map.Map(m_ExpSlider.Get());
    m_Listening = false;
}

void TenPassButton::Start()
{
    if (ButtonTouchEffect* button = m_Btn.Get())
        button->AddListener([] { UIManager::Instance().ShowUI(TenPassPanel::Name); });
    ShowProfile();
}

void TenPassButton::OnEnable()
{
    // Registered with the same object and method that OnDisable passes for removal. ShowProfile
    // then catches up on experience gained while the button was disabled and heard no events.
    EventManager::Instance().RegisterEvent(EventNames::TENPASS_ADD_EXPERIENCE_ANI,
                                           EventDelegateCallback(this, &TenPassButton::OnAddExperience));
    m_Listening = true;
    ShowProfile();
}

void TenPassButton::ShowProfile()
{
    if (platform::Slider* bar = m_ExpSlider.Get())
        bar->maxValue = static_cast<float>(LevelExp);
    // The number is the player's UserLevel, not the pass level that the panel shows; only the
    // experience belongs to the pass.
    const PlayerDataModule& profile = PlayerDataModule::Instance();
    Show(profile.UserLevel(), profile.TenPassCurrentExp());
}

void TenPassButton::OnDisable()
{
    // The event manager may already be gone at shutdown, so its existence is checked before
    // Instance() is used.
    if (m_Listening && EventManager::CheckInstance())
        EventManager::Instance().RemoveEvent(EventNames::TENPASS_ADD_EXPERIENCE_ANI,
                                             EventDelegateCallback(this, &TenPassButton::OnAddExperience));
    m_Listening = false;
}

void TenPassButton::OnAddExperience(const EventInfo& info)
{
    // The event carries a list: the level at 0 and the experience at 1, both int. If either cannot
    // be read, the event is ignored and the display stays as it is.
    const int* level = info.ListValueAs<int>(0);
    const int* experience = info.ListValueAs<int>(1);
    if (level != nullptr && experience != nullptr)
        UpdateProgress(*level, *experience);
}

void TenPassButton::Show(int level, int experience)
{
    if (platform::Text* text = m_LevelText.Get())
        text->SetText(std::to_string(level + 1));
    if (platform::Slider* bar = m_ExpSlider.Get())
        bar->SetValue(static_cast<float>(experience));
}

float TenPassButton::ShownExperience() const
{
    const platform::Slider* bar = m_ExpSlider.Get();
    return bar != nullptr ? bar->value() : 0.0f;
}

// Decides by the label whether the level has changed. When label and bar already show the target,
// it returns without touching a running animation.
void TenPassButton::UpdateProgress(int level, int experience)
{
    platform::Slider* bar = m_ExpSlider.Get();
    platform::Text* text = m_LevelText.Get();
    if (bar == nullptr || text == nullptr)
        return;
    const std::string levelText = std::to_string(level + 1);
    const float target = static_cast<float>(experience);
    if (text->text() == levelText && ShownExperience() == target)
        return;
    // Stops the sequence still running, so that two never move the bar at once; the new one sets
    // out from wherever the bar stands.
    platform::TweenManager::Kill(ProgressId);
    auto sequence = platform::Sequence::Create();
    sequence->SetId(ProgressId);
    if (text->text() != levelText) {
        // The bar runs full, turns over to the new level and fills to the experience, all in
        // the same time at one speed.
        const float from = ShownExperience();
        // From 4500 to 1000 on the next level, the way is 1000 + 5000 - 4500 = 1500, so the 500 up
        // to full take a third of FillTime and the 1000 after it the rest. The way is 0 only for a
        // full bar with target 0, where the division must be skipped. The bar turns over once
        // however many levels are gained.
        const float way = target + static_cast<float>(LevelExp) - from;
        const float toFull = way > 0.0f ? (static_cast<float>(LevelExp) - from) * FillTime / way : 0.0f;
        sequence->Append(UiTweens::DOValue(bar, static_cast<float>(LevelExp), toFull));
        // Changes the number and empties the bar while it is full, so the second fill starts from
        // 0.
        sequence->AppendCallback([this, level] { Show(level, 0); });
        sequence->Append(UiTweens::DOValue(bar, target, FillTime - toFull));
    } else {
        sequence->Append(UiTweens::DOValue(bar, target, FillTime));
    }
    // Ends on the exact numbers, which the equality test at the top compares at the next call.
    sequence->AppendCallback([this, level, experience] { Show(level, experience); });
}

// A button already active is left alone, so repeated calls do not replay the growth. Activation
// comes first and brings the values up to date through OnEnable; the scale then drops to zero, and
// OutBack carries it a little past full size before it settles.
void TenPassButton::PlayShowAni()
{
    if (gameObject()->activeSelf())
        return;
    gameObject()->SetActive(true);
    transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    platform::DOScale(transform(), 1.0f, ShowTime)->SetEase(platform::Ease::OutBack);
}

void TenPassButton::SetEnable(bool state)
{
    if (ButtonTouchEffect* button = m_Btn.Get())
        button->SetEnable(state);
}

TenPassButton* TenPassButton::Build(platform::GameObject* parent, platform::Vector2 position)
{
    RectTransform* rect = DialogBuilder::Place("TenPassButton", parent, Look::ButtonSize, position);
    PassWidgets::Paint(rect, Sprite::RoundedRect(Theme::Hud::PillHeight / 2.0f), Theme::Hud::Pill, true);
    // Positions run from centre to centre, so this puts the disc's top 12 units below the button's
    // top. A button 200 high with a disc of 120 gives 100 - 60 - 12 = 28.
    const float discY = Look::ButtonSize.y / 2.0f - Look::ButtonDisc / 2.0f - 12.0f;
    RectTransform* disc = DialogBuilder::Place("Disc", rect->gameObject(), {Look::ButtonDisc, Look::ButtonDisc}, {0.0f, discY});
    PassWidgets::Paint(disc, Sprite::Circle(Look::ButtonDisc), Look::ButtonDiscFill);
    PassWidgets::Paint(DialogBuilder::Place("Ring", disc->gameObject(), {Look::ButtonDisc, Look::ButtonDisc}),
                       Sprite::Ring(6.0f, Look::ButtonDisc), Look::StarReached);
    DialogBuilder::AddIcon(disc->gameObject(), "PassIcon", Look::PassGlyph, 40.0f, {Look::ButtonDisc / 2.0f + 8.0f, 22.0f},
                           Look::StarReached);
    auto* button = rect->gameObject()->AddComponent<TenPassButton>();
    button->m_Rect = rect;
    button->m_LevelText = DialogBuilder::AddText(disc->gameObject(), "LevelText", "1", platform::FontFace::Bold,
                                                 Look::ButtonLevelSize, platform::Color::White(), {},
                                                 {Look::ButtonDisc, Look::ButtonDisc});
    // The same reckoning from below: the bar's lower edge stands 14 units above the button's.
    const float barY = -Look::ButtonSize.y / 2.0f + Look::ButtonBar.y / 2.0f + 14.0f;
    button->m_ExpSlider = PassWidgets::AddBar(rect->gameObject(), "ExpSlider", Look::ButtonBar, {0.0f, barY},
                                              static_cast<float>(LevelExp));
    rect->gameObject()->AddComponent<platform::Button>();
    button->m_Btn = rect->gameObject()->AddComponent<ButtonTouchEffect>();
    return button;
}

} // namespace pairwell
