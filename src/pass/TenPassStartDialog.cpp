/*
 * Announces a new pass season in a dialog and, on closing, shrinks its content into a point near
 * the top of the screen. ShowIfNewSeason decides from the player's data whether to open it; OnShow
 * writes the season number and marks the start as seen, which stops that check from opening it
 * again. The confirm button closes the dialog, OnClose adds the flight to the closing sequence,
 * and OnCloseOver raises the event for the season animation.
 */
#include "pass/TenPassStartDialog.h"

#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

using Look = Theme::GameWindow;
using Pass = Theme::Pass;
using Window = Theme::Window;

constexpr platform::Vector2 CardSize{Look::CardWidth, 900.0f};
// Where the card flies on closing: up to the top of the screen, where the season shows.
constexpr float TargetDrop = 300.0f;
constexpr int FirstSeason = 1;

} // namespace

bool TenPassStartDialog::ShowIfNewSeason()
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    // Runs before the season and the seen flag are read, so the test below works on what the
    // update leaves.
    profile.UpdatePassTime(false);
    // The first season begins with the player's first game: nothing new to tell then.
    if (profile.TenPassSeason() <= FirstSeason || profile.TenPassCurrentIsStart())
        return false;
    // In season 1 the test above has already returned false. In season 2 with the flag unset this
    // line is reached; once OnShow has set the flag, the next call returns false. A null from
    // ShowUI also counts as not opened.
    return UIManager::Instance().ShowUI(Name) != nullptr;
}

void TenPassStartDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_TargetRect = map.Map(m_TargetRect.Get());
    m_SeasonText = map.Map(m_SeasonText.Get());
    m_ConfirmBtn = map.Map(m_ConfirmBtn.Get());
}

void TenPassStartDialog::Start()
{
    // The listener is added here and not in Build, so the captured this is the instance that is
    // running and not one it was cloned from.
    if (ButtonTouchEffect* confirm = m_ConfirmBtn.Get())
        confirm->AddListener([this] { UIManager::Instance().CloseUI(this); });
}

void TenPassStartDialog::OnShow(const ParamList&)
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    if (platform::Text* season = m_SeasonText.Get())
        season->SetText(fmt::format("SEASON {0}", profile.TenPassSeason()));
    // Marked on opening, not on the confirm tap, so the season counts as seen however the dialog
    // is closed.
    profile.SetTenPassCurrentIsStart(true);
}

void TenPassStartDialog::OnClose(const CloseSequence& sequence)
{
    platform::RectTransform* content = m_Content.Get();
    platform::RectTransform* target = m_TargetRect.Get();
    // Without both ends of the flight nothing is added, and the sequence stays as it was handed
    // in.
    if (content == nullptr || target == nullptr)
        return;
    // Both tweens are inserted at time 0 with the same duration and ease, so the content moves and
    // shrinks together, down to a twentieth of its size in half a second.
    sequence->Insert(0.0f, platform::DOMove(content->transform(), target->position(), FlyTime)->SetEase(platform::Ease::InCubic));
    sequence->Insert(0.0f, platform::DOScale(content->transform(), FlyScale, FlyTime)->SetEase(platform::Ease::InCubic));
}

void TenPassStartDialog::OnCloseOver()
{
    // Raised here and not in OnClose, where the flight is only being queued.
    EventManager::Instance().TriggerEvent(EventNames::TENPASS_START_SEASON_ANI);
}

platform::GameObject* TenPassStartDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<TenPassStartDialog>(Name, parent, CardSize, PanelShowType::Fade);
    platform::GameObject* card = DialogBuilder::CardOf(*window);
    // Positions count from the card's centre. With a height of 900, top is 450, which puts the
    // icon at 290, the season text at 130 and the button at -320.
    const float top = CardSize.y / 2.0f;
    DialogBuilder::AddIcon(card, "PassIcon", Pass::PassGlyph, Pass::DialogIconSize, {0.0f, top - 160.0f}, Pass::StarReached);
    window->m_SeasonText = DialogBuilder::AddText(card, "SeasonText", "", Window::TitleFont, Pass::SeasonSize + 16.0f,
                                                  Window::Title, {0.0f, top - 320.0f}, {Look::ButtonWidth, 110.0f});
    DialogBuilder::AddText(card, "Message", "A new season has begun.\nEvery pair you clear brings you\ncloser to its rewards.",
                           Window::BodyFont, Window::BodySize, Window::Body, {0.0f, -20.0f},
                           {CardSize.x - 2.0f * Window::Padding, 200.0f});
    window->m_ConfirmBtn = DialogBuilder::AddActionButton(card, "ConfirmBtn", "Let's go", Theme::Glyph::PlayArrow,
                                                          -top + 130.0f, true);
    // A child of the window, not of the card, and anchored to the top centre, so it stays 300
    // units below the top edge whatever the screen height.
    platform::RectTransform* target = DialogBuilder::Place("TargetRect", window->gameObject(), {100.0f, 100.0f});
    target->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    target->SetAnchoredPosition({0.0f, -TargetDrop});
    window->m_TargetRect = target;
    return window->gameObject();
}

} // namespace pairwell
