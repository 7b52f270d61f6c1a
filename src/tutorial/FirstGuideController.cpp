#include "tutorial/FirstGuideController.h"

#include "analytics/AnalyticsManager.h"
#include "board/FuncBtnState.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/FirstGameCompleteUI.h"
#include "flow/FlyingPoints.h"
#include "flow/GameBase.h"
#include "flow/ScoreCounter.h"
#include "flow/Timer.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/History.h"
#include "shell/BGCanvas.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/ExtensionMethod.h"
#include "shell/SceneController.h"
#include "tutorial/GuideCheckerBoard.h"
#include "tutorial/GuideFuncIcon.h"
#include "tutorial/GuideMaskLayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace pairwell {

namespace {

void SetText(platform::Text* text, std::string value)
{
    if (text != nullptr)
        text->SetText(std::move(value));
}

struct StepRow {
    const char* message;
    int pairs;
    GuideFunc func;
    LinkType link;
};

// The lesson's steps; every one of them takes any pair that adds up or is equal.
const StepRow Steps[] = {
    {"<Size=60>Find Pairs of Numbers</Size>\n\n<Size=50><Color=#FFFFFFB5>Search for numbers with equal value or "
     "numbers that add up to <Color=#FEEB70FF>10</Color>, and tap them. Pairs can be "
     "<Color=#FEEB70FF>horizontal</Color>, <Color=#FEEB70FF>vertical</Color>.</Color></Size>",
     2, GuideFunc::None, LinkType::NearFreedom},
    {"<Size=60>Check Across Empty Cells</Size>\n\n<Size=50><Color=#FFFFFFB5>Search for numbers that are separated by "
     "empty cells.</Color></Size>",
     2, GuideFunc::None, LinkType::LinkFreedom},
    {"<Size=60>Check Line by Line</Size>\n\n<Size=50><Color=#FFFFFFB5>Check the <Color=#FEEB70FF>ending of one line on "
     "the right</Color> and the <Color=#FEEB70FF>beginning of the following line on the left</Color>, there might be "
     "pairs.</Color></Size>",
     1, GuideFunc::None, LinkType::BridgeStepLine},
    {"<Size=60>Check Line by Line</Size>\n\n<Size=50><Color=#FFFFFFB5>Check the <Color=#FEEB70FF>beginning of the "
     "first line on the left</Color> and the <Color=#FEEB70FF>ending of the last line on the right</Color>, there "
     "might be pairs.</Color></Size>",
     1, GuideFunc::None, LinkType::Freedom},
    {"There are no pairs left.", 0, GuideFunc::HintTip, LinkType::Freedom},
    {"<Size=60>Add More Numbers</Size>\n\n<Size=50><Color=#FFFFFFB5>If no pairs are left, you can add more numbers. The "
     "lines will be filled with the numbers that are left, in the same order.</Color></Size>",
     0, GuideFunc::Add, LinkType::Freedom},
    {"<Size=60>Clear the Field!</Size>\n\n<Size=50><Color=#FFFFFFB5>Every time you delete all numbers on the field, you "
     "will progress faster and get more points.</Color></Size>",
     5, GuideFunc::None, LinkType::Freedom},
};

} // namespace

FirstGuideController::~FirstGuideController() = default;

// ---- The lesson ----------------------------------------------------------------------------

GuideLevel FirstGuideController::BuildLevel()
{
    std::vector<GuideStep> steps;
    for (const StepRow& row : Steps) {
        GuideStep step;
        step.m_Index = static_cast<int>(steps.size());
        step.m_Message = row.message;
        step.m_TargetNum = row.pairs;
        step.m_NeedYourTurn = false;
        step.m_GuideFunc = row.func;
        step.m_LinkType = row.link;
        step.m_MergeType = MergeType::Freedom;
        steps.push_back(std::move(step));
    }
    return GuideLevel(0, {{6, 3, 0, 4, 3, 2, 7, 0, 0}, {4, 1, 2, 0, 6, 6, 0, 0, 9}, {9, 0, 0, 3, 5, 2, 0, 0, 7}},
                      std::move(steps));
}

