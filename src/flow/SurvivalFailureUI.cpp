#include "flow/SurvivalFailureUI.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "flow/DialogBuilder.h"
#include "flow/GameCompleteUI.h"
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
#include "shell/UIManager.h"

namespace pairwell {

using platform::GameObject;

void SurvivalFailureUI::OnCloned(const platform::CloneMap& map)
{
    m_Object = map.Map(m_Object.Get());
    m_ScoreText = map.Map(m_ScoreText.Get());
    m_TimeText = map.Map(m_TimeText.Get());
    m_ReviveVideoBtn = map.Map(m_ReviveVideoBtn.Get());
    m_RestartBtn = map.Map(m_RestartBtn.Get());
    m_HomeBtn = map.Map(m_HomeBtn.Get());
}

void SurvivalFailureUI::Start()
{
    if (m_ReviveVideoBtn)
        m_ReviveVideoBtn->AddListener([this] { OnRevive(); });
    if (m_RestartBtn)
        m_RestartBtn->AddListener([this] { OnNewGame(); });
    if (m_HomeBtn)
        m_HomeBtn->AddListener([this] { OnHome(); });
}

void SurvivalFailureUI::Show(const HistoryBase& history)
{
    for (auto* button : {m_ReviveVideoBtn.Get(), m_RestartBtn.Get(), m_HomeBtn.Get()})
        if (button != nullptr)
            button->SetEnable(true);
    ResultPanelParts::SetText(m_ScoreText.Get(), std::to_string(history.m_Score));
    ResultPanelParts::SetText(m_TimeText.Get(), GameCompleteUI::FormatTime(history.m_UseTime));
    ExtensionMethod::SafeSetActive(m_Object.Get(), true);
}

bool SurvivalFailureUI::IsShown() const
{
    const GameObject* panel = m_Object.Get();
    return panel != nullptr && panel->activeSelf();
}

void SurvivalFailureUI::OnRevive()
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Survival_Failure_Revive);
    AdsWrapper* ads = AdsWrapper::Instance();
    if (ads == nullptr || !ads->IsRewardAdReady()) {
        UIManager::Instance().ShowMessage(NoVideoMessage);
        return;
    }
    platform::WeakRef<SurvivalFailureUI> self(this);
    ads->ShowVideo(
        [self](bool rewarded) {
            if (SurvivalFailureUI* ui = self.Get(); ui != nullptr && rewarded)
                ui->OnRewarded();
        },
        // Closed without a reward: the panel stays up for another choice.
        [] {}, RevivePlacement);
}

// Only a panel still up revives: a reward reported twice, or after a new game, buys nothing.
void SurvivalFailureUI::OnRewarded()
{
    if (!IsShown())
        return;
    Hide();
    EventManager::Instance().TriggerEvent(EventNames::SurvivalRevive);
}

void SurvivalFailureUI::OnNewGame()
{
    Hide();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Survival_Failure_NewGame);
    EventManager::Instance().TriggerEvent(EventNames::GameRestart);
}

void SurvivalFailureUI::OnHome()
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Survival_Failure_Home);
    SceneController::Instance().LoadScene(Scene::Home);
}

void SurvivalFailureUI::Hide()
{
    ExtensionMethod::SafeSetActive(m_Object.Get(), false);
}

GameObject* SurvivalFailureUI::Build(GameObject* parent)
{
    using Look = Theme::GameWindow;
    GameObject* holder = DialogBuilder::Stretch("SurvivalFailureUI", parent)->gameObject();
    auto* ui = holder->AddComponent<SurvivalFailureUI>();
    GameObject* panel = DialogBuilder::Stretch("Panel", holder)->gameObject();
    ui->m_Object = panel;
    DialogBuilder::AddDim(panel);
    GameObject* content = DialogBuilder::AddCard(panel, {Look::CardWidth, Look::PanelCardHeight})->gameObject();
    ResultPanelParts::AddHeader(content, Theme::Glyph::Block, "The well is full");
    ui->m_ScoreText = ResultPanelParts::AddScore(content);
    ui->m_TimeText = DialogBuilder::AddStatRow(content, "TimeRow", "Time", 40.0f);
    ui->m_ReviveVideoBtn = DialogBuilder::AddActionButton(content, "ReviveVideoBtn", "Revive", Look::VideoGlyph,
                                                          -110.0f, true);
    ResultPanelParts::Buttons buttons =
        ResultPanelParts::AddButtons(content, DialogBuilder::Below(-110.0f), false);
    ui->m_RestartBtn = buttons.restart;
    ui->m_HomeBtn = buttons.home;
    panel->SetActive(false);
    return holder;
}

} // namespace pairwell
