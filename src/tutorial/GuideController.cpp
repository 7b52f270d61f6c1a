/*
 * Runs the lessons one after another, each as a board record plus a list of steps that set the
 * board's rules and wait for cleared pairs or for one prop button. Control moves from
 * ShowGuideLevel to ShowGuideStep, and comes back through board callbacks, button taps, layer taps
 * and the swap event, which lead to GoNextStep. Pauses go through DelayInStep, which ties them to
 * the step that began them. The current lesson, its step and its record are plain pointers into
 * m_GuideLevelList, so that list has to stay unchanged while a lesson runs.
 */
#include "tutorial/GuideController.h"

#include "analytics/AnalyticsManager.h"
#include "board/FuncBtnState.h"
#include "data/PlayerDataModule.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "rules/History.h"
#include "shell/BGCanvas.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/SceneController.h"
#include "tutorial/GuideCheckerBoard.h"
#include "tutorial/GuideFuncIcon.h"
#include "tutorial/GuideMaskLayer.h"

#include <string>
#include <utility>

namespace pairwell {

namespace {

// Null for a missing component, and also when the parent is no RectTransform, so callers can pass
// on a button that was never set.
platform::RectTransform* ParentRect(const platform::Component* component)
{
    if (component == nullptr)
        return nullptr;
    return dynamic_cast<platform::RectTransform*>(component->transform()->parent());
}

// Add is slot 0, so the enumerators from Add to Hint must stay consecutive and in the order of
// AllButtons and m_FuncSprites: Swap, three after Add, gives 3.
int FuncSlot(GuideFunc func)
{
    return static_cast<int>(func) - static_cast<int>(GuideFunc::Add);
}

// Keeps FuncSlot within 0 to 4; its result is an array index only for these functions.
bool IsButtonFunc(GuideFunc func)
{
    return func >= GuideFunc::Add && func <= GuideFunc::Hint;
}

} // namespace

GuideController::~GuideController() = default;

void GuideController::Awake()
{
    m_GameMode = GameMode::Guide;
    EventManager::Instance().RegisterEvent(EventNames::GameSwapCellItemDone,
                                           EventDelegateCallback(this, &GuideController::CheckedSwapCellItem));
    m_IsRegistered = true;
}

void GuideController::OnDestroy()
{
    // Nothing is removed if Awake never registered or the event manager has no instance at
    // teardown.
    if (!m_IsRegistered || !EventManager::CheckInstance())
        return;
    EventManager::Instance().RemoveEvent(EventNames::GameSwapCellItemDone,
                                         EventDelegateCallback(this, &GuideController::CheckedSwapCellItem));
    m_IsRegistered = false;
}

void GuideController::Start()
{
    if (ButtonTouchEffect* back = m_BackBtn.Get())
        back->gameObject()->SetActive(false);
    if (ButtonTouchEffect* back = m_Back1Btn.Get()) {
        back->gameObject()->SetActive(true);
        back->AddListener([this] { OnClickBackBtn(); });
    }
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Guide_Scene_Show);
    ConnectButtons();
    if (GuideMaskLayer* mask = m_GuideMask.Get())
        mask->Hide();
    if (GuideFuncIcon* icon = m_FuncIcon.Get())
        icon->Stop();
    if (BGCanvas* background = BGCanvas::Instance()) {
        background->EnterScene(false);
        background->Show(0.0f);
    }
    if (GuideCheckerBoard* board = m_CheckerBoard.Get()) {
        // The row count goes in before Init, which fills the pool by it, and both come before the
        // first LoadLevel.
        board->InitUI(GuideCheckerBoard::DefaultShowRowNum);
        // The score callback is how the board reports a cleared pair to the lesson; the save
        // callback stays empty, so no progress is written.
        board->Init(m_GameMode, [this](int score, platform::Vector3 position) { AddScoreEvent(score, position); }, {});
    }
    m_GuideLevelList = PlayerDataModule::Instance().GetGuideStepList();
    ShowGuideLevel(0);
}

