#include "flow/GameBaseTestScene.h"

#include "ads/AdsWrapper.h"
#include "data/PlayerDataModule.h"
#include "flow/GameController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/SceneController.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>

namespace pairwell::gametest {
namespace {

using Seconds = GameBase::TimeSpan;

struct TimeTextCase {
    long long seconds;
    const char* text;
};

TEST(GameBaseTimeText, ShowsHoursOnlyFromTheFirstWholeHour)
{
    const TimeTextCase cases[] = {
        {0, "00:00"},          {59, "00:59"},        {75, "01:15"},         {3599, "59:59"},
        {3600, "01:00:00"},    {11045, "03:04:05"},  {36000, "10:00:00"},   {360000, "100:00:00"},
    };
    for (const TimeTextCase& c : cases)
        EXPECT_EQ(GameBase::FormatUseTime(Seconds(c.seconds)), c.text) << c.seconds;
}

// A saved Classic game of one row, 1 9 2 3 4: one pair, and no pair once it is cleared.
const Rows OnePairThenNone = {{1, 9, 2, 3, 4}};
// The last pair of a Classic game.
const Rows LastPair = {{1, 9}};

class GameBaseTest : public GameScene {
protected:
    GameController& EnterClassic(const Rows& rows, int seconds = 0)
    {
        SaveGame(GameMode::Classic, rows, seconds);
        return Enter<GameController>();
    }

