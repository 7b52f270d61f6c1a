/*
 * Plays the tutorial scene through its screen and compares what the player sees with the state of
 * the guide controller behind it. Each test enters the guide first, since the helpers reach
 * through the guide pointer, then jumps to a lesson where needed, lets time pass and taps cells,
 * buttons or the message layer. Many waits are built from the delay constants of the controller
 * and the icon plus a small margin, so they follow when a delay changes. The last two tests run a
 * simulated player that reacts to what is shown until the scene is gone.
 */
#include "GuideSceneFixture.h"

#include "data/PlayerDataModule.h"
#include "board/FuncBtnState.h"
#include "data/GameMode.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "rules/History.h"
#include "shell/BGCanvas.h"
#include "shell/SceneController.h"
#include "tutorial/GuideFuncIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pairwell {
namespace {

using namespace guidescenetest;

// Takes the place of the step's message when one pair of the step is left.
constexpr const char* YourTurn = "Now, it's your turn.";
constexpr const char* Closing = "Now, start a new game and have fun!";

// Ties the controller's view of a button (func) to its place on the screen (slot), so that a test
// can check both sides for the same button.
struct ButtonCase {
    GuideFunc func;
    const char* slot;
    // The round button in the slot, the part that takes the tap.
    const char* round;
};

// Four slots share the inner name Btn, so a round button can only be told apart by looking below
// its slot. Add has to stay first, because two tests read Buttons[0] as Add.
constexpr ButtonCase Buttons[] = {
    {GuideFunc::Add, "AddSlot", "AddBtn"},      {GuideFunc::Undo, "UndoPropBtn", "Btn"},
    {GuideFunc::Shuffle, "ShufflePropBtn", "Btn"}, {GuideFunc::Swap, "SwapPropBtn", "Btn"},
    {GuideFunc::Hint, "HintPropBtn", "Btn"},
};

// A step with pairs 0 ends with the use of its button, while pairs 1 makes it wait for a cleared
// pair, even when a button is taught as well.
GuideStep MakeStep(int index, GuideFunc func, int pairs, LinkType link = LinkType::Freedom,
                   MergeType merge = MergeType::Freedom)
{
    return GuideStep{index, "Lesson <color=#EDB523>" + std::to_string(index) + "</color>", pairs, false, func, link, merge};
}

class GuideControllerTest : public GuideSceneTest {
protected:
    // Lesson 5 (the button bar is shown) replaced by one that teaches every button in turn; the
    // shuffle comes late, so the steps before it meet a known board.
    void UseButtonLesson()
    {
        // Step 0 clears a pair so that Undo has a move to take back. With that move undone, the
        // Hint step finds equal numbers one above the other, such as the 3s in column 3 and the 6s
        // in column 6.
        std::vector<GuideStep> steps = {
            MakeStep(0, GuideFunc::None, 1), MakeStep(1, GuideFunc::Undo, 0),    MakeStep(2, GuideFunc::Hint, 1),
            MakeStep(3, GuideFunc::Swap, 0), MakeStep(4, GuideFunc::Shuffle, 0), MakeStep(5, GuideFunc::Add, 0),
        };
        // The list entry must be replaced before ShowGuideLevel(5) starts the lesson. Keeping
        // place 5 means that lesson 6 still follows the last step.
        guide->m_GuideLevelList[5] =
            GuideLevel(5, {{1, 1, 2, 3, 4, 5, 6, 7, 8}, {9, 4, 6, 3, 2, 7, 6, 5, 4}}, std::move(steps));
        guide->ShowGuideLevel(5);
        Refresh();
    }

    GameObject* Object(const char* name) const { return Find(GameObject::Find(GuideSceneBuilder::RootName), name); }
    RectTransform* Rect(const char* name) const { return dynamic_cast<RectTransform*>(Object(name)->transform()); }
    float ScaleOf(const char* name) const { return Object(name)->transform()->localScale().x; }