void GuideController::ConnectButtons()
{
    const std::pair<ButtonTouchEffect*, void (GuideController::*)()> wirings[] = {
        {m_AddBtn.Get(), &GuideController::OnClickAddBtn},
        {m_UndoPropBtn.Get(), &GuideController::OnClickUndoPropBtn},
        {m_ShufflePropBtn.Get(), &GuideController::OnClickShufflePropBtn},
        {m_SwapPropBtn.Get(), &GuideController::OnClickSwapPropBtn},
        {m_HintPropBtn.Get(), &GuideController::OnClickHintPropBtn},
    };
    // The handler is copied into the lambda because the table is gone by the time a tap arrives.
    for (const auto& [button, handler] : wirings)
        if (button != nullptr)
            button->AddListener([this, handler = handler] { (this->*handler)(); });
}

// ---- Lessons and steps -----------------------------------------------------------------------

void GuideController::ShowGuideLevel(int index)
{
    // Running past the last lesson is the normal end: GoNextStep asks for the current index plus
    // one and lands here.
    if (index < 0 || index >= static_cast<int>(m_GuideLevelList.size())) {
        LoadHome();
        return;
    }
    // An armed swap belongs to the lesson being left, so its glow and mask go before the pointers
    // change.
    DisarmSwap();
    m_GuideLevel = &m_GuideLevelList[static_cast<std::size_t>(index)];
    // Borrowed: the lesson keeps ownership of the record that the board and the pair count work
    // on.
    m_History = m_GuideLevel->m_History.get();
    // Lessons 0 to 4 hide the button bar and the pair count; both appear from lesson 5 on.
    const bool buttonLesson = index >= ButtonLessonFrom;
    ShowButtonBar(buttonLesson);
    ExtensionMethod::SafeSetActive(m_HintTipRect ? m_HintTipRect->gameObject() : nullptr, buttonLesson);
    if (GuideCheckerBoard* board = m_CheckerBoard.Get())
        board->LoadLevel(m_History);
    ShowHintTipText();
    ShowGuideStep(0);
}

void GuideController::ShowButtonBar(bool show)
{
    platform::CanvasGroup* bar = m_BtnCanvasGroup.Get();
    if (bar == nullptr)
        return;
    // The bar's object stays active; the two flags below keep the invisible buttons from taking
    // taps.
    bar->alpha = show ? 1.0f : 0.0f;
    bar->interactable = show;
    bar->blocksRaycasts = show;
}

void GuideController::ShowGuideStep(int index)
{
    // A bad index leaves the current step and its pending waits as they were.
    if (m_GuideLevel == nullptr || index < 0 || index >= static_cast<int>(m_GuideLevel->m_GuideStepList.size())) {
        platform::Log::Error("GuideController step {} is not in the lesson", index);
        return;
    }
    // Raised before any wait of the new step starts, so new waits carry the new serial and those
    // of the last step lapse.
    ++m_StepSerial;
    m_GuideStep = &m_GuideLevel->m_GuideStepList[static_cast<std::size_t>(index)];
    m_RemainTargetNum = m_GuideStep->m_TargetNum;
    if (GuideCheckerBoard* board = m_CheckerBoard.Get())
        board->SetMergeType(m_GuideStep->m_LinkType, m_GuideStep->m_MergeType);
    // Must come before the switch, since it hides the layer and disables the buttons that the
    // cases below bring up.
    ClearStepLooks();
    switch (const GuideFunc func = m_GuideStep->m_GuideFunc) {
    case GuideFunc::None:
        SetGuideText(m_GuideStep->m_Message);
        DelayInStep(HintDelay, [this] { BoardHint(); });
        break;
    case GuideFunc::HintTip: ShowGuideMaskText(); break;
    case GuideFunc::Complete:
        DelayInStep(HintDelay, [this] { BoardHint(); });
        ShowGuideMaskText();
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Guide_Over);
        break;
    // The button functions: the button stays disabled until its icon has landed on it.
    default:
        SetGuideText(m_GuideStep->m_Message);
        FlyFuncIcon(func);
        break;
    }
}

