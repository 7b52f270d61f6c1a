#include "flow/GameController.h"

#include "analytics/AnalyticsManager.h"
#include "board/BoardBase.h"
#include "data/GameManager.h"
#include "platform/ui/Text.h"
#include "rules/History.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"

#include <memory>

namespace pairwell {

GameBase::ModeReports GameController::Reports() const
{
    return {AnalyticsEvents::Classic_Scene_Show, AnalyticsEvents::Play_Classic_Game,
            AnalyticsEvents::Classic_Game_Complete, AnalyticsEvents::Click_ShopCart_ClassicGame};
}

void GameController::Awake()
{
    GameBase::Awake();
    EventManager::Instance().RegisterEvent(EventNames::ClassicStartNewGame,
                                           EventDelegateCallback(this, &GameController::StartNewGame));
    m_GameMode = GameMode::Classic;
}

void GameController::OnDestroy()
{
    if (EventManager::CheckInstance())
        EventManager::Instance().RemoveEvent(EventNames::ClassicStartNewGame,
                                             EventDelegateCallback(this, &GameController::StartNewGame));
    GameBase::OnDestroy();
}

void GameController::Start()
{
    if (platform::Text* text = m_ScoreText.Get())
        text->SetText("0");
    if (platform::Text* text = m_TimeText.Get())
        text->SetText("00:00");
    ReportScene();
    GameBase::Start();
    if (GameManager* manager = GameManager::Instance())
        manager->ShowBanner(true);
}

void GameController::StartGame()
{
    const std::string text = ReadSavedText();
    if (!text.empty() && LoadSaved(std::make_unique<History>(text)))
        return;
    SetGameState(GameState::Ready);
    EventManager::Instance().TriggerEvent(EventNames::ClassicStartNewGame, false);
}

void GameController::StartNewGame(const EventInfo& info)
{
    const bool* value = info.ValueAs<bool>();
    const bool isRandom = value == nullptr || *value;
    AnalyticsManager::Instance().SendEvent(isRandom ? AnalyticsEvents::Classic_Start_Random_Game
                                                    : AnalyticsEvents::Classic_Start_Nineteen_Game);
    LoadNewGame(std::make_unique<History>(NewGameRows, isRandom));
}

// A restart always gives the standard opening, whatever the abandoned game was.
void GameController::GameRestart(const EventInfo& info)
{
    GameBase::GameRestart(info);
    SetHistory(nullptr);
    SaveGameHistory();
    SetGameState(GameState::Ready);
    EventManager::Instance().TriggerEvent(EventNames::ClassicStartNewGame, false);
}

} // namespace pairwell