    ButtonTouchEffect* ButtonOf(GuideFunc func) const
    {
        // GuideFunc::None also ends in the default branch and yields the Hint button, so callers
        // should pass a func that has a button.
        switch (func) {
        case GuideFunc::Add: return guide->m_AddBtn.Get();
        case GuideFunc::Undo: return guide->m_UndoPropBtn.Get();
        case GuideFunc::Shuffle: return guide->m_ShufflePropBtn.Get();
        case GuideFunc::Swap: return guide->m_SwapPropBtn.Get();
        default: return guide->m_HintPropBtn.Get();
        }
    }
    bool Enabled(GuideFunc func) const { return ButtonOf(func)->m_IsCanTouch; }
    bool TakesTaps(const ButtonCase& c) const
    {
        // A round button missing from the screen counts as not tappable, the same as one that is
        // shown but refuses taps.
        const UiDump::Node* round = FindNode(Node(c.slot), c.round);
        return round != nullptr && round->interactable;
    }
    int EnabledCount() const
    {
        return static_cast<int>(std::count_if(std::begin(Buttons), std::end(Buttons),
                                              [this](const ButtonCase& c) { return Enabled(c.func); }));
    }

    // Waits out the icon's flight and taps the button it taught.
    void TapTaughtButton(const char* slot)
    {
        // The button is enabled only once the icon has landed, so an earlier tap would have no
        // effect. The extra 0.1 second keeps the tap clear of the landing itself.
        Wait(GuideFuncIcon::GrowTime + GuideFuncIcon::HoldTime + GuideFuncIcon::FlyTime + 0.1f);
        Tap(slot);
    }

    void ClearShownPair()
    {
        // The hand is empty until HintDelay has passed, and without the wait there would be no
        // cells to tap.
        Wait(GuideController::HintDelay + 0.1f);
        TapCells(HandCells());
    }

    // Lesson messages carry colour tags that the text read from the screen does not have, so they
    // are stripped before comparing.
    static std::string Plain(const GuideStep& step) { return platform::RichText::Strip(step.m_Message); }
    // Expected texts come from the controller's own lesson list, so rewording a lesson does not
    // break the tests.
    const GuideStep& StepOf(int lesson, int step) const
    {
        return guide->m_GuideLevelList[static_cast<std::size_t>(lesson)].m_GuideStepList[static_cast<std::size_t>(step)];
    }
};

TEST_F(GuideControllerTest, SceneStartsOnLessonZeroWithOnlyTheSecondBackButtonAndNoButtonBar)
{
    EnterGuide();
    const std::vector<std::string> reports = TakeReports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "Guide_Scene_Show"), 1);
    EXPECT_EQ(guide->m_GameMode, GameMode::Guide);
    EXPECT_FALSE(guide->m_BackBtn->gameObject()->activeSelf());
    EXPECT_TRUE(Node("Back1Btn").interactable);
    EXPECT_EQ(guide->LevelIndex(), 0);
    EXPECT_EQ(guide->StepIndex(), 0);
    EXPECT_EQ(TextOn("GuideText"), Plain(StepOf(0, 0)));
    // The bar is hidden by its alpha, so its buttons must be checked separately for refusing taps.
    EXPECT_EQ(guide->m_BtnCanvasGroup->alpha, 0.0f);
    EXPECT_FALSE(TakesTaps(Buttons[0]));
    EXPECT_EQ(FindNode(m_Screen, "HintTipRect"), nullptr);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(MaskTakesTaps());
    EXPECT_EQ(guide->m_GuideMaskCanvasGroup->alpha, 0.0f);
    EXPECT_FALSE(guide->m_FuncImageRect->gameObject()->activeSelf());
    EXPECT_EQ(Board().m_DefaultShowRowNum, 4);
    EXPECT_EQ(Board().ShownRowCount(), 4);
    EXPECT_FLOAT_EQ(BGCanvas::Instance()->Hue(), 0.0f);
    // Passes when no save action is set on the board.
    EXPECT_FALSE(Board().m_SaveHistoryAction);
}