// What a step left up (its layer, its lifted number, its icon, its button's pulse) ends with it.
void GuideController::ClearStepLooks()
{
    if (GuideMaskLayer* mask = m_GuideMask.Get()) {
        mask->Hide();
        mask->PutBack();
    }
    if (GuideFuncIcon* icon = m_FuncIcon.Get())
        icon->Stop();
    DisableAllButtons();
}

void GuideController::GoNextStep()
{
    if (m_GuideLevel == nullptr)
        return;
    // Relies on m_Index matching the step's place in the list. With three steps, step 2 gives next
    // = 3, which is not below 3, so the next lesson opens.
    const int next = StepIndex() + 1;
    if (next < static_cast<int>(m_GuideLevel->m_GuideStepList.size()))
        ShowGuideStep(next);
    else
        ShowGuideLevel(m_GuideLevel->m_Index + 1);
}

void GuideController::SetGuideText(const std::string& text)
{
    if (platform::Text* line = m_GuideText.Get())
        line->SetText(text);
}

void GuideController::DelayInStep(float seconds, std::function<void()> callback)
{
    // The serial is captured by value when the wait begins. A wait begun at serial 4 finds 5 after
    // a step change and does nothing; showing the same step again also cancels it.
    ExtensionMethod::DelayInvoke(
        this,
        [this, serial = m_StepSerial, callback = std::move(callback)] {
            if (serial == m_StepSerial)
                callback();
        },
        seconds);
}

void GuideController::BoardHint()
{
    if (GuideCheckerBoard* board = m_CheckerBoard.Get())
        board->GuideHint();
}

// ---- Message layer ---------------------------------------------------------------------------

void GuideController::ShowGuideMaskText()
{
    // The message goes on the layer instead, so the line above the board is blanked.
    SetGuideText("");
    GuideMaskLayer* mask = m_GuideMask.Get();
    if (mask == nullptr || m_GuideStep == nullptr) {
        // Without the layer nothing could be tapped: go on as a tap would.
        DelayInStep(MaskContinueDelay, [this] { GoNextStep(); });
        return;
    }
    mask->Show(m_GuideStep->m_Message, [this] { OnClickGuideMask(); });
    // The pair count is raised over the layer here; PutBack returns it, either after the tap or
    // when the step ends.
    if (m_GuideStep->m_GuideFunc == GuideFunc::HintTip)
        mask->Lift(m_HintTipRect.Get());
}

void GuideController::OnClickGuideMask()
{
    if (GuideMaskLayer* mask = m_GuideMask.Get(); mask != nullptr && mask->IsShown())
        mask->Hide();
    const bool hintTip = m_GuideStep != nullptr && m_GuideStep->m_GuideFunc == GuideFunc::HintTip;
    // The layer goes at once but the step acts a second later. A plain message then moves on,
    // while a HintTip step stays and waits for its pairs to be cleared.
    DelayInStep(MaskContinueDelay, [this, hintTip] {
        if (!hintTip) {
            GoNextStep();
            return;
        }
        if (GuideMaskLayer* mask = m_GuideMask.Get())
            mask->PutBack();
        WaitHintYourTurn();
    });
}

void GuideController::WaitHintYourTurn()
{
    // Checked when the wait ends, as the player may have cleared the last pair meanwhile and left
    // the count at 0.
    if (m_RemainTargetNum == 1)
        BoardHint();
}

// ---- Pairs -----------------------------------------------------------------------------------