    int SavedSeconds() const { return History(Saved(GameMode::Classic)).m_UseTime; }
};

TEST_F(GameBaseTest, TheClockTicksOnceASecondAndCountsThePlayTimeOfTheMode)
{
    EnterClassic(OnePairThenNone, 70);
    EXPECT_EQ(Shown(game->m_TimeText), "01:10");
    RunFrames(5 * FramesPerSecond);
    EXPECT_EQ(Shown(game->m_TimeText), "01:15");
    EXPECT_EQ(PlayerDataModule::Instance().GetTotalTime(GameMode::Classic), 5);
}

TEST_F(GameBaseTest, AWindowPausesTheClockAndSavesTheTimePlayed)
{
    EnterClassic(OnePairThenNone, 10);
    RunFrames(3 * FramesPerSecond);
    RegisterWindow("WindowA");
    Show("WindowA");
    RunFrames(1);
    EXPECT_TRUE(clock().IsPause());
    EXPECT_EQ(game->m_GameState, GameState::Pause);
    EXPECT_EQ(SavedSeconds(), 13);
    RunFrames(5 * FramesPerSecond);
    EXPECT_EQ(Shown(game->m_TimeText), "00:13");
}

TEST_F(GameBaseTest, ClosingTheLastWindowResumesButClosingOneOfTwoDoesNot)
{
    EnterClassic(OnePairThenNone);
    RegisterWindow("WindowA");
    RegisterWindow("WindowB");
    Show("WindowA");
    RunFrames(FramesPerSecond);
    Show("WindowB");
    RunFrames(FramesPerSecond);
    Manager().CloseUI("WindowB");
    RunFrames(2 * FramesPerSecond);
    EXPECT_TRUE(clock().IsPause());
    EXPECT_EQ(game->m_GameState, GameState::Pause);

    Manager().CloseUI("WindowA");
    RunFrames(2 * FramesPerSecond);
    EXPECT_FALSE(clock().IsPause());
    EXPECT_EQ(game->m_GameState, GameState::Start);
    const std::string before = Shown(game->m_TimeText);
    RunFrames(2 * FramesPerSecond);
    EXPECT_NE(Shown(game->m_TimeText), before);
}

TEST_F(GameBaseTest, LosingFocusPausesAndSavesAndRegainingItResumes)
{
    EnterClassic(OnePairThenNone, 20);
    RunFrames(2 * FramesPerSecond);
    platform::Engine::SendApplicationFocus(false);
    EXPECT_TRUE(clock().IsPause());
    EXPECT_EQ(SavedSeconds(), 22);
    platform::Engine::SendApplicationFocus(true);
    EXPECT_FALSE(clock().IsPause());
    EXPECT_EQ(game->m_GameState, GameState::Start);
}

TEST_F(GameBaseTest, TheAppComingBackShowsThePauseWindowOnlyOverAnOpenBoard)
{
    EnterClassic(OnePairThenNone);
    EventManager::Instance().TriggerEvent(EventNames::PAUSE_DIALOG_SHOW);
    RunFrames(1);
    EXPECT_TRUE(IsOpen("PauseWithoutAnimDialog"));
    EXPECT_FALSE(IsOpen("PauseDialog"));
    Manager().CloseUI("PauseWithoutAnimDialog");
    RunFrames(30);
    Leave();

    // Over another window.
    RegisterWindow("WindowA");
    EnterClassic(OnePairThenNone);
    Show("WindowA");
    RunFrames(1);
    EventManager::Instance().TriggerEvent(EventNames::PAUSE_DIALOG_SHOW);
    RunFrames(1);
    EXPECT_FALSE(IsOpen("PauseWithoutAnimDialog")) << "over an open window";
    Manager().CloseUI("WindowA");
    RunFrames(1);
    Leave();

    // Over the completion panel.
    EnterClassic(LastPair);
    ClearPair({0, 0}, {0, 1});
    LetAnimationsEnd();
    ASSERT_EQ(game->m_GameState, GameState::Complete);
    EventManager::Instance().TriggerEvent(EventNames::PAUSE_DIALOG_SHOW);
    RunFrames(1);
    EXPECT_FALSE(IsOpen("PauseWithoutAnimDialog")) << "over a won game";
}

TEST_F(GameBaseTest, EveryClearedPairIsSavedAndCounted)
{
    EnterClassic(OnePairThenNone);
    ClearPair({0, 0}, {0, 1});
    const History saved(Saved(GameMode::Classic));
    EXPECT_TRUE(saved.m_LineList[0].m_CellDataArray[0].m_IsFind);
    EXPECT_EQ(saved.m_Score, record().m_Score);
    PlayerDataModule& profile = PlayerDataModule::Instance();
    EXPECT_EQ(profile.GetTotalPairNum(GameMode::Classic), 1);
    EXPECT_EQ(profile.GetTotalScore(GameMode::Classic), record().m_Score);
}

TEST_F(GameBaseTest, AWonGameLeavesNoSavedGame)
{
    EnterClassic(LastPair, 30);
    ClearPair({0, 0}, {0, 1});
    EXPECT_EQ(Saved(GameMode::Classic), "");
    LetAnimationsEnd();
    // A window over the panel pauses and saves: the won game must not come back.
    RegisterWindow("WindowA");
    Show("WindowA");
    RunFrames(1);
    EXPECT_EQ(Saved(GameMode::Classic), "");
    EXPECT_EQ(PlayerDataModule::Instance().GetModeDoneNum(GameMode::Classic), 1);
}

struct FastestCase {
    int stored;
    int played;
    int expected;
    bool badge;
};

TEST_F(GameBaseTest, TheFastestTimeIsTheFirstWinAndThenOnlyAStrictlyFasterOne)
{
    const FastestCase cases[] = {
        {0, 500, 500, true},   // the first win, however slow
        {300, 200, 200, true}, // faster
        {300, 300, 300, true}, // a tie keeps the record and shows the badge
        {300, 400, 300, false},
    };
    for (const FastestCase& c : cases) {
        PlayerDataModule::Instance().SetFastestTime(GameMode::Classic, c.stored);
        EnterClassic(LastPair, c.played);
        ClearPair({0, 0}, {0, 1});
        LetAnimationsEnd();
        EXPECT_EQ(PlayerDataModule::Instance().GetFastestTime(GameMode::Classic), c.expected) << c.stored << " " << c.played;
        ASSERT_TRUE(CompletionShown());
        EXPECT_EQ(game->m_GameCompleteUI->m_BestTimeNewObj->activeSelf(), c.badge) << c.stored << " " << c.played;
        Leave();
    }
}

TEST_F(GameBaseTest, TheCompletionPanelComesAfterTheLastCounterFinished)
{
    EnterClassic(LastPair);
    ClearPair({0, 0}, {0, 1});
    const std::string finalScore = std::to_string(record().m_Score);
    EXPECT_EQ(clock().IsPlay(), false);
    int frames = 0;
    while (Shown(game->m_ScoreText) != finalScore && frames < 5 * FramesPerSecond) {
        EXPECT_FALSE(CompletionShown()) << "frame " << frames << " shows " << Shown(game->m_ScoreText);
        RunFrames(1);
        ++frames;
    }
    LetAnimationsEnd();
    EXPECT_TRUE(CompletionShown());
    EXPECT_EQ(game->m_GameState, GameState::Complete);
    EXPECT_EQ(Shown(game->m_ScoreText), finalScore);
    EXPECT_EQ(Shown(game->m_GameCompleteUI->m_ScoreText), finalScore);
}

TEST_F(GameBaseTest, NothingChangesAWonBoardBeforeItsPanelComes)
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    profile.SetUndoNum(2);
    EnterClassic(LastPair, 30);
    ClearPair({0, 0}, {0, 1});
    ASSERT_TRUE(record().CheckGameComplete());
    const int score = record().m_Score;