TEST_F(GuideControllerTest, APairStepPointsAtEachPairAndTellsThePlayerItIsTheirTurnBeforeTheLast)
{
    EnterGuide();
    EXPECT_TRUE(HandCells().empty());
    // Just past the delay, so the check above and the one below enclose the moment the hand
    // appears.
    Wait(GuideController::HintDelay + 0.05f);
    EXPECT_EQ(HandCells(), (std::vector<std::string>{"Cell 0-0", "Cell 0-1"}));

    TapCells(HandCells());
    // The step asks for three pairs: 2 remain after this one, and the next leaves 1, which brings
    // up the your-turn text.
    EXPECT_EQ(guide->m_RemainTargetNum, 2);
    EXPECT_EQ(HandCells().size(), 2u) << "the next pair is shown at once";
    EXPECT_EQ(TextOn("GuideText"), Plain(StepOf(0, 0)));

    TapCells(HandCells());
    EXPECT_EQ(TextOn("GuideText"), YourTurn);
    EXPECT_TRUE(HandCells().empty());
    // The two waits enclose the delay: 0.1 second before its end the hand is still hidden, and 0.2
    // second later, 0.1 past the end, it is there.
    Wait(GuideController::YourTurnHintDelay - 0.1f);
    EXPECT_TRUE(HandCells().empty());
    Wait(0.2f);
    EXPECT_EQ(HandCells().size(), 2u) << "after a second the last pair is shown";
}

TEST_F(GuideControllerTest, AfterTheLastPairOfAStepNoPairIsTakenUntilTheNextStep)
{
    EnterGuide();
    for (int pair = 0; pair < 3; ++pair) {
        // The third pair needs this long wait because its hand is held back; the same wait is used
        // for the first two.
        Wait(GuideController::YourTurnHintDelay + 0.1f);
        TapCells(HandCells());
    }
    EXPECT_EQ(guide->m_RemainTargetNum, 0);
    // LinkType::None is what makes the board refuse pairs during the pause between two steps.
    EXPECT_EQ(Board().m_LinkType, LinkType::None);
    // The two 8s one above the other, which the next step teaches, are refused meanwhile.
    const std::size_t open = guide->m_History->m_UseCellDataList.size();
    CellData* first = nullptr;
    CellData* second = nullptr;
    // The search is given its own link and merge rule, so it finds the pair although the board
    // itself accepts none at this point. Stopping here on failure keeps the null pointers from
    // being used below.
    ASSERT_TRUE(guide->m_History->TryFindCellPair(LinkType::NearFreedom, MergeType::Equal, first, second));
    Tap(CellName(first->m_Pos));
    Tap(CellName(second->m_Pos));
    EXPECT_TRUE(first->IsOpen());
    EXPECT_EQ(guide->m_History->m_UseCellDataList.size(), open);
    EXPECT_EQ(guide->StepIndex(), 0);

    Wait(GuideController::NextStepDelay);
    EXPECT_EQ(guide->StepIndex(), 1);
    EXPECT_EQ(TextOn("GuideText"), Plain(StepOf(0, 1)));
    EXPECT_EQ(Board().m_LinkType, LinkType::NearFreedom);
}