void GuideController::AddScoreEvent(int /*addScore*/, platform::Vector3 /*startPos*/)
{
    ShowHintTipText();
    // remain is the count before this pair. With a target of 3, the first pair sees 3 and hints
    // the next, the second sees 2 and leaves one to go, the third sees 1 and ends the step.
    const int remain = m_RemainTargetNum--;
    if (remain == 2) {
        // For the last pair the player may be asked to try alone first; the hand then comes only
        // after a pause, and only if the pair is still there.
        if (m_GuideStep != nullptr && m_GuideStep->m_NeedYourTurn) {
            SetGuideText(YourTurnText);
            DelayInStep(YourTurnHintDelay, [this] { WaitHintYourTurn(); });
        } else {
            BoardHint();
        }
        return;
    }
    if (remain == 1) {
        // No pair is accepted during the pause, so the count can't drop further and GoNextStep
        // isn't scheduled twice.
        if (GuideCheckerBoard* board = m_CheckerBoard.Get())
            board->SetMergeType(LinkType::None, MergeType::Freedom);
        DelayInStep(NextStepDelay, [this] { GoNextStep(); });
        return;
    }
    BoardHint();
}

void GuideController::ShowHintTipText()
{
    platform::Text* text = m_HintTipText.Get();
    if (text == nullptr || m_History == nullptr)
        return;
    const int pairs = m_History->GetCanHintNum();
    // Five pairs read "5"; six or more read "5+".
    text->SetText(pairs >= ManyPairs ? std::string("5+") : std::to_string(pairs));
}

// ---- Buttons ---------------------------------------------------------------------------------

std::array<GuideController::FuncButton, 5> GuideController::AllButtons() const
{
    // The order is the slot order of FuncSlot. The pointers are fetched anew on each call and may
    // be null.
    return {{
        {m_AddBtn.Get(), m_AddBtnState.Get()},
        {m_UndoPropBtn.Get(), m_UndoBtnState.Get()},
        {m_ShufflePropBtn.Get(), m_ShuffleBtnState.Get()},
        {m_SwapPropBtn.Get(), m_SwapBtnState.Get()},
        {m_HintPropBtn.Get(), m_HintBtnState.Get()},
    }};
}

GuideController::FuncButton GuideController::ButtonOf(GuideFunc func) const
{
    if (!IsButtonFunc(func))
        return {nullptr, nullptr};
    return AllButtons()[static_cast<std::size_t>(FuncSlot(func))];
}

// Either half may be null, so the empty pair from ButtonOf passes through without effect.
void GuideController::SetButtonEnable(FuncButton button, bool enable)
{
    if (button.button != nullptr)
        button.button->SetEnable(enable);
    if (button.look != nullptr)
        button.look->SetState(enable);
}

void GuideController::DisableAllButtons()
{
    for (const FuncButton& button : AllButtons()) {
        SetButtonEnable(button, false);
        // The pulse runs on the button's parent, so it has to be stopped there too.
        GuideFuncIcon::StopPulse(ParentRect(button.button));
    }
}

void GuideController::FlyFuncIcon(GuideFunc func)
{
    const FuncButton target = ButtonOf(func);
    GuideFuncIcon* icon = m_FuncIcon.Get();
    const auto arrived = [this, func] { OnFuncIconArrived(func); };
    // Without an icon or a button the arrival happens at once, so the step still gets going. This
    // also turns away functions that have no button before the sprite lookup uses their slot.
    if (icon == nullptr || target.button == nullptr) {
        arrived();
        return;
    }
    const auto rect = static_cast<platform::RectTransform*>(target.button->transform());
    icon->Fly(m_FuncSprites[static_cast<std::size_t>(FuncSlot(func))], rect, arrived);
}

void GuideController::OnFuncIconArrived(GuideFunc func)
{
    // Looked up again on arrival instead of being kept through the flight.
    const FuncButton button = ButtonOf(func);
    SetButtonEnable(button, true);
    if (platform::RectTransform* parent = ParentRect(button.button))
        GuideFuncIcon::Pulse(parent);
}

void GuideController::EndButtonStep(FuncButton button)
{
    SetButtonEnable(button, false);
    GuideFuncIcon::StopPulse(ParentRect(button.button));
}

void GuideController::FinishButtonStep(GuideFunc func, float nextStepDelay)
{
    // The board has just changed, so the count is refreshed first. The button is then disabled
    // right away, so a second tap during the pause can't repeat the action.
    ShowHintTipText();
    EndButtonStep(ButtonOf(func));
    DelayInStep(nextStepDelay, [this] { GoNextStep(); });
}