float FirstGuideController::FlyTime(platform::Vector3 from, platform::Vector3 to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return FlySecondsPerUnit * std::sqrt(dx * dx + dy * dy) / FlyDistanceUnit;
}

// ---- Scene start ---------------------------------------------------------------------------

void FirstGuideController::Awake()
{
    m_GameMode = GameMode::FirstGuide;
}

void FirstGuideController::Start()
{
    ConnectButtons();
    if (GuideMaskLayer* mask = m_GuideMask.Get())
        mask->Hide();
    if (GuideFuncIcon* icon = m_FuncImageRect.Get())
        icon->Stop();
    if (platform::RectTransform* slot = AddSlot())
        slot->gameObject()->SetActive(false);
    if (GuideCheckerBoard* board = m_CheckerBoard.Get()) {
        board->Init(
            m_GameMode, [this](int score, platform::Vector3 position) { AddScoreEvent(score, position); }, nullptr);
        board->InitUI(ShownRows);
    }
    CreateTimer();
    if (BGCanvas* background = BGCanvas::Instance()) {
        background->EnterScene(false);
        background->Show(0.0f);
    }
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::FirstGuide_Scene_Show);
    if (GameManager* manager = GameManager::Instance())
        manager->ShowBanner(false);
    StartGame();
}

void FirstGuideController::ConnectButtons()
{
    if (ButtonTouchEffect* back = m_BackBtn.Get())
        back->AddListener([this] { OnClickBackBtn(); });
    if (ButtonTouchEffect* add = m_AddBtn.Get())
        add->AddListener([this] { OnClickAddBtn(); });
}

void FirstGuideController::CreateTimer()
{
    Timer* timer = ExtensionMethod::CreateTimer(gameObject());
    m_Timer = timer;
    if (timer != nullptr)
        timer->SetTimer(1.0f, [this] { TimerShowEvent(); }, -1, false);
}

// ---- The game --------------------------------------------------------------------------------

void FirstGuideController::StartGame()
{
    m_GuideLevel.emplace(BuildLevel());
    m_History = m_GuideLevel->m_History.get();
    m_UseTime = TimeSpan(m_History->m_UseTime);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_tutorial_begin);
    LoadLevel();
    m_GameState = GameState::Ready;
}

void FirstGuideController::LoadLevel()
{
    m_GameState = GameState::Start;
    if (GuideCheckerBoard* board = m_CheckerBoard.Get())
        board->LoadLevel(m_History);
    ShowHintTipText();
    SetText(m_ScoreText.Get(), std::to_string(m_History->m_Score));
    m_ScoreTarget = m_History->m_Score;
    ShowUseTime();
    if (Timer* timer = m_Timer.Get())
        timer->Play();
    m_GuideStep = &m_GuideLevel->m_GuideStepList.front();
    ShowGuideStep();
}

void FirstGuideController::TimerShowEvent()
{
    m_UseTime += OneSecond;
    ShowUseTime();
}

void FirstGuideController::ShowUseTime()
{
    SetText(m_TimeText.Get(), GameBase::FormatUseTime(m_UseTime));
}

void FirstGuideController::ShowHintTipText()
{
    if (m_History == nullptr)
        return;
    const int pairs = m_History->GetCanHintNum();
    SetText(m_HintTipsText.Get(), pairs >= GameBase::ManyPairs ? std::string("5+") : std::to_string(pairs));
}

bool FirstGuideController::BoardIsEmpty() const
{
    return m_History != nullptr && m_History->CheckGameComplete();
}

// ---- Steps -----------------------------------------------------------------------------------