TEST_F(GuideControllerTest, PairsLeftLessonReadsOneThenZeroAndThenTeachesAdd)
{
    EnterGuide();
    guide->ShowGuideLevel(5);
    Wait(0.1f);
    // One pair is left on the board, the two 9s, so the number reads 1 now and 0 once they are
    // cleared.
    EXPECT_EQ(TextOn("HintTipText"), "1");
    EXPECT_EQ(guide->m_BtnCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(EnabledCount(), 0);
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(TextOn("GuideText"), "<none>") << "the message moves to the layer";
    EXPECT_EQ(TextOn("GuideMaskText"), Plain(StepOf(5, 0)));
    // While the layer is up, the number has a canvas with its own sorting, so its drawing order no
    // longer depends on its parent. The component must be gone again once the layer is closed.
    const auto* lifted = guide->m_HintTipRect->gameObject()->GetComponent<platform::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting);
    EXPECT_EQ(lifted->sortingLayerName, "UI");
    EXPECT_EQ(lifted->sortingOrder, 3);
    Wait(0.5f);
    EXPECT_GT(guide->m_HintTipRect->localScale().x, 1.05f) << "the number pulses";

    Tap(GuideMaskLayer::ObjectName);
    EXPECT_FALSE(MaskShown());
    // Closing the layer does not bring up the hand yet; that happens after MaskContinueDelay.
    EXPECT_TRUE(HandCells().empty());
    Wait(GuideController::MaskContinueDelay + 0.1f);
    Refresh();
    EXPECT_EQ(guide->m_HintTipRect->gameObject()->GetComponent<platform::Canvas>(), nullptr);
    EXPECT_FLOAT_EQ(guide->m_HintTipRect->localScale().x, 1.0f);
    EXPECT_EQ(HandCells(), (std::vector<std::string>{"Cell 0-8", "Cell 1-8"})) << "the two 9s";

    TapCells(HandCells());
    EXPECT_EQ(TextOn("HintTipText"), "0");
    EXPECT_EQ(guide->StepIndex(), 0);
    Wait(GuideController::NextStepDelay + 0.05f);
    EXPECT_EQ(guide->StepIndex(), 1);
    EXPECT_EQ(StepOf(5, 1).m_GuideFunc, GuideFunc::Add);
    EXPECT_EQ(TextOn("GuideText"), Plain(StepOf(5, 1)));
}

TEST_F(GuideControllerTest, TheStepIconGrowsWaitsFliesToItsButtonWhichThenPulsesUntilUsed)
{
    EnterGuide();
    guide->ShowGuideLevel(5);
    // Goes straight to the Add step, skipping the pair and the message layer of step 0.
    guide->ShowGuideStep(1);
    RectTransform* icon = guide->m_FuncImageRect.Get();
    ASSERT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->anchoredPosition(), (platform::Vector2{0.0f, 176.0f}));
    EXPECT_FLOAT_EQ(icon->localScale().x, 0.0f);
    EXPECT_EQ(guide->m_FuncImage->sprite, guide->m_FuncSprites[0]);

    Wait(GuideFuncIcon::GrowTime);
    EXPECT_NEAR(icon->localScale().x, 2.0f, 0.02f);
    // Stops 0.05 second before the hold ends. The next wait of half a FlyTime therefore lands 0.05
    // second short of mid-flight, and the last one 0.05 second after the landing.
    Wait(GuideFuncIcon::HoldTime - 0.05f);
    EXPECT_EQ(icon->anchoredPosition(), (platform::Vector2{0.0f, 176.0f}));
    EXPECT_FALSE(Enabled(GuideFunc::Add));
    Wait(GuideFuncIcon::FlyTime / 2.0f);
    EXPECT_LT(icon->localScale().x, 1.9f);
    EXPECT_LT(icon->anchoredPosition().y, 0.0f) << "on its way down to the bar";
    Wait(GuideFuncIcon::FlyTime / 2.0f + 0.1f);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_TRUE(Enabled(GuideFunc::Add));
    EXPECT_TRUE(guide->m_AddBtnState->state());
    EXPECT_EQ(EnabledCount(), 1);
    EXPECT_TRUE(TakesTaps(Buttons[0]));
    Wait(0.4f);
    EXPECT_GT(ScaleOf("AddSlot"), 1.05f);
    // Two seconds after the first look the pulse may be at another point of its swing, so this
    // check asks only for more than 1.
    Wait(1.6f);
    EXPECT_GT(ScaleOf("AddSlot"), 1.0f) << "the pulse goes on without end";

    Tap("AddSlot");
    EXPECT_FLOAT_EQ(ScaleOf("AddSlot"), 1.0f);
    EXPECT_FALSE(Enabled(GuideFunc::Add));
    EXPECT_FALSE(guide->m_AddBtnState->state());
    // The lesson starts with two rows, so more than two lines means that new ones were written.
    EXPECT_GT(guide->m_History->m_LineList.size(), 2u) << "Add wrote the numbers again";
    Wait(GuideController::NextStepDelay + 0.1f);
    // Add is the last step of lesson 5, so the guide moves to the first step of lesson 6.
    EXPECT_EQ(guide->LevelIndex(), 6);
    EXPECT_EQ(guide->StepIndex(), 0);
}

