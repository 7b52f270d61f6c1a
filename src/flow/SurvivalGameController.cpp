#include "flow/SurvivalGameController.h"

#include "board/SurvivalCheckerBoard.h"
#include "flow/SurvivalFailureUI.h"
#include "flow/Timer.h"
#include "platform/core/GameObject.h"
#include "rules/SurvivalHistory.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"

#include <memory>

namespace pairwell {

GameBase::ModeReports SurvivalGameController::Reports() const
{
    return {AnalyticsEvents::Survival_Scene_Show, AnalyticsEvents::Play_Survival_Game,
            AnalyticsEvents::Survival_Game_Complete, AnalyticsEvents::Click_ShopCart_SurvivalGame};
}

void SurvivalGameController::Awake()
{
    GameBase::Awake();
    EventManager::Instance().RegisterEvent(EventNames::SurvivalRevive,
                                           EventDelegateCallback(this, &SurvivalGameController::GameRevive));
    m_GameMode = GameMode::Survival;
    m_CanResume = true;
}

void SurvivalGameController::OnDestroy()
{
    if (EventManager::CheckInstance())
        EventManager::Instance().RemoveEvent(EventNames::SurvivalRevive,
                                             EventDelegateCallback(this, &SurvivalGameController::GameRevive));
    GameBase::OnDestroy();
}

void SurvivalGameController::Start()
{
    GameBase::Start();
    ReportScene();
}

void SurvivalGameController::BuildView(BoardBase* board)
{
    GameBase::BuildView(board);
    if (platform::GameObject* panel = SurvivalFailureUI::Build(gameObject()))
        m_FailureUI = panel->GetComponent<SurvivalFailureUI>();
}

void SurvivalGameController::StartGame()
{
    const std::string text = ReadSavedText();
    if (!text.empty()) {
        auto history = std::make_unique<SurvivalHistory>(text);
        const bool fits = static_cast<int>(history->m_LineList.size()) < MaxSavedRows;
        if (LoadSaved(std::move(history), fits))
            return;
    }
    StartNewWell();
}

void SurvivalGameController::StartNewWell()
{
    LoadNewGame(std::make_unique<SurvivalHistory>());
}

// A lost well that was left is lost again on the next visit; any other load may resume the clock,
// or a restart after a loss would keep the clock stopped behind every later window.
void SurvivalGameController::LoadLevel()
{
    GameBase::LoadLevel();
    auto* well = dynamic_cast<SurvivalHistory*>(m_History.get());
    m_CanResume = true;
    if (well != nullptr && well->IsFailure())
        ShowFailure();
}

void SurvivalGameController::ShowFailure()
{
    m_CanResume = false;
    PauseTimer();
    if (SurvivalFailureUI* panel = m_FailureUI.Get(); panel != nullptr && m_History)
        panel->Show(*m_History);
}

void SurvivalGameController::OnClickAddBtn()
{
    if (IsGameOver())
        return;
    StopAddAni();
    BoardBase* board = m_CheckerBoard.Get();
    const bool isAdd = board != nullptr && board->AddCell();
    RefreshUndoBtn();
    ShowHintTipText();
    if (!isAdd)
        ShowFailure();
}

bool SurvivalGameController::IsGameOver() const
{
    return GameBase::IsGameOver() || !m_CanResume;
}

void SurvivalGameController::GameRevive(const EventInfo& /*info*/)
{
    auto* well = dynamic_cast<SurvivalHistory*>(m_History.get());
    if (well == nullptr)
        return;
    const auto removeDic = well->SurvivalRevive();
    SaveGameHistory();
    RefreshUndoBtn();
    if (auto* board = dynamic_cast<SurvivalCheckerBoard*>(m_CheckerBoard.Get()))
        board->SurvivalRevive(removeDic);
    // The revive empties the move list: Add waits for a pair again, and fewer pairs are left.
    UpdateAddPropState(EventInfo(EventNames::UpdateAddPropState, std::any()));
    ShowHintTipText();
    m_CanResume = true;
    CloseAllDialog(EventInfo(EventNames::UI_EVENT_CLOSE_ALL_DIALOG, std::any()));
}

// Unlike the other modes the clock resumes without waiting for every window, and only while
// the well is not lost.
void SurvivalGameController::CloseAllDialog(const EventInfo& /*info*/)
{
    if (m_CanResume && TimerRunsPaused())
        m_Timer->Resume();
}

void SurvivalGameController::GameRestart(const EventInfo& info)
{
    GameBase::GameRestart(info);
    StartNewWell();
}

} // namespace pairwell
