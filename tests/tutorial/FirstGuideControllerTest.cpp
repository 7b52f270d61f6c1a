#include "FirstGameFixture.h"

#include "flow/FlyingPoints.h"
#include "flow/Timer.h"
#include "platform/ui/Canvas.h"
#include "shell/LoadController.h"
#include "tutorial/GuideMaskLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using namespace firstgametest;

using Pair = std::vector<CellPos>;

// Long enough for a pair's points to land and the next hint or step to come up.
constexpr float AfterPair = 3.0f;
constexpr int CompletePanelFrames = 30;
// From the last pair until the gift is open and takes its tap.
constexpr float UntilGiftOpens = 6.0f;

std::vector<int> Values(const LineData& row)
{
    std::vector<int> values;
    for (const CellData& cell : row.m_CellDataArray)
        values.push_back(cell.m_Value);
    return values;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class FirstGuideControllerTest : public FirstGameTest {
protected:
    // Taps the shown pair, which must be the one expected, and lets its points land.
    void ClearShownPair(const Pair& expected)
    {
        EXPECT_EQ(ShownPair(), expected) << "step " << StepIndex();
        EXPECT_EQ(TapShownPair(), expected);
        RunSeconds(AfterPair);
    }

    // Steps 0 to 3 as the hints lead, up to the message that no pair is left.
    void PlayToNoPairsLeft()
    {
        RunSeconds(0.5f);
        ClearShownPair({{0, 0}, {1, 0}});
        ClearShownPair({{1, 4}, {1, 5}});
        ClearShownPair({{0, 5}, {2, 5}});
        ClearShownPair({{0, 4}, {0, 6}});
        ClearShownPair({{1, 8}, {2, 0}});
        ClearShownPair({{0, 1}, {2, 8}});
    }

    void TapAddWhenShown()
    {
        Tap("GuideMaskBtn");
        // The icon pops up, waits and flies to Add: 2.8 s after the step begins 1 s later.
        RunSeconds(4.5f);
        ASSERT_TRUE(OnScreen("AddBtn"));
        Tap("AddBtn");
        RunSeconds(1.5f);
    }

    // The last five pairs, each as the hint shows it.
    void ClearTheField()
    {
        for (int pair = 0; pair < 5; ++pair) {
            const Pair shown = TapShownPair();
            ASSERT_EQ(shown.size(), 2u) << "pair " << pair;
            if (pair < 4)
                RunSeconds(AfterPair);
        }
    }

    bool PanelShown()
    {
        GameObject* panel = Find(GameObject::Find("GameCompleteUI"), "Panel");
        return panel != nullptr && panel->activeInHierarchy();
    }

    bool MaskShown() const
    {
        const GuideMaskLayer* mask = guide->m_GuideMask.Get();
        return mask != nullptr && mask->IsShown();
    }
};

TEST_F(FirstGuideControllerTest, TheSceneStartsTheGameWithItsClockScoreAndFirstStep)
{
    EnterFirstGame();
    EXPECT_EQ(guide->m_GameMode, GameMode::FirstGuide);
    EXPECT_EQ(guide->m_GameState, GameState::Ready);
    EXPECT_EQ(Board().m_History, guide->m_History);
    EXPECT_EQ(Board().m_LinkType, LinkType::NearFreedom);
    EXPECT_EQ(Shown("ScoreText"), "0");
    EXPECT_EQ(Shown("TimeText"), "00:00");
    EXPECT_EQ(Shown("HintTipsText"), std::to_string(guide->m_History->GetCanHintNum()));
    EXPECT_EQ(Shown("GuideText").rfind("Find Pairs of Numbers", 0), 0u);
    EXPECT_FALSE(OnScreen("AddBtn")) << "Add waits for its step";
    EXPECT_FALSE(OnScreen("FuncImageRect"));
    EXPECT_FALSE(MaskShown());
    const std::vector<std::string> reports = TakeReports();
    EXPECT_TRUE(Contains(reports, "FirstGuide_Scene_Show"));
    EXPECT_TRUE(Contains(reports, "aeo_tutorial_begin"));

    RunSeconds(2.0f);
    EXPECT_EQ(Shown("TimeText"), "00:02");
}

TEST_F(FirstGuideControllerTest, TheFirstPairShownIsSixOverFourThenTheTwoSixesOfRowOne)
{
    EnterFirstGame();
    EXPECT_TRUE(ShownPair().empty()) << "the hint comes 0.2 s after the step";
    RunSeconds(0.3f);
    ClearShownPair({{0, 0}, {1, 0}});
    EXPECT_EQ(ShownPair(), (Pair{{1, 4}, {1, 5}}));
    EXPECT_EQ(StepIndex(), 0);
}

TEST_F(FirstGuideControllerTest, AWholeGameFollowsTheHintsThroughEveryStep)
{
    EnterFirstGame();
    RunSeconds(0.5f);
    ClearShownPair({{0, 0}, {1, 0}});
    ClearShownPair({{1, 4}, {1, 5}});
    EXPECT_EQ(StepIndex(), 1);
    EXPECT_EQ(Board().m_LinkType, LinkType::LinkFreedom);
    ClearShownPair({{0, 5}, {2, 5}}); // the 2s of column 5 across the cleared 6
    ClearShownPair({{0, 4}, {0, 6}}); // 3 and 7 across the cleared 2
    EXPECT_EQ(StepIndex(), 2);
    EXPECT_EQ(Board().m_LinkType, LinkType::BridgeStepLine);
    ClearShownPair({{1, 8}, {2, 0}}); // the end of row 1 with the start of row 2
    EXPECT_EQ(StepIndex(), 3);
    ClearShownPair({{0, 1}, {2, 8}}); // the first open number with the last

    EXPECT_EQ(StepIndex(), 4);
    EXPECT_EQ(Shown("HintTipsText"), "0");
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(Shown("GuideMaskText"), "There are no pairs left.");
    EXPECT_EQ(guide->m_GuideText->text(), "") << "the message is on the layer only";
    RunSeconds(10.0f);
    EXPECT_EQ(StepIndex(), 4) << "only a tap on the message layer ends this step";

    TapAddWhenShown();
    EXPECT_EQ(StepIndex(), 6);
    EXPECT_EQ(Values(guide->m_History->m_LineList.at(3)), (std::vector<int>{4, 1, 2, 3, 5, 0, 0, 0, 0}));

    ClearTheField();
    EXPECT_TRUE(guide->m_History->CheckGameComplete());
    RunSeconds(3.0f);
    EXPECT_EQ(guide->m_GameState, GameState::Complete);
    EXPECT_TRUE(PanelShown());
    const std::vector<std::string> reports = TakeReports();
    EXPECT_TRUE(Contains(reports, "FirstGuide_Game_Complete"));
    EXPECT_TRUE(Contains(reports, "aeo_tutorial_end"));
}

TEST_F(FirstGuideControllerTest, TheMessageLayerLiftsThePairsLeftNumberAndPutsItBack)
{
    EnterFirstGame();
    PlayToNoPairsLeft();
    ASSERT_TRUE(MaskShown());
    platform::RectTransform* number = guide->m_HintTipRect.Get();
    const auto* lifted = number->gameObject()->GetComponent<platform::Canvas>();
    ASSERT_NE(lifted, nullptr) << "drawn above the layer";
    EXPECT_EQ(lifted->sortingLayerName, GuideMaskLayer::LiftLayer);
    Tap("GuideMaskBtn");
    RunFrames(1);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(number->gameObject()->GetComponent<platform::Canvas>(), nullptr) << "back in its place";
    EXPECT_EQ(StepIndex(), 4) << "the next step follows after 1 s";
    RunSeconds(1.0f);
    EXPECT_EQ(StepIndex(), 5);
    EXPECT_EQ(Shown("GuideText").rfind("Add More Numbers", 0), 0u);
}

TEST_F(FirstGuideControllerTest, TheLiftedPairsLeftNumberPulses)
{
    EnterFirstGame();
    PlayToNoPairsLeft();
    ASSERT_TRUE(MaskShown());
    const platform::RectTransform* number = guide->m_HintTipRect.Get();
    float largest = 0.0f;
    for (int frame = 0; frame < FramesPerSecond; ++frame) {
        RunFrames(1);
        largest = std::max(largest, number->localScale().x);
    }
    EXPECT_GT(largest, 1.05f);
}

// A pair flown from far lands after a later one flown from near: the score never counts back.
TEST_F(FirstGuideControllerTest, TheScoreNeverCountsBelowATargetItReached)
{
    EnterFirstGame();
    guide->UpdateScore(176);
    RunSeconds(0.3f);
    guide->UpdateScore(160);
    RunSeconds(2.0f);
    EXPECT_EQ(Shown("ScoreText"), "176");
}

TEST_F(FirstGuideControllerTest, AddComesAfterTheIconFlightEnabledAndPulsingAndIsUsedOnce)
{
    EnterFirstGame();
    PlayToNoPairsLeft();
    Tap("GuideMaskBtn");
    RunSeconds(1.0f + 2.0f);
    EXPECT_FALSE(OnScreen("AddBtn")) << "the icon is still on its way";
    EXPECT_TRUE(OnScreen("FuncImageRect"));
    RunSeconds(1.0f);
    ASSERT_TRUE(OnScreen("AddBtn"));
    EXPECT_FALSE(OnScreen("FuncImageRect"));
    EXPECT_TRUE(Node("AddBtn").interactable);
    platform::Transform* slot = guide->m_AddRect->parent();
    RunSeconds(0.4f);
    EXPECT_GT(slot->localScale().x, 1.05f) << "the button pulses";

    Tap("AddBtn");
    EXPECT_FALSE(Node("AddBtn").interactable) << "one Add";
    EXPECT_FLOAT_EQ(slot->localScale().x, 1.0f);
    EXPECT_EQ(Shown("HintTipsText"), std::to_string(guide->m_History->GetCanHintNum()));
    EXPECT_NE(Shown("HintTipsText"), "0");
    RunSeconds(1.0f);
    EXPECT_EQ(StepIndex(), 6);
}

TEST_F(FirstGuideControllerTest, ClearingTheLastPairStopsTheClockAndThePanelComesHalfASecondAfterTheCounter)
{
    EnterFirstGame();
    PlayToNoPairsLeft();
    TapAddWhenShown();
    ClearTheField();
    ASSERT_TRUE(guide->m_History->CheckGameComplete());
    const std::string stopped = Shown("TimeText");
    const int seconds = static_cast<int>(guide->m_UseTime.count());
    EXPECT_EQ(guide->m_History->m_UseTime, seconds) << "the record keeps the clock's whole seconds";
    EXPECT_FALSE(guide->m_Timer->IsPlay());

    const std::string finalScore = std::to_string(guide->m_History->m_Score);
    int counted = -1;
    int panel = -1;
    for (int frame = 0; frame < 6 * FramesPerSecond && panel < 0; ++frame) {
        RunFrames(1);
        const bool atScale = guide->m_ScoreText->transform()->localScale().x == 1.0f;
        if (counted < 0 && guide->m_ScoreText->text() == finalScore && atScale && frame > 0)
            counted = frame;
        if (PanelShown())
            panel = frame;
    }
    ASSERT_GE(counted, 0) << "the score counts up to the record's";
    ASSERT_GE(panel, 0) << "the reward panel comes up";
    EXPECT_NEAR(panel - counted, CompletePanelFrames, 1) << "0.5 s after the counter ended";
    EXPECT_EQ(Shown("TimeText"), stopped) << "the clock stands still";
}

TEST_F(FirstGuideControllerTest, FinishingOrSkippingMarksTheTutorialDoneAndTheNextStartGoesHome)
{
    struct Case {
        const char* name;
        bool skip;
        const char* report;
    };
    for (const Case c : {Case{"finish", false, "aeo_tutorial_end"}, Case{"skip", true, "aeo_tutorial_skip"}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EnterFirstGame();
        EXPECT_EQ(LoadController::ChooseScene(), pairwell::Scene::FirstGame);
        if (c.skip) {
            RunSeconds(0.5f);
            Tap("BackBtn");
        } else {
            PlayToNoPairsLeft();
            TapAddWhenShown();
            ClearTheField();
            RunSeconds(UntilGiftOpens);
            ASSERT_TRUE(PanelShown());
            EXPECT_EQ(SceneManager::activeSceneName(), "FirstGame") << "the panel waits for its tap";
            Click(GameObject::Find("GameCompleteUI"), "Dim");
        }
        RunSeconds(1.0f);
        EXPECT_TRUE(PlayerPrefsUtil::GetBool(GameDefine::HasGuidedKey, false));
        EXPECT_TRUE(Contains(TakeReports(), c.report));
        EXPECT_EQ(SceneManager::activeSceneName(), "Home");
        EXPECT_EQ(LoadController::ChooseScene(), pairwell::Scene::Home);
    }
}

TEST_F(FirstGuideControllerTest, ABackTapWhileTheSceneIsStillSettlingSkipsNothing)
{
    // As at start-up: the scene controller loads the tutorial and refuses another load for 0.5 s.
    ASSERT_NE(SceneController::Instance().LoadScene(pairwell::Scene::FirstGame), nullptr);
    RunFrames(3);
    Refresh();
    TakeReports();
    Tap("BackBtn");
    RunSeconds(0.2f);
    EXPECT_EQ(SceneManager::activeSceneName(), "FirstGame");
    EXPECT_FALSE(PlayerPrefsUtil::GetBool(GameDefine::HasGuidedKey, false));
    EXPECT_FALSE(Contains(TakeReports(), "aeo_tutorial_skip"));

    RunSeconds(0.5f);
    Refresh();
    Tap("BackBtn");
    RunSeconds(1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    EXPECT_TRUE(PlayerPrefsUtil::GetBool(GameDefine::HasGuidedKey, false));
}

TEST_F(FirstGuideControllerTest, LosingFocusPausesTheClockAndRegainingItGoesOn)
{
    EnterFirstGame();
    RunSeconds(1.0f);
    EXPECT_EQ(Shown("TimeText"), "00:01");
    platform::Engine::SendApplicationFocus(false);
    RunSeconds(3.0f);
    EXPECT_EQ(Shown("TimeText"), "00:01");
    EXPECT_TRUE(guide->m_Timer->IsPause());
    platform::Engine::SendApplicationFocus(true);
    EXPECT_EQ(guide->m_GameState, GameState::Start);
    RunSeconds(1.0f);
    EXPECT_EQ(Shown("TimeText"), "00:02");
}

TEST_F(FirstGuideControllerTest, PointsFlyToTheScoreAboutAsLongAsInAGame)
{
    EnterFirstGame();
    RunSeconds(0.5f);
    TapShownPair();
    GameObject* parent = guide->m_AddScoreParent->gameObject();
    ASSERT_EQ(parent->transform()->childCount(), 2) << "the template and one flying text";
    int frames = 0;
    while (parent->transform()->childCount() > 1 && frames < 10 * FramesPerSecond) {
        RunFrames(1);
        ++frames;
    }
    const float seconds = static_cast<float>(frames) / FramesPerSecond;
    EXPECT_GT(seconds, FlyingPoints::GrowTime + 0.2f);
    EXPECT_LT(seconds, FlyingPoints::GrowTime + 1.2f);
}

TEST(FirstGuideLesson, TheBoardAndStepsAreThoseOfTheLesson)
{
    const GuideLevel level = FirstGuideController::BuildLevel();
    ASSERT_EQ(level.m_GuideStepList.size(), 7u);
    const int pairs[] = {2, 2, 1, 1, 0, 0, 5};
    const GuideFunc funcs[] = {GuideFunc::None,    GuideFunc::None, GuideFunc::None, GuideFunc::None,
                               GuideFunc::HintTip, GuideFunc::Add,  GuideFunc::None};
    const LinkType links[] = {LinkType::NearFreedom, LinkType::LinkFreedom, LinkType::BridgeStepLine, LinkType::Freedom,
                              LinkType::Freedom,     LinkType::Freedom,     LinkType::Freedom};
    for (std::size_t i = 0; i < 7; ++i) {
        const GuideStep& step = level.m_GuideStepList[i];
        EXPECT_EQ(step.m_Index, static_cast<int>(i));
        EXPECT_EQ(step.m_TargetNum, pairs[i]) << i;
        EXPECT_EQ(step.m_GuideFunc, funcs[i]) << i;
        EXPECT_EQ(step.m_LinkType, links[i]) << i;
        EXPECT_EQ(step.m_MergeType, MergeType::Freedom) << i;
        EXPECT_FALSE(step.m_NeedYourTurn) << i;
    }
    const char* const messages[] = {
        "<Size=60>Find Pairs of Numbers</Size>\n\n<Size=50><Color=#FFFFFFB5>Search for numbers with equal value or "
        "numbers that add up to <Color=#FEEB70FF>10</Color>, and tap them. Pairs can be "
        "<Color=#FEEB70FF>horizontal</Color>, <Color=#FEEB70FF>vertical</Color>.</Color></Size>",
        "<Size=60>Check Across Empty Cells</Size>\n\n<Size=50><Color=#FFFFFFB5>Search for numbers that are separated "
        "by empty cells.</Color></Size>",
        "<Size=60>Check Line by Line</Size>\n\n<Size=50><Color=#FFFFFFB5>Check the <Color=#FEEB70FF>ending of one "
        "line on the right</Color> and the <Color=#FEEB70FF>beginning of the following line on the left</Color>, there "
        "might be pairs.</Color></Size>",
        "<Size=60>Check Line by Line</Size>\n\n<Size=50><Color=#FFFFFFB5>Check the <Color=#FEEB70FF>beginning of the "
        "first line on the left</Color> and the <Color=#FEEB70FF>ending of the last line on the right</Color>, there "
        "might be pairs.</Color></Size>",
        "There are no pairs left.",
        "<Size=60>Add More Numbers</Size>\n\n<Size=50><Color=#FFFFFFB5>If no pairs are left, you can add more "
        "numbers. The lines will be filled with the numbers that are left, in the same order.</Color></Size>",
        "<Size=60>Clear the Field!</Size>\n\n<Size=50><Color=#FFFFFFB5>Every time you delete all numbers on the "
        "field, you will progress faster and get more points.</Color></Size>",
    };
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(level.m_GuideStepList[i].m_Message, messages[i]) << i;
    ASSERT_EQ(level.m_History->m_LineList.size(), 3u);
    EXPECT_EQ(Values(level.m_History->m_LineList[0]), (std::vector<int>{6, 3, 0, 4, 3, 2, 7, 0, 0}));
    EXPECT_EQ(Values(level.m_History->m_LineList[1]), (std::vector<int>{4, 1, 2, 0, 6, 6, 0, 0, 9}));
    EXPECT_EQ(Values(level.m_History->m_LineList[2]), (std::vector<int>{9, 0, 0, 3, 5, 2, 0, 0, 7}));
}

} // namespace
} // namespace pairwell