TEST_F(GuideControllerTest, EachButtonStepUsesItsButtonAndGoesOnAfterItsPause)
{
    EnterGuide();
    UseButtonLesson();
    ClearShownPair();
    Wait(GuideController::NextStepDelay + 0.1f);

    ASSERT_EQ(guide->StepIndex(), 1);
    // Taken before the tap, because Undo is expected to remove exactly one entry from the history.
    const std::size_t stepsBeforeUndo = guide->m_History->m_StepList.size();
    TapTaughtButton("UndoPropBtn");
    EXPECT_EQ(guide->m_History->m_StepList.size(), stepsBeforeUndo - 1);
    EXPECT_FALSE(Enabled(GuideFunc::Undo));
    Wait(GuideController::NextStepDelay + 0.1f);

    ASSERT_EQ(guide->StepIndex(), 2);
    TapTaughtButton("HintPropBtn");
    // The Hint button also narrows the board's rule to near pairs of equal numbers, so the player
    // has to take a pair of the kind shown.
    EXPECT_EQ(Board().m_LinkType, LinkType::NearFreedom);
    EXPECT_EQ(Board().m_MergeType, MergeType::Equal);
    EXPECT_EQ(HandCells().size(), 2u);
    EXPECT_FALSE(Enabled(GuideFunc::Hint));
    // The button alone does not finish this step, because it was made with one pair to clear.
    Wait(3.0f);
    EXPECT_EQ(guide->StepIndex(), 2) << "the Hint step waits for its pair";
    TapCells(HandCells());
    Wait(GuideController::NextStepDelay + 0.1f);

    ASSERT_EQ(guide->StepIndex(), 3);
    TapTaughtButton("SwapPropBtn");
    EXPECT_TRUE(guide->m_IsUseSwap);
    EXPECT_TRUE(guide->m_SwapUseImage->gameObject()->activeSelf());
    EXPECT_TRUE(guide->m_SwapMaskObj->activeSelf());
    EXPECT_FALSE(Enabled(GuideFunc::Swap));
    // The swap has no rule for the hand to follow, so the expected cells are asked from the
    // history, in the order in which the hand shows them.
    const std::vector<CellData*> suggestion = guide->m_History->GetGuideSwapCellList();
    ASSERT_EQ(suggestion.size(), 2u);
    EXPECT_EQ(HandCells(), (std::vector<std::string>{CellName(suggestion[0]->m_Pos), CellName(suggestion[1]->m_Pos)}));
    TapCells(HandCells());
    Wait(0.1f);
    EXPECT_EQ(guide->m_History->m_StepList.back().m_StepType, StepType::Change);
    // The swap state and its mask stay on until the cells have finished moving, so they are
    // checked only after SwapTime.
    Wait(BoardBase::SwapTime);
    EXPECT_FALSE(guide->m_IsUseSwap);
    EXPECT_FALSE(guide->m_SwapUseImage->gameObject()->activeSelf());
    EXPECT_FALSE(guide->m_SwapMaskObj->activeSelf());
    Wait(GuideController::NextStepDelay + 0.1f);

    ASSERT_EQ(guide->StepIndex(), 4);
    TapTaughtButton("ShufflePropBtn");
    EXPECT_EQ(guide->m_History->m_StepList.back().m_StepType, StepType::Shuffle);
    Wait(GuideController::NextStepDelay + 0.1f);
    EXPECT_EQ(guide->StepIndex(), 4) << "a shuffle is given two seconds";
    // Together with the wait before it this makes ShuffleNextStepDelay plus 0.1 second, just past
    // the longer pause.
    Wait(GuideController::ShuffleNextStepDelay - GuideController::NextStepDelay);
    EXPECT_EQ(guide->StepIndex(), 5);
}