int FirstGuideController::StepIndex() const
{
    return m_GuideLevel && m_GuideStep != nullptr ? static_cast<int>(m_GuideStep - m_GuideLevel->m_GuideStepList.data())
                                                  : -1;
}

void FirstGuideController::ShowGuideStep()
{
    const GuideStep* step = m_GuideStep;
    if (step == nullptr)
        return;
    m_RemainTargetNum = step->m_TargetNum;
    if (GuideCheckerBoard* board = m_CheckerBoard.Get())
        board->SetMergeType(step->m_LinkType, step->m_MergeType);
    if (step->m_GuideFunc == GuideFunc::HintTip) {
        SetText(m_GuideText.Get(), "");
        if (GuideMaskLayer* mask = m_GuideMask.Get()) {
            // Lifted once the layer shows: showing it stops every pulse of the layer.
            mask->Show(step->m_Message, [this] { OnClickGuideMask(); });
            mask->Lift(m_HintTipRect.Get());
        }
        return;
    }
    SetText(m_GuideText.Get(), step->m_Message);
    if (step->m_GuideFunc == GuideFunc::Add)
        ShowAddButton();
    else if (step->m_GuideFunc == GuideFunc::None)
        ExtensionMethod::DelayInvoke(
            this,
            [this] {
                if (GuideCheckerBoard* board = m_CheckerBoard.Get())
                    board->GuideHint();
            },
            HintDelay);
}

void FirstGuideController::GoNextStep()
{
    const int next = StepIndex() + 1;
    if (next <= 0 || next >= static_cast<int>(m_GuideLevel->m_GuideStepList.size()))
        return;
    m_GuideStep = &m_GuideLevel->m_GuideStepList[static_cast<std::size_t>(next)];
    ShowGuideStep();
}

void FirstGuideController::OnClickGuideMask()
{
    if (GuideMaskLayer* mask = m_GuideMask.Get())
        mask->PutBack();
    ExtensionMethod::DelayInvoke(this, [this] { GoNextStep(); }, NextStepDelay);
}

// ---- Add ---------------------------------------------------------------------------------------

// The Add button's parent: what is hidden until the Add step and what pulses.
platform::RectTransform* FirstGuideController::AddSlot() const
{
    const platform::RectTransform* add = m_AddRect.Get();
    return add != nullptr ? platform::RectTransform::Of(add->parent()) : nullptr;
}

void FirstGuideController::ShowAddButton()
{
    auto reveal = [this] {
        platform::RectTransform* slot = AddSlot();
        if (slot == nullptr)
            return;
        slot->gameObject()->SetActive(true);
        if (ButtonTouchEffect* add = m_AddBtn.Get())
            add->SetEnable(true);
        if (FuncBtnState* look = m_AddBtnState.Get())
            look->SetState(true);
        GuideFuncIcon::Pulse(slot);
        m_AddPulsing = true;
    };
    GuideFuncIcon* icon = m_FuncImageRect.Get();
    if (icon == nullptr) {
        reveal();
        return;
    }
    icon->Fly(nullptr, m_AddRect.Get(), reveal);
}

void FirstGuideController::StopAddPulse()
{
    if (!m_AddPulsing)
        return;
    m_AddPulsing = false;
    GuideFuncIcon::StopPulse(AddSlot());
}

void FirstGuideController::OnClickAddBtn()
{
    if (GuideCheckerBoard* board = m_CheckerBoard.Get())
        board->AddCell();
    ShowHintTipText();
    if (ButtonTouchEffect* add = m_AddBtn.Get())
        add->SetEnable(false);
    if (FuncBtnState* look = m_AddBtnState.Get())
        look->SetState(false);
    StopAddPulse();
    ExtensionMethod::DelayInvoke(this, [this] { GoNextStep(); }, NextStepDelay);
}

// ---- A cleared pair --------------------------------------------------------------------------