void GuideController::OnClickAddBtn()
{
    if (GuideCheckerBoard* board = m_CheckerBoard.Get())
        board->AddCell();
    FinishButtonStep(GuideFunc::Add, NextStepDelay);
}

void GuideController::OnClickUndoPropBtn()
{
    if (m_History != nullptr && m_History->CheckCanUndo()) {
        // The record steps back first; the Step it returns tells the board what to take back on
        // screen.
        const Step step = m_History->Undo();
        if (GuideCheckerBoard* board = m_CheckerBoard.Get())
            board->Undo(step);
    }
    // Reached even when there was nothing to undo, so the lesson can't get stuck on this button.
    FinishButtonStep(GuideFunc::Undo, NextStepDelay);
}

void GuideController::OnClickShufflePropBtn()
{
    if (GuideCheckerBoard* board = m_CheckerBoard.Get())
        board->UseShuffle();
    // Shuffling gets two seconds before the next step, where Add and Undo get one.
    FinishButtonStep(GuideFunc::Shuffle, ShuffleNextStepDelay);
}

void GuideController::OnClickSwapPropBtn()
{
    if (m_IsUseSwap) {
        DisarmSwap();
        if (GuideCheckerBoard* board = m_CheckerBoard.Get())
            board->SwapCancel();
        return;
    }
    // Armed before the board is told, because CheckedSwapCellItem ignores a finished swap while
    // the flag is off. The step does not move on here but when that event comes.
    ArmSwap();
    if (GuideCheckerBoard* board = m_CheckerBoard.Get())
        board->UseSwap();
    EndButtonStep(ButtonOf(GuideFunc::Swap));
}

void GuideController::ArmSwap()
{
    m_IsUseSwap = true;
    if (platform::Image* glow = m_SwapUseImage.Get()) {
        glow->gameObject()->SetActive(true);
        glow->color = platform::Color(1.0f, 1.0f, 1.0f, 0.0f);
        // Fades from clear to full and back without end, 1.2 seconds a round, so the tween is kept
        // for DisarmSwap to kill.
        m_SwapGlow = platform::UiTweens::DOFade(glow, 1.0f, SwapGlowTime)
                         ->SetEase(platform::Ease::OutQuad)
                         ->SetLoops(-1, platform::LoopType::Yoyo);
    }
    ExtensionMethod::SafeSetActive(m_SwapMaskObj.Get(), true);
}

void GuideController::DisarmSwap()
{
    m_IsUseSwap = false;
    // The member is emptied as the tween is taken, so calling this with nothing armed, as each
    // lesson start does, is harmless.
    if (auto glow = std::exchange(m_SwapGlow, nullptr))
        glow->Kill();
    if (platform::Image* glow = m_SwapUseImage.Get())
        glow->gameObject()->SetActive(false);
    ExtensionMethod::SafeSetActive(m_SwapMaskObj.Get(), false);
}

void GuideController::CheckedSwapCellItem(const EventInfo& /*info*/)
{
    if (!m_IsUseSwap)
        return;
    // Clearing the flag first means a repeated event is ignored and the step advances once.
    DisarmSwap();
    ShowHintTipText();
    DelayInStep(NextStepDelay, [this] { GoNextStep(); });
}

void GuideController::OnClickHintPropBtn()
{
    if (GuideCheckerBoard* board = m_CheckerBoard.Get()) {
        // The rules are set before the hint, since GuideHint searches under them. No next step is
        // scheduled here: clearing the shown pair counts down in AddScoreEvent, which moves on.
        board->SetMergeType(LinkType::NearFreedom, MergeType::Equal);
        board->GuideHint();
    }
    EndButtonStep(ButtonOf(GuideFunc::Hint));
}

void GuideController::OnClickBackBtn()
{
    LoadHome();
}

void GuideController::LoadHome()
{
    SceneController::Instance().LoadScene(Scene::Home);
}

} // namespace pairwell