TEST_F(GuideControllerTest, EveryButtonIsOffAndStillWhenAStepBegins)
{
    EnterGuide();
    UseButtonLesson();
    // Step 0 teaches no button, so both the controller's flag and the screen must show all five as
    // off.
    for (const ButtonCase& c : Buttons) {
        SCOPED_TRACE(c.slot);
        EXPECT_FALSE(Enabled(c.func));
        EXPECT_FALSE(TakesTaps(c));
    }
    guide->ShowGuideStep(1);
    // Used here with the wrong slot on purpose: the icon has landed on Undo by then, and the tap
    // goes to Shuffle.
    TapTaughtButton("ShufflePropBtn");
    EXPECT_EQ(guide->StepIndex(), 1) << "only the taught button reacts";
    EXPECT_EQ(EnabledCount(), 1);
    EXPECT_TRUE(Enabled(GuideFunc::Undo));
}

TEST_F(GuideControllerTest, TheMessageLayerTakesTapsOnlyWhileShown)
{
    EnterGuide();
    guide->ShowGuideLevel(5);
    Refresh();
    EXPECT_TRUE(MaskTakesTaps()) << "touchable from the start of its fade";
    // The alpha is still low while taps are already accepted, so the touch state does not wait for
    // the fade.
    EXPECT_LT(guide->m_GuideMaskCanvasGroup->alpha, 0.5f);
    Wait(GuideMaskLayer::FadeTime);
    EXPECT_FLOAT_EQ(guide->m_GuideMaskCanvasGroup->alpha, 1.0f);
    Wait(0.4f);
    EXPECT_GT(guide->m_TapTextRect->localScale().x, 1.05f) << "the tap label pulses";
    Tap(GuideMaskLayer::ObjectName);
    EXPECT_FALSE(MaskTakesTaps());
    // Closing has no fade to wait for: the alpha reads 0 right after the tap.
    EXPECT_EQ(guide->m_GuideMaskCanvasGroup->alpha, 0.0f);
    EXPECT_FLOAT_EQ(guide->m_TapTextRect->localScale().x, 1.0f);
    Wait(GuideController::MaskContinueDelay + 0.1f);
    EXPECT_EQ(guide->StepIndex(), 0);
    EXPECT_EQ(HandCells().size(), 2u);
}

TEST_F(GuideControllerTest, TheBackButtonLeadsHome)
{
    EnterGuide();
    Tap("Back1Btn");
    Wait(0.5f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
}

TEST_F(GuideControllerTest, TheClosingTapReportsTheEndAndLeadsHome)
{
    EnterGuide();
    guide->ShowGuideLevel(6);
    // Drops the reports made so far, so that the count below covers the end of the guide alone.
    TakeReports();
    // Five pairs empty the board of lesson 6, which the completeness check confirms.
    for (int pair = 0; pair < 5; ++pair)
        ClearShownPair();
    EXPECT_TRUE(guide->m_History->CheckGameComplete());
    Wait(GuideController::NextStepDelay + 0.1f);
    EXPECT_EQ(guide->StepIndex(), 1);
    EXPECT_EQ(TextOn("GuideMaskText"), Closing);
    const std::vector<std::string> reports = TakeReports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "Guide_Over"), 1);
    Wait(GuideMaskLayer::FadeTime);
    Tap(GuideMaskLayer::ObjectName);
    // The tap does not leave the scene at once; the change comes only after MaskContinueDelay.
    EXPECT_EQ(SceneManager::activeSceneName(), SceneName(pairwell::Scene::Guide));
    Wait(GuideController::MaskContinueDelay + 0.5f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
}