void FirstGuideController::AddScoreEvent(int addScore, platform::Vector3 startPos)
{
    if (m_History == nullptr)
        return;
    if (BoardIsEmpty()) {
        m_History->m_UseTime = static_cast<std::int32_t>(m_UseTime.count());
        if (Timer* timer = m_Timer.Get())
            timer->Stop();
    }
    ShowHintTipText();

    const int score = m_History->m_Score;
    platform::RectTransform* parent = m_AddScoreParent.Get();
    platform::RectTransform* target = m_ScoreTargetRect.Get();
    if (parent == nullptr || target == nullptr) {
        LandPoints(score);
        return;
    }
    FlyingPoints::Flight flight{m_AddScoreText.Get(), parent, startPos, target->position()};
    flight.moveTime = FlyTime(parent->InverseTransformPoint(flight.from), parent->InverseTransformPoint(flight.to));
    if (FlyingPoints::Launch(flight, addScore, [this, score] { LandPoints(score); }) == nullptr)
        LandPoints(score);
}

void FirstGuideController::LandPoints(int score)
{
    UpdateScore(score);
    CountDownTarget();
}

void FirstGuideController::CountDownTarget()
{
    --m_RemainTargetNum;
    GuideCheckerBoard* board = m_CheckerBoard.Get();
    if (m_RemainTargetNum == 0) {
        StopTakingPairs();
        ExtensionMethod::DelayInvoke(this, [this] { GoNextStep(); }, NextStepDelay);
    } else if (m_RemainTargetNum > 0 && board != nullptr) {
        board->GuideHint();
    }
}

void FirstGuideController::StopTakingPairs()
{
    if (GuideCheckerBoard* board = m_CheckerBoard.Get())
        board->SetMergeType(LinkType::None, MergeType::Freedom);
}

// ---- Score and the end ---------------------------------------------------------------------

void FirstGuideController::UpdateScore(int targetScore)
{
    // Points land out of order (a far flight lands after a near one): never count back below
    // a score already aimed at.
    targetScore = std::max(targetScore, m_ScoreTarget);
    m_ScoreTarget = targetScore;
    const int shown = ScoreCounter::Shown(m_ScoreText.Get());
    if (shown >= targetScore) {
        // Nothing to count: the last pair still ends the game.
        if (BoardIsEmpty() && !(m_ScoreCounter && m_ScoreCounter->IsActive()))
            GameComplete();
        return;
    }
    m_ScoreCounter = ScoreCounter::Start(m_ScoreText.Get(), shown, targetScore, CounterPopScale, [this] {
        if (BoardIsEmpty())
            GameComplete();
    });
}

void FirstGuideController::GameComplete()
{
    if (m_GameState == GameState::Complete)
        return;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::FirstGuide_Game_Complete);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_tutorial_end);
    PlayerPrefsUtil::SetBool(GameDefine::HasGuidedKey, true);
    m_GameState = GameState::Complete;
    ExtensionMethod::DelayInvoke(
        this,
        [this] {
            if (FirstGameCompleteUI* panel = m_GameCompleteUI.Get())
                panel->Show();
        },
        CompletePanelDelay);
}

// A tap while the scene controller still refuses loads (just after this scene came up) skips
// nothing, so it neither reports a skip nor marks the tutorial done.
void FirstGuideController::OnClickBackBtn()
{
    if (!SceneController::Instance().LoadScene(Scene::Home))
        return;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_tutorial_skip);
    PlayerPrefsUtil::SetBool(GameDefine::HasGuidedKey, true);
}

void FirstGuideController::OnApplicationFocus(bool focused)
{
    Timer* timer = m_Timer.Get();
    if (timer == nullptr || !timer->IsPlay())
        return;
    if (!focused && !timer->IsPause()) {
        timer->Pause();
        if (m_GameState == GameState::Start)
            m_GameState = GameState::Pause;
    } else if (focused && timer->IsPause()) {
        timer->Resume();
        m_GameState = GameState::Start;
    }
}

} // namespace pairwell