    TapProp(game->m_UndoPropBtn);
    EXPECT_TRUE(record().CheckGameComplete()) << "the winning pair was undone";
    EXPECT_EQ(profile.UndoNum(), 2);
    Click(game->gameObject(), "PauseBtn");
    EXPECT_FALSE(IsOpen("PauseDialog"));
    EventManager::Instance().TriggerEvent(EventNames::PAUSE_DIALOG_SHOW);
    RunFrames(1);
    EXPECT_FALSE(IsOpen("PauseWithoutAnimDialog"));
    EventManager::Instance().TriggerEvent(EventNames::GameRestart);
    EXPECT_TRUE(record().CheckGameComplete()) << "a restart replaced the won game";
    game->OnClickAddBtn();
    EXPECT_TRUE(record().CheckGameComplete());

    LetAnimationsEnd();
    EXPECT_TRUE(CompletionShown());
    EXPECT_EQ(game->m_GameState, GameState::Complete);
    EXPECT_EQ(profile.GetModeDoneNum(GameMode::Classic), 1);
    EXPECT_EQ(profile.GetHighestScore(GameMode::Classic), score);
    EXPECT_EQ(Saved(GameMode::Classic), "");
}

TEST_F(GameBaseTest, ThePanelsRestartStillStartsANewGame)
{
    EnterClassic(LastPair);
    ClearPair({0, 0}, {0, 1});
    LetAnimationsEnd();
    ASSERT_TRUE(CompletionShown());
    EventManager::Instance().TriggerEvent(EventNames::GameRestart);
    RunFrames(1);
    EXPECT_FALSE(record().CheckGameComplete());
    EXPECT_EQ(game->m_GameState, GameState::Start);
}

TEST_F(GameBaseTest, UndoDoesNotLowerTheShownScore)
{
    EnterClassic(OnePairThenNone);
    ClearPair({0, 0}, {0, 1});
    LetAnimationsEnd();
    const std::string score = Shown(game->m_ScoreText);
    ASSERT_NE(score, "0");
    ASSERT_TRUE(IsEnabled(game->m_UndoPropBtn));
    TapProp(game->m_UndoPropBtn);
    LetAnimationsEnd();
    EXPECT_EQ(Shown(game->m_ScoreText), score);
    EXPECT_FALSE(record().m_LineList[0].m_CellDataArray[0].m_IsFind);
    EXPECT_FALSE(IsEnabled(game->m_UndoPropBtn));
}

TEST_F(GameBaseTest, ThePointsFlyToTheScoreAndTellTheSeasonPass)
{
    int experienceAnimations = 0;
    EventManager::Instance().RegisterEvent(EventNames::TENPASS_ADD_EXPERIENCE_ANI,
                                           EventDelegateCallback(this, &experienceAnimations, [&](const EventInfo& info) {
                                               ++experienceAnimations;
                                               EXPECT_NE(info.ListValueAs<int>(1), nullptr);
                                           }));
    EnterClassic(OnePairThenNone);
    ClearPair({0, 0}, {0, 1});
    const RectTransform* parent = game->m_AddScoreParent.Get();
    ASSERT_EQ(parent->childCount(), 2); // the template and one flying text
    EXPECT_EQ(parent->GetChild(1)->gameObject()->GetComponent<Text>()->text(), fmt::format("+ {}", record().m_Score));
    LetAnimationsEnd();
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(experienceAnimations, 1);
}

struct ExperienceCase {
    int level;
    int experience;
    int expectedLevel; // the experience then is what is left over the level up
};

TEST_F(GameBaseTest, EveryPairGivesItsPointsAsSeasonExperienceAndTheBarHearsTheNewValues)
{
    std::vector<std::any> told;
    EventManager::Instance().RegisterEvent(EventNames::TENPASS_ADD_EXPERIENCE_ANI,
                                           EventDelegateCallback(this, &told, [&told](const EventInfo& info) {
                                               told = {*info.ListValueAs<int>(0), *info.ListValueAs<int>(1)};
                                           }));
    const ExperienceCase cases[] = {{2, 0, 2}, {2, GameDefine::TenPassLevelUpExp - 1, 3}};
    for (const ExperienceCase& c : cases) {
        PlayerDataModule& profile = PlayerDataModule::Instance();
        profile.SetTenPassCurrentLevel(c.level);
        profile.SetTenPassCurrentExp(c.experience);
        told.clear();
        EnterClassic(OnePairThenNone);
        ClearPair({0, 0}, {0, 1});
        const int points = record().m_Score;
        ASSERT_GT(points, 0);
        const int expected = c.experience + points - (c.expectedLevel > c.level ? GameDefine::TenPassLevelUpExp : 0);
        EXPECT_EQ(profile.TenPassCurrentLevel(), c.expectedLevel) << c.experience;
        EXPECT_EQ(profile.TenPassCurrentExp(), expected) << c.experience;
        EXPECT_TRUE(told.empty()) << "told when the points land, not before";
        LetAnimationsEnd();
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(std::any_cast<int>(told[0]), c.expectedLevel);
        EXPECT_EQ(std::any_cast<int>(told[1]), expected);
        Leave();
    }
}

TEST_F(GameBaseTest, ARaiseOfUpdateAddPropStateRefreshesAdd)
{
    EnterClassic(OnePairThenNone);
    ASSERT_FALSE(game->m_AddBtnState->state());
    // A move the controller was not told of: only the event brings Add up to date.
    record().FindCellPair(record().CellAt({0, 0}), record().CellAt({0, 1}));
    EXPECT_FALSE(game->m_AddBtnState->state());
    EventManager::Instance().TriggerEvent(EventNames::UpdateAddPropState);
    EXPECT_TRUE(game->m_AddBtnState->state());
    EXPECT_TRUE(game->m_AddBtn->m_IsCanTouch);
}

struct MilestoneCase {
    int before;
    bool reached;
};

TEST_F(GameBaseTest, TheFourthWinOfADayIsAMilestone)
{
    for (const MilestoneCase& c : {MilestoneCase{2, false}, MilestoneCase{3, true}, MilestoneCase{6, true}}) {
        PlayerDataModule::Instance().SetPassLevelCount(c.before);
        TakeReports();
        m_Progress.clear();
        EnterClassic(LastPair);
        ClearPair({0, 0}, {0, 1});
        LetAnimationsEnd();
        ASSERT_TRUE(CompletionShown());
        EXPECT_EQ(PlayerDataModule::Instance().PassLevelCount(), c.before + 1);
        EXPECT_EQ(Reported("aeo_pass_level"), c.reached) << c.before;
        EXPECT_EQ(Progressed("facebook SendAchievedLevelEvent"), c.reached ? 1 : 0) << c.before;
        Leave();
    }
}

TEST_F(GameBaseTest, TheFourthHintAndTheSixthPropOfAGameAreMilestones)
{
    for (const MilestoneCase& c : {MilestoneCase{2, false}, MilestoneCase{3, true}, MilestoneCase{4, false}}) {
        TakeReports();
        m_Progress.clear();
        EnterClassic(OnePairThenNone);
        record().m_HintCount = c.before;
        game->OnClickHintPropBtn();
        EXPECT_EQ(Reported("aeo_hint_count"), c.reached) << c.before;
        EXPECT_EQ(Progressed("facebook SendHint3Event"), c.reached ? 1 : 0) << c.before;
        Leave();
    }
    for (const MilestoneCase& c : {MilestoneCase{4, false}, MilestoneCase{5, true}, MilestoneCase{6, false}}) {
        TakeReports();
        EnterClassic(OnePairThenNone);
        record().m_PropCount = c.before;
        game->OnClickShufflePropBtn();
        EXPECT_EQ(record().m_PropCount, c.before + 1);
        EXPECT_EQ(Reported("aeo_prop_count"), c.reached) << c.before;
        Leave();
    }
}

struct PairsLeftCase {
    Rows rows;
    const char* text;
};

TEST_F(GameBaseTest, ThePairsLeftReadFivePlusFromSixPairs)
{
    const PairsLeftCase cases[] = {
        {{{2, 3, 4}}, "0"},
        {{{1, 9, 2, 3, 4}}, "1"},
        {{{1, 9, 2, 8, 3, 7, 4, 6, 5}, {5, 2}}, "5"},
        {{{5, 5, 5, 5, 5, 5, 5, 5, 5}}, "5+"},
    };
    for (const PairsLeftCase& c : cases) {
        EnterClassic(c.rows);
        EXPECT_EQ(Shown(game->m_HintTipsText), c.text);
        Leave();
    }
}

TEST_F(GameBaseTest, TheFirstBoardWithoutPairsBouncesAddOnceEver)
{
    EnterClassic(OnePairThenNone);
    EXPECT_FALSE(game->m_AddAni);
    ClearPair({0, 0}, {0, 1});
    EXPECT_TRUE(game->m_AddAni);
    EXPECT_TRUE(PlayerPrefsUtil::GetBool(GameDefine::FirstGuideAddKey));

    // Undo stops the bounce and puts the button back; the next pairless board does not start it.
    game->OnClickUndoPropBtn();
    EXPECT_FALSE(game->m_AddAni);
    EXPECT_EQ(game->m_AddRect->anchoredPosition(), Vector2(0.0f, 0.0f));
    ClearPair({0, 0}, {0, 1});
    EXPECT_FALSE(game->m_AddAni);
}

TEST_F(GameBaseTest, AWonBoardKeepsTheAddBounceForABoardWhereAddIsTheMove)
{
    EnterClassic(LastPair);
    ClearPair({0, 0}, {0, 1});
    ASSERT_TRUE(record().CheckGameComplete());
    EXPECT_FALSE(game->m_AddAni);
    EXPECT_FALSE(PlayerPrefsUtil::GetBool(GameDefine::FirstGuideAddKey));
    game->PlayAddAni();
    EXPECT_FALSE(game->m_AddAni);
}

TEST_F(GameBaseTest, TheAddBounceMovesTheButtonUpAndBack)
{
    EnterClassic(OnePairThenNone);
    ClearPair({0, 0}, {0, 1});
    float highest = 0.0f;
    for (int frame = 0; frame < FramesPerSecond; ++frame) {
        RunFrames(1);
        highest = std::max(highest, game->m_AddRect->anchoredPosition().y);
    }
    EXPECT_NEAR(highest, GameBase::AddBounceHeight, 2.0f);
    game->OnClickAddBtn();
    EXPECT_FALSE(game->m_AddAni);
    EXPECT_EQ(game->m_AddRect->anchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(game->m_AddRect->localScale(), Vector3::One());
}

TEST_F(GameBaseTest, AFailedHintOpensItsNoticeAndBouncesAdd)
{
    PlayerPrefsUtil::SetBool(GameDefine::FirstGuideAddKey, true);
    EnterClassic(OnePairThenNone);
    ClearPair({0, 0}, {0, 1});
    ASSERT_FALSE(game->m_AddAni);
    EXPECT_FALSE(game->CheckCanUseHint());
    RunFrames(1);
    EXPECT_TRUE(IsOpen("CantUseHintDialog"));
    EXPECT_TRUE(game->m_AddAni);
}

TEST_F(GameBaseTest, AShownHintHoldsTheMaskUntilItsPairIsCleared)
{
    EnterClassic(OnePairThenNone);
    ASSERT_TRUE(game->CheckCanUseHint());
    game->OnClickHintPropBtn();
    EXPECT_FALSE(game->CheckCanUseHint());
    GameObject* mask = game->m_SwapMaskObj.Get();
    EXPECT_TRUE(mask->activeSelf());
    ASSERT_NE(mask->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(mask->GetComponent<Canvas>()->sortingLayerName, "UI");
    EXPECT_EQ(mask->GetComponent<Canvas>()->sortingOrder, 2);
    EXPECT_EQ(record().m_HintCount, 1);

    ClearPair({0, 0}, {0, 1});
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_EQ(mask->GetComponent<Canvas>(), nullptr);
}

struct SwapCostCase {
    bool subscribed;
    int left;
};

TEST_F(GameBaseTest, ASwapIsPaidInTheFrameItIsSavedSoLeavingAtOnceGivesNothingAway)
{
    const SwapCostCase cases[] = {{false, 1}, {true, 2}};
    for (const SwapCostCase& c : cases) {
        PlayerDataModule& profile = PlayerDataModule::Instance();
        profile.SetSwapNum(2);
        profile.SetIsSubscribed(c.subscribed);
        EnterClassic({{1, 2, 3, 4, 5, 6, 7, 8}});
        TapProp(game->m_SwapPropBtn);
        ASSERT_TRUE(game->m_IsUseSwap);
        EXPECT_EQ(profile.SwapNum(), 2) << "not spent on the tap";
        EXPECT_TRUE(game->m_SwapMaskObj->activeSelf());
        EXPECT_TRUE(game->m_SwapUseImage->gameObject()->activeSelf());
        board().ClickCellEvent(record().CellAt({0, 1}));
        board().ClickCellEvent(record().CellAt({0, 6}));
        EXPECT_EQ(profile.SwapNum(), c.left) << c.subscribed;
        EXPECT_EQ(History(Saved(GameMode::Classic)).m_LineList[0].m_CellDataArray[1].m_Value, 7);
        Leave();
        EXPECT_EQ(profile.SwapNum(), c.left) << c.subscribed;
    }
}

TEST_F(GameBaseTest, TheEndOfASwapDoesNotChargeTwice)
{
    PlayerDataModule::Instance().SetSwapNum(3);
    EnterClassic({{1, 2, 3, 4, 5, 6, 7, 8}});
    game->OnClickSwapPropBtn();
    board().ClickCellEvent(record().CellAt({0, 1}));
    board().ClickCellEvent(record().CellAt({0, 6}));
    RunFrames(FramesPerSecond);
    EXPECT_EQ(PlayerDataModule::Instance().SwapNum(), 2);
    EXPECT_FALSE(game->m_IsUseSwap);
    EXPECT_FALSE(game->m_SwapMaskObj->activeSelf());
    EXPECT_FALSE(game->m_SwapUseImage->gameObject()->activeSelf());
    EXPECT_TRUE(game->CheckCanUseUndo());
}

TEST_F(GameBaseTest, ASwapTakenBackCostsNothing)
{
    PlayerDataModule::Instance().SetSwapNum(1);
    EnterClassic({{1, 2, 3, 4, 5, 6, 7, 8}});
    game->OnClickSwapPropBtn();
    game->OnClickSwapPropBtn();
    RunFrames(FramesPerSecond);
    EXPECT_EQ(PlayerDataModule::Instance().SwapNum(), 1);
    EXPECT_FALSE(game->m_SwapMaskObj->activeSelf());
    EXPECT_FALSE(board().m_IsUseSwap);
}

TEST_F(GameBaseTest, AddFollowsEveryMoveAndItsUndo)
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    profile.SetSwapNum(3);
    profile.SetShuffleNum(3);
    profile.SetUndoNum(5);
    struct Case {
        const char* move;
        std::function<void()> play;
    };
    const Case cases[] = {
        {"swap",
         [this] {
             TapProp(game->m_SwapPropBtn);
             board().ClickCellEvent(record().CellAt({0, 1}));
             board().ClickCellEvent(record().CellAt({0, 6}));
         }},
        {"shuffle", [this] { TapProp(game->m_ShufflePropBtn); }},
        {"pair", [this] { ClearPair({0, 3}, {0, 4}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        EnterClassic({{1, 2, 3, 4, 6, 7, 8}});
        ASSERT_FALSE(game->m_AddBtnState->state());
        c.play();
        RunFrames(FramesPerSecond);
        ASSERT_EQ(record().m_StepList.size(), 1u);
        EXPECT_TRUE(game->m_AddBtnState->state()) << "the first move enables Add";
        TapProp(game->m_UndoPropBtn);
        ASSERT_TRUE(record().m_StepList.empty());
        EXPECT_FALSE(game->m_AddBtnState->state()) << "a record without moves takes no Add";
        Leave();
    }
}

TEST_F(GameBaseTest, TheSceneReloadsOnlyWhenAdRemovalOrThePassReallyChanged)
{
    EnterClassic(OnePairThenNone);
    SceneController& scenes = SceneController::Instance();
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE);
    EventManager::Instance().TriggerEvent(EventNames::TENPASS_REFRESH_PASSINFO);
    EXPECT_FALSE(scenes.m_IsLoading);

    PlayerDataModule::Instance().SetTenPassIsGetPass(true);
    EventManager::Instance().TriggerEvent(EventNames::TENPASS_REFRESH_PASSINFO);
    EXPECT_TRUE(scenes.m_IsLoading);
}

TEST_F(GameBaseTest, TheReloadedSceneGoesOnWithThePassBadgeAndNoBanner)
{
    EnterClassic(OnePairThenNone, 40);
    EXPECT_FALSE(game->m_ScoreSpeedObj->activeSelf());
    const float withBanner = game->m_BottomUI->anchoredPosition().y;
    EXPECT_GT(withBanner, 0.0f);
    PlayerDataModule::Instance().SetTenPassIsGetPass(true);
    AdsWrapper::SetIsRemoveAd(true);
    Leave();
    Enter<GameController>();
    EXPECT_TRUE(game->m_ScoreSpeedObj->activeSelf());
    EXPECT_EQ(game->m_BottomUI->anchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(Shown(game->m_TimeText), "00:40");
}

} // namespace
} // namespace pairwell::gametest