// The player follows the hand through every lesson: taps the cells it points at, taps the
// message layer when it is up and the pulsing button when one is taught.
class GuideWholeRunTest : public GuideControllerTest {
protected:
    // One action of the player; false when there was nothing to do yet.
    bool Act()
    {
        Refresh();
        // The layer would accept a tap earlier, but this player waits until the message is fully
        // faded in. It is asked first, as the layer lies over the rest while it is up.
        if (MaskShown() && guide->m_GuideMaskCanvasGroup->alpha >= 1.0f) {
            Tap(GuideMaskLayer::ObjectName);
            return true;
        }
        for (const ButtonCase& c : Buttons)
            if (Enabled(c.func) && TakesTaps(c)) {
                Tap(c.slot);
                ++m_ButtonTaps;
                return true;
            }
        // Anything other than two cells means that the hand is still hidden or not ready, so the
        // caller lets time pass.
        if (HandCells().size() == 2) {
            TapCells(HandCells());
            return true;
        }
        return false;
    }

    // Plays until the scene is gone; every step passed is noted as lesson * 10 + step.
    void PlayToTheEnd()
    {
        // The plain guide pointer would not show that the scene is gone. The weak reference does,
        // and it is checked before each round uses guide.
        const platform::WeakRef<GuideController> alive = guide;
        // The counter rises by 10 even in a round that taps, so a stuck run ends after at most 30
        // * FramesPerSecond rounds.
        for (int frame = 0; frame < 300 * FramesPerSecond && alive.Get() != nullptr; frame += 10) {
            m_Steps.insert(guide->LevelIndex() * 10 + guide->StepIndex());
            if (!Act())
                RunFrames(10);
        }
        if (alive.Get() != nullptr)
            ADD_FAILURE() << "stuck: lesson " << guide->LevelIndex() << " step " << guide->StepIndex() << " hand "
                          << HandCells().size() << " link " << static_cast<int>(Board().m_LinkType) << " remain "
                          << guide->m_RemainTargetNum;
        // The controller has normally been destroyed with its scene by now, so the pointer must
        // not be used again.
        guide = nullptr;
        Wait(0.5f);
    }

    int m_ButtonTaps = 0;
    // A set, because the same step is noted in many rounds. 51 stands for lesson 5, step 1, which
    // stays unique while a lesson has fewer than ten steps.
    std::set<int> m_Steps;
};

TEST_F(GuideWholeRunTest, FollowingTheHandThroughEveryLessonEndsAtHome)
{
    EnterGuide();
    // Read before playing, so the test can show that pairs cleared in the guide do not count for
    // Classic.
    const int pairsBefore = PlayerDataModule::Instance().GetTotalPairNum(GameMode::Classic);
    PlayToTheEnd();
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    EXPECT_EQ(m_ButtonTaps, 1) << "the Add lesson";
    // Lessons 3 and 4 have a single step, the other five have two.
    EXPECT_EQ(m_Steps, (std::set<int>{0, 1, 10, 11, 20, 21, 30, 40, 50, 51, 60, 61}));
    EXPECT_EQ(PlayerDataModule::Instance().GetTotalPairNum(GameMode::Classic), pairsBefore);
    EXPECT_EQ(PlayerPrefsUtil::GetString("GameHistory_Guide"), "");
}

TEST_F(GuideWholeRunTest, EveryButtonStepCanBeFollowedToTheEnd)
{
    EnterGuide();
    int props[4];
    for (int i = 0; i < 4; ++i)
        props[i] = PlayerDataModule::Instance().GetPropNum(static_cast<PropType>(i));
    // Starts the run at lesson 5, which is why the expected steps begin at 50 and then go on with
    // lesson 6.
    UseButtonLesson();
    PlayToTheEnd();
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    // One tap for each of the five taught buttons; a second tap on any of them would show up here.
    EXPECT_EQ(m_ButtonTaps, 5);
    EXPECT_EQ(m_Steps, (std::set<int>{50, 51, 52, 53, 54, 55, 60, 61}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(static_cast<PropType>(i)), props[i]) << "no prop is spent";
}

} // namespace
} // namespace pairwell
