#include "flow/GameCompleteUI.h"

#include "analytics/AnalyticsManager.h"
#include "data/GameManager.h"
#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "flow/ResultPanelParts.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/HistoryBase.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/SceneController.h"
#include "shell/Theme.h"

#include <fmt/core.h>

namespace pairwell {

using platform::GameObject;
using platform::RectTransform;

std::string GameCompleteUI::FormatTime(int seconds)
{
    const int total = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

void GameCompleteUI::OnCloned(const platform::CloneMap& map)
{
    m_Object = map.Map(m_Object.Get());
    m_LightRect = map.Map(m_LightRect.Get());
    m_ScoreText = map.Map(m_ScoreText.Get());
    m_TimeText = map.Map(m_TimeText.Get());
    m_HScoreText = map.Map(m_HScoreText.Get());
    m_BestTimeText = map.Map(m_BestTimeText.Get());
    m_BestTimeNewObj = map.Map(m_BestTimeNewObj.Get());
    m_RestartBtn = map.Map(m_RestartBtn.Get());
    m_HomeBtn = map.Map(m_HomeBtn.Get());
    m_LightTween.reset();
}

void GameCompleteUI::Start()
{
    if (m_RestartBtn)
        m_RestartBtn->AddListener([this] { OnNewGame(); });
    if (m_HomeBtn)
        m_HomeBtn->AddListener([this] { OnHome(); });
}

void GameCompleteUI::Show(const HistoryBase& history)
{
    for (auto* button : {m_RestartBtn.Get(), m_HomeBtn.Get()})
        if (button != nullptr)
            button->SetEnable(true);
    const PlayerDataModule& profile = PlayerDataModule::Instance();
    const int fastest = profile.GetFastestTime(m_GameMode);
    ResultPanelParts::SetText(m_ScoreText.Get(), std::to_string(history.m_Score));
    ResultPanelParts::SetText(m_TimeText.Get(), FormatTime(history.m_UseTime));
    ResultPanelParts::SetText(m_HScoreText.Get(), std::to_string(profile.GetHighestScore(m_GameMode)));
    ResultPanelParts::SetText(m_BestTimeText.Get(), FormatTime(fastest));
    // Equal, not less: the game has already stored this time when it set or tied the record.
    ExtensionMethod::SafeSetActive(m_BestTimeNewObj.Get(), history.m_UseTime == fastest);
    ExtensionMethod::SafeSetActive(m_Object.Get(), true);
    StopLight();
    m_LightTween = ResultPanelParts::TurnLight(m_LightRect.Get(), 360.0f, LightTurnTime);
}

void GameCompleteUI::OnNewGame()
{
    StopLight();
    ExtensionMethod::SafeSetActive(m_Object.Get(), false);
    Report(AnalyticsEvents::Click_Classic_Result_NewGame, AnalyticsEvents::Click_Dynamic_Result_NewGame,
           AnalyticsEvents::Click_Survival_Result_NewGame);
    EventManager::Instance().TriggerEvent(EventNames::GameRestart);
    if (GameManager* manager = GameManager::Instance())
        manager->RequestReview("Complete_NewGame");
}

void GameCompleteUI::OnHome()
{
    Report(AnalyticsEvents::Click_Classic_Result_Home, AnalyticsEvents::Click_Dynamic_Result_Home,
           AnalyticsEvents::Click_Survival_Result_Home);
    SceneController::Instance().LoadScene(Scene::Home);
    if (GameManager* manager = GameManager::Instance())
        manager->RequestReview("Complete_Home");
}

void GameCompleteUI::StopLight()
{
    if (m_LightTween) {
        m_LightTween->Kill();
        m_LightTween.reset();
    }
}

// Any mode other than Classic and Dynamic reports as Survival.
void GameCompleteUI::Report(AnalyticsEvents classic, AnalyticsEvents dynamic, AnalyticsEvents survival) const
{
    const AnalyticsEvents event = m_GameMode == GameMode::Classic   ? classic
                                  : m_GameMode == GameMode::Dynamic ? dynamic
                                                                    : survival;
    AnalyticsManager::Instance().SendEvent(event);
}

GameObject* GameCompleteUI::Build(GameObject* parent)
{
    using Look = Theme::GameWindow;
    GameObject* holder = DialogBuilder::Stretch("GameCompleteUI", parent)->gameObject();
    auto* ui = holder->AddComponent<GameCompleteUI>();
    GameObject* panel = DialogBuilder::Stretch("Panel", holder)->gameObject();
    ui->m_Object = panel;
    DialogBuilder::AddDim(panel);
    ui->m_LightRect = ResultPanelParts::AddLight(panel, {0.0f, Look::PanelCardHeight / 2.0f});
    RectTransform* card = DialogBuilder::AddCard(panel, {Look::CardWidth, Look::PanelCardHeight});
    GameObject* content = card->gameObject();
    ResultPanelParts::AddHeader(content, Look::TrophyGlyph, "Complete!");
    ui->m_ScoreText = ResultPanelParts::AddScore(content);
    ui->m_TimeText = DialogBuilder::AddStatRow(content, "TimeRow", "Time", 40.0f);
    ui->m_HScoreText = DialogBuilder::AddStatRow(content, "BestScoreRow", "Best Score", 40.0f - Look::StatRowHeight - 20.0f);
    ui->m_BestTimeText =
        DialogBuilder::AddStatRow(content, "BestTimeRow", "Best Time", 40.0f - 2.0f * (Look::StatRowHeight + 20.0f));
    ui->m_BestTimeNewObj = ResultPanelParts::AddNewBadge(ui->m_BestTimeText->transform()->parent()->gameObject());
    ResultPanelParts::Buttons buttons = ResultPanelParts::AddButtons(content, -330.0f, true);
    ui->m_RestartBtn = buttons.restart;
    ui->m_HomeBtn = buttons.home;
    panel->SetActive(false);
    return holder;
}

} // namespace pairwell
