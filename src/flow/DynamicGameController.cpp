#include "flow/DynamicGameController.h"

#include "data/GameManager.h"
#include "rules/History.h"

#include <memory>

namespace pairwell {

GameBase::ModeReports DynamicGameController::Reports() const
{
    return {AnalyticsEvents::Dynamic_Scene_Show, AnalyticsEvents::Play_Dynamic_Game,
            AnalyticsEvents::Dynamic_Game_Complete, AnalyticsEvents::Click_ShopCart_DynamicGame};
}

void DynamicGameController::Awake()
{
    GameBase::Awake();
    m_GameMode = GameMode::Dynamic;
}

void DynamicGameController::Start()
{
    GameBase::Start();
    if (GameManager* manager = GameManager::Instance())
        manager->ShowBanner(true);
    ReportScene();
}

void DynamicGameController::StartGame()
{
    const std::string text = ReadSavedText();
    if (text.empty() || !LoadSaved(std::make_unique<History>(text)))
        StartRandomGame();
}

void DynamicGameController::GameRestart(const EventInfo& info)
{
    GameBase::GameRestart(info);
    SetGameState(GameState::Ready);
    StartRandomGame();
}

void DynamicGameController::StartRandomGame()
{
    LoadNewGame(std::make_unique<History>(NewGameRows, true));
}

} // namespace pairwell
