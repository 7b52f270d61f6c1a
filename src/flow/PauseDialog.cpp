#include "flow/PauseDialog.h"

#include "analytics/AnalyticsManager.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/ConfirmNewGameDialog.h"
#include "flow/DialogBuilder.h"
#include "flow/WindowParameters.h"
#include "platform/core/Clock.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/SceneController.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shop/FreePropItem.h"

#include <string>

namespace pairwell {

using platform::DateTime;

namespace {

// The free-props offer stands under the three actions.
constexpr platform::Vector2 CardSize{Theme::GameWindow::CardWidth, 1220.0f};
constexpr float Lift = 140.0f;
constexpr float FreePropY = -455.0f;

} // namespace

void PauseDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_HomeBtn = map.Map(m_HomeBtn.Get());
    m_ResumeBtn = map.Map(m_ResumeBtn.Get());
    m_RestartBtn = map.Map(m_RestartBtn.Get());
}

void PauseDialog::Start()
{
    for (auto* button : {m_CloseBtn.Get(), m_ResumeBtn.Get()})
        if (button != nullptr)
            button->AddListener([this] { OnResume(); });
    if (m_RestartBtn)
        m_RestartBtn->AddListener([this] { OnRestart(); });
    if (m_HomeBtn)
        m_HomeBtn->AddListener([this] { OnHome(); });
    // The question comes once this window is gone, so the two never stand on screen together.
    OnCloseOverEvent.AddListener([this] {
        if (m_NeedRestart)
            UIManager::Instance().ShowUI(ConfirmNewGameDialog::Name, {m_GameMode});
    });
}

void PauseDialog::OnShow(const ParamList& Parm)
{
    m_NeedRestart = false;
    m_GameMode = WindowParameters::Mode(Parm, "PauseDialog");
    Report(AnalyticsEvents::Dialog_Pause_Show);
}

void PauseDialog::OnResume()
{
    BeforeClose();
    Report(AnalyticsEvents::Click_Pause_Resume);
    UIManager::Instance().CloseUI(this);
}

void PauseDialog::OnRestart()
{
    BeforeClose();
    Report(AnalyticsEvents::Click_Pause_Restart);
    m_NeedRestart = true;
    UIManager::Instance().CloseUI(this);
}

void PauseDialog::OnHome()
{
    BeforeClose();
    Report(AnalyticsEvents::Click_Pause_Home);
    SceneController::Instance().LoadScene(Scene::Home);
    UIManager::Instance().CloseUI(this);
    if (TakeDailyBonusDay())
        UIManager::Instance().ShowUI(DailyBonusDialogName);
}

// The window that opened without animation leaves with one.
void PauseDialog::BeforeClose() const
{
    if (UIBase* quiet = UIManager::Instance().GetUI(WithoutAnimName))
        quiet->ShowType = PanelShowType::Largen;
}

void PauseDialog::Report(AnalyticsEvents event) const
{
    AnalyticsManager::Instance().SendEvent(event, std::string(GameModeName(m_GameMode)));
}

// Both sides are local calendar dates, stored in the store's invariant form, so neither the
// time of day nor the device's language moves the day.
bool PauseDialog::TakeDailyBonusDay()
{
    const DateTime today = platform::Clock::Now().Date();
    DateTime last = PlayerPrefsUtil::GetDateTime(DailyBonusShowTimeKey);
    if (last.Kind() == platform::DateTimeKind::Utc)
        last = last.ToLocal();
    if (today.DaysSince(last.Date()) < 1.0)
        return false;
    PlayerPrefsUtil::SetDateTime(DailyBonusShowTimeKey, today);
    return true;
}

platform::GameObject* PauseDialog::Build(platform::GameObject* parent, PanelShowType showType)
{
    auto* window = DialogBuilder::MakeWindow<PauseDialog>(Name, parent, CardSize, showType);
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(content, "Paused", 340.0f + Lift);
    DialogBuilder::AddIcon(content, "PauseIcon", Theme::Glyph::Pause, 110.0f, {0.0f, 200.0f + Lift}, Theme::Window::Body);
    window->m_CloseBtn = DialogBuilder::AddCloseButton(content);
    const float resumeY = 20.0f + Lift;
    window->m_ResumeBtn =
        DialogBuilder::AddActionButton(content, "ResumeBtn", "Resume", Theme::Glyph::PlayArrow, resumeY, true);
    window->m_RestartBtn = DialogBuilder::AddActionButton(content, "RestartBtn", "Restart", Theme::Glyph::Replay,
                                                          DialogBuilder::Below(resumeY), false);
    window->m_HomeBtn = DialogBuilder::AddActionButton(content, "HomeBtn", "Home", Theme::Glyph::Home,
                                                       DialogBuilder::Below(resumeY, 2), false);
    FreePropItem::Build(content, {0.0f, FreePropY});
    return window->gameObject();
}

} // namespace pairwell
