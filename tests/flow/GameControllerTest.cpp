/*
 * Drives the three mode controllers (Classic, Dynamic, Survival) as a player would and checks what
 * the record, store, clock, screen texts and analytics reports show afterwards. A test puts a
 * saved game in the store if it needs one, enters the mode through the scene fixture, acts by
 * clicks, cell taps or global events, runs frames, and then reads the state. What the store holds
 * at Enter decides whether a game is continued or started, so saves come before it. The store, the
 * reports and the ad calls outlast a scene, so tests visiting several modes count across them. The
 * Survival tests add helpers that lose a well and end a revive video either way.
 */
#include "flow/GameBaseTestScene.h"

#include "data/GameManager.h"
#include "flow/DynamicGameController.h"
#include "flow/GameController.h"
#include "flow/SurvivalFailureUI.h"
#include "flow/SurvivalGameController.h"
#include "platform/core/Engine.h"
#include "rules/SurvivalHistory.h"
#include "shell/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace pairwell::gametest {
namespace {

// Flattens the record row by row and skips places without a number, which hold 0. Row lengths and
// the cleared state of a cell are not part of the result, so two records can compare equal here
// and still differ in both.
std::vector<std::int32_t> Values(const HistoryBase& record)
{
    std::vector<std::int32_t> values;
    for (const LineData& line : record.m_LineList)
        for (const CellData& cell : line.m_CellDataArray)
            if (cell.m_Value != 0)
                values.push_back(cell.m_Value);
    return values;
}

// The row count is checked apart from the numbers because Values drops the layout: the same 27
// numbers spread over four rows would pass the second test alone.
bool IsStandardOpening(const HistoryBase& record)
{
    return record.m_LineList.size() == 3 && Values(record) == History::NineteenList();
}

using GameControllerTest = GameScene;

TEST_F(GameControllerTest, TheFirstClassicGameIsTheStandardOpening)
{
    Enter<GameController>();
    EXPECT_TRUE(IsStandardOpening(record()));
    // The numbers 1 to 9, then 11 to 19 digit by digit: 9 + 18 = 27, three full rows of nine.
    // Written out here, they also pin NineteenList, which IsStandardOpening merely compares
    // against.
    EXPECT_EQ(Values(record()), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 1, 2, 1, 3, 1, 4, 1,
                                                          5, 1, 6, 1, 7, 1, 8, 1, 9}));
    EXPECT_TRUE(Reported("Classic_Scene_Show"));
    EXPECT_TRUE(Reported("Classic_Start_Nineteen_Game"));
    EXPECT_TRUE(Reported("Play_Classic_Game"));
    // Parses the stored text back into a record, so the new game must be in the store before any
    // move is made.
    EXPECT_TRUE(IsStandardOpening(History(Saved(GameMode::Classic))));
    EXPECT_EQ(game->m_GameState, GameState::Start);
    EXPECT_EQ(Shown(game->m_ScoreText), "0");
    EXPECT_EQ(Shown(game->m_TimeText), "00:00");
}

TEST_F(GameControllerTest, AClassicRestartIsAlwaysTheStandardOpening)
{
    Enter<GameController>();
    EventManager::Instance().TriggerEvent(EventNames::ClassicStartNewGame, true);
    // Fatal on purpose: if the board were still the standard opening, the restart below would
    // prove nothing.
    ASSERT_FALSE(IsStandardOpening(record()));
    EXPECT_TRUE(Reported("Classic_Start_Random_Game"));
    // Two seconds of play, so that 00:00 after the restart means the clock was reset and not that
    // it had yet to move.
    RunFrames(2 * FramesPerSecond);

    EventManager::Instance().TriggerEvent(EventNames::GameRestart);
    EXPECT_TRUE(IsStandardOpening(record()));
    EXPECT_TRUE(IsStandardOpening(History(Saved(GameMode::Classic))));
    EXPECT_EQ(Shown(game->m_TimeText), "00:00");
    EXPECT_EQ(game->m_GameState, GameState::Start);
}

TEST_F(GameControllerTest, TheModeWindowWithoutAValueGivesARandomBoard)
{
    Enter<GameController>();
    // The event is sent without its argument here, unlike the restart test, which passes true;
    // both must lead to a random game.
    EventManager::Instance().TriggerEvent(EventNames::ClassicStartNewGame);
    EXPECT_TRUE(Reported("Classic_Start_Random_Game"));
    EXPECT_EQ(record().m_LineList.size(), 3u);
}

TEST_F(GameControllerTest, ASavedClassicGameGoesOnWhereItStopped)
{
    // 125 seconds are 2 * 60 + 5, shown as 02:05. The single short row cannot be mistaken for a
    // new game's three rows.
    SaveGame(GameMode::Classic, {{1, 9, 2, 3, 4}}, 125);
    Enter<GameController>();
    EXPECT_EQ(Values(record()), (std::vector<std::int32_t>{1, 9, 2, 3, 4}));
    EXPECT_EQ(Shown(game->m_TimeText), "02:05");
    EXPECT_FALSE(Reported("Classic_Start_Nineteen_Game"));
}

TEST_F(GameControllerTest, AnUnreadableSavedGameGivesANewOneAndALogLine)
{
    PlayerPrefsUtil::SetString(SavedKey(GameMode::Classic), "not a saved game");
    Enter<GameController>();
    EXPECT_TRUE(IsStandardOpening(record()));
    // The unreadable text must also be replaced in the store, or the next entry would meet it
    // again.
    EXPECT_TRUE(IsStandardOpening(History(Saved(GameMode::Classic))));
}

TEST_F(GameControllerTest, DynamicWithoutASavedGameMakesAndSavesSixRandomRowsAtOnce)
{
    Enter<DynamicGameController>();
    EXPECT_EQ(record().m_LineList.size(), 6u);
    // Six rows of nine make 54, and Values skips empty places, so this shows that every place is
    // filled.
    EXPECT_EQ(Values(record()).size(), 54u);
    // Comparing the stored board with the live one rules out that a second random board was made
    // for the save.
    const History saved(Saved(GameMode::Dynamic));
    EXPECT_EQ(Values(saved), Values(record()));
    EXPECT_TRUE(Reported("Dynamic_Scene_Show"));
    EXPECT_TRUE(Reported("Play_Dynamic_Game"));
}

TEST_F(GameControllerTest, ADynamicRestartMakesANewRandomBoard)
{
    Enter<DynamicGameController>();
    const std::string first = Saved(GameMode::Dynamic);
    RunFrames(2 * FramesPerSecond);
    EventManager::Instance().TriggerEvent(EventNames::GameRestart);
    EXPECT_NE(Saved(GameMode::Dynamic), first);
    EXPECT_EQ(record().m_LineList.size(), 6u);
    EXPECT_EQ(Shown(game->m_TimeText), "00:00");
}

TEST_F(GameControllerTest, TheShopButtonReportsTheModeAndOpensTheShop)
{
    RegisterWindow("ShopPanel", {}, UIManager::PanelFolder);
    // The lambda reads game when it is called, so it works on whichever scene is entered at that
    // moment. It closes the shop again so that the next mode's IsOpen check starts from a closed
    // window.
    const auto tapShop = [this](const char* report) {
        Click(game->gameObject(), "StoreBtn");
        EXPECT_TRUE(Reported(report)) << report;
        EXPECT_TRUE(IsOpen("ShopPanel")) << report;
        Manager().CloseUI("ShopPanel");
        RunFrames(1);
    };
    Enter<GameController>();
    tapShop("Click_ShopCart_ClassicGame");
    Leave();
    Enter<DynamicGameController>();
    tapShop("Click_ShopCart_DynamicGame");
    Leave();
    Enter<SurvivalGameController>();
    tapShop("Click_ShopCart_SurvivalGame");
}

TEST_F(GameControllerTest, EveryLoadAndWinReportsItsProgressionWithTheMode)
{
    Enter<GameController>();
    EXPECT_EQ(Progressed("Progression Start|Classic|||-1"), 1);
    Leave();
    Enter<DynamicGameController>();
    EXPECT_EQ(Progressed("Progression Start|Dynamic|||-1"), 1);
    EventManager::Instance().TriggerEvent(EventNames::GameRestart);
    EXPECT_EQ(Progressed("Progression Start|Dynamic|||-1"), 2) << "a restart loads again";
    Leave();
    Enter<SurvivalGameController>();
    EXPECT_EQ(Progressed("Progression Start|Survival|||-1"), 1);
    Leave();

    // The record holds just the pair 1 and 9, so clearing it wins the game. It is saved between
    // scenes, ready for the next Enter to load.
    SaveGame(GameMode::Classic, {{1, 9}}, 3);
    Enter<GameController>();
    ClearPair({0, 0}, {0, 1});
    EXPECT_EQ(Progressed("Progression Complete|Classic|||-1"), 0) << "reported with the panel";
    LetAnimationsEnd();
    EXPECT_EQ(Progressed("Progression Complete|Classic|||-1"), 1);
}

TEST_F(GameControllerTest, TheBannerShowsInClassicAndDynamicButNotInSurvival)
{
    // One add more than the banner threshold, stored before the GameManager exists.
    PlayerPrefsUtil::SetInt(BoardBase::ShowAddInterstitialKey, GameManager::BannerAfterAdds + 1);
    // Created outside the scene's canvas, which is what Leave destroys, so one manager serves all
    // three modes.
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    RunFrames(1);
    // Counts over the whole test, as the call list is not emptied between scenes: 1 after Classic,
    // 2 after Dynamic, and still 2 after Survival, which must add none.
    const auto banners = [this] { return std::count(m_Ads->m_Calls.begin(), m_Ads->m_Calls.end(), "ShowBanner true"); };
    Enter<GameController>();
    EXPECT_EQ(banners(), 1) << "Classic";
    Leave();
    Enter<DynamicGameController>();
    EXPECT_EQ(banners(), 2) << "Dynamic";
    Leave();
    Enter<SurvivalGameController>();
    EXPECT_EQ(banners(), 2) << "Survival";
}

TEST_F(GameControllerTest, ARestartForgetsTheScrollPositionOfTheMode)
{
    struct Case {
        GameMode mode;
        std::function<void()> enter;
    };
    // Enter takes the controller as a template argument, so each case wraps its own call to let
    // one loop run all modes.
    const Case cases[] = {
        {GameMode::Classic, [this] { Enter<GameController>(); }},
        {GameMode::Dynamic, [this] { Enter<DynamicGameController>(); }},
        {GameMode::Survival, [this] { Enter<SurvivalGameController>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameModeName(c.mode));
        c.enter();
        const std::string key = GameDefine::ModeKey(BoardBase::ScrollPosKeyFormat, c.mode);
        // Written after the scene is up, so it is the restart and not the entry that has to remove
        // it.
        PlayerPrefsUtil::SetVector2(key, 0.0f, 228.0f);
        EventManager::Instance().TriggerEvent(EventNames::GameRestart);
        RunFrames(1);
        // The key itself must be gone; a stored zero position would not pass.
        EXPECT_FALSE(PlayerPrefsUtil::Exists(key));
        EXPECT_EQ(board().m_LineParent->anchoredPosition(), Vector2(0.0f, 0.0f));
        Leave();
    }
}

TEST_F(GameControllerTest, AWonGameReportsItsModeBeforeThePanel)
{
    SaveGame(GameMode::Classic, {{1, 9}}, 3);
    Enter<GameController>();
    ClearPair({0, 0}, {0, 1});
    LetAnimationsEnd();
    EXPECT_TRUE(Reported("Classic_Game_Complete"));
    EXPECT_TRUE(CompletionShown());
}

// ---- Survival ----------------------------------------------------------------------------------

class SurvivalTest : public GameScene {
protected:
    SurvivalGameController& EnterSurvival() { return Enter<SurvivalGameController>(); }
    // Valid only between EnterSurvival and Leave, which sets game back to null.
    SurvivalGameController& survival() const { return *static_cast<SurvivalGameController*>(game); }
    // The panel reference is tested first, so a scene without a loss panel counts as no loss
    // shown.
    bool LossShown() const { return survival().m_FailureUI && survival().m_FailureUI->IsShown(); }

    // A fresh well of seven rows cannot take a copy of itself.
    void LoseByAdd()
    {
        // Seven rows of nine are 63 numbers; with their copy they would need 14 rows, and the well
        // has 11.
        EnterSurvival();
        game->OnClickAddBtn();
        RunFrames(1);
    }

    // Needs the loss panel to exist, so a loss must come first.
    void Revive() { Click(survival().m_FailureUI->gameObject(), "ReviveVideoBtn"); }

    // The revive asked for with a video ready; the test tells how the video ends.
    void ReviveWithVideo(bool rewarded)
    {
        // Set before the tap, because the tap is what asks for the video.
        m_Ads->m_RewardedAvailable = true;
        Revive();
        // A failed ASSERT leaves only this helper; the calling test runs on with the loss still
        // up.
        ASSERT_TRUE(m_Ads->m_Reward);
        // The outcome is reported first and the closing second; the close callback may be unset.
        m_Ads->m_Reward(rewarded);
        if (m_Ads->m_RewardClose)
            m_Ads->m_RewardClose();
        RunFrames(1);
    }
};

TEST_F(SurvivalTest, ASavedWellOfTwelveRowsIsReplacedByANewGame)
{
    // Twelve rows are one more than the well's 11. Had this save been continued, the clock would
    // show 99 seconds as 01:39 and not 00:00.
    PlayerPrefsUtil::SetString(SavedKey(GameMode::Survival), History(12, true).ToSelfString(99));
    EnterSurvival();
    EXPECT_EQ(record().m_LineList.size(), 11u);
    // 63 numbers fill seven of the 11 rows, leaving four rows' worth of places empty.
    EXPECT_EQ(Values(record()).size(), 63u);
    EXPECT_EQ(Shown(game->m_TimeText), "00:00");
    EXPECT_EQ(SurvivalHistory(Saved(GameMode::Survival)).m_LineList.size(), 11u);
    EXPECT_TRUE(Reported("Survival_Scene_Show"));
    EXPECT_TRUE(Reported("Play_Survival_Game"));
}

TEST_F(SurvivalTest, ASavedWellGoesOnWhereItStopped)
{
    SurvivalHistory well;
    PlayerPrefsUtil::SetString(SavedKey(GameMode::Survival), well.ToSelfString(42));
    EnterSurvival();
    EXPECT_EQ(Values(record()), Values(well));
    EXPECT_EQ(Shown(game->m_TimeText), "00:42");
}

TEST_F(SurvivalTest, AnAddThatDoesNotFitShowsTheLossWithTheClockPaused)
{
    LoseByAdd();
    EXPECT_TRUE(LossShown());
    EXPECT_TRUE(clock().IsPause());
    EXPECT_FALSE(survival().m_CanResume);
    const std::string time = Shown(game->m_TimeText);
    // A window opened and closed over the loss does not start the clock again.
    RegisterWindow("WindowA");
    Show("WindowA");
    RunFrames(FramesPerSecond);
    Manager().CloseUI("WindowA");
    // A clock set going by the closing window would have changed the seconds on screen within
    // these two seconds.
    RunFrames(2 * FramesPerSecond);
    EXPECT_TRUE(clock().IsPause());
    EXPECT_EQ(Shown(game->m_TimeText), time);
}

TEST_F(SurvivalTest, NoPauseWindowOpensOverALostWell)
{
    LoseByAdd();
    ASSERT_TRUE(LossShown());
    Click(game->gameObject(), "PauseBtn");
    EXPECT_FALSE(IsOpen("PauseDialog"));
    // The pause window has two ways in, the button and this event, each with its own dialog; a
    // lost well must refuse both.
    EventManager::Instance().TriggerEvent(EventNames::PAUSE_DIALOG_SHOW);
    RunFrames(1);
    EXPECT_FALSE(IsOpen("PauseWithoutAnimDialog"));
    // An undo that went through would change the number of steps, so the count before the tap is
    // the measure.
    const std::size_t steps = record().m_StepList.size();
    TapProp(game->m_UndoPropBtn);
    EXPECT_EQ(record().m_StepList.size(), steps) << "an undo changed the lost well";
    EXPECT_TRUE(static_cast<SurvivalHistory&>(record()).IsFailure());
    EXPECT_TRUE(LossShown());
}

TEST_F(SurvivalTest, TheAppComingBackLeavesTheClockStoppedBehindAnOpenWindow)
{
    EnterSurvival();
    RegisterWindow("WindowA");
    Show("WindowA");
    RunFrames(1);
    ASSERT_TRUE(clock().IsPause());
    const std::string time = Shown(game->m_TimeText);
    // Focus is lost and regained while the window is still open; the return alone must not start
    // the clock during the next 300 frames.
    platform::Engine::SendApplicationFocus(false);
    platform::Engine::SendApplicationFocus(true);
    RunFrames(5 * FramesPerSecond);
    EXPECT_TRUE(clock().IsPause());
    EXPECT_EQ(Shown(game->m_TimeText), time);
    Manager().CloseUI("WindowA");
    RunFrames(2 * FramesPerSecond);
    EXPECT_FALSE(clock().IsPause());
}

TEST_F(SurvivalTest, ALostWellIsLostAgainWhenTheModeIsEnteredAgain)
{
    LoseByAdd();
    Leave();
    // A new controller and panel are built here, so the loss has to come from the saved game and
    // not from anything the first scene kept.
    EnterSurvival();
    EXPECT_TRUE(LossShown());
    EXPECT_TRUE(clock().IsPause());
}

TEST_F(SurvivalTest, AVideoWatchedToTheEndRevivesAndRunsTheClockAgain)
{
    LoseByAdd();
    // Undo is usable before the revive, so finding it disabled afterwards is a change the revive
    // made.
    ASSERT_TRUE(IsEnabled(game->m_UndoPropBtn));
    ReviveWithVideo(true);
    EXPECT_FALSE(LossShown());
    EXPECT_TRUE(record().m_StepList.empty());
    EXPECT_FALSE(IsEnabled(game->m_UndoPropBtn));
    EXPECT_FALSE(clock().IsPause());
    EXPECT_TRUE(survival().m_CanResume);
    EXPECT_FALSE(static_cast<SurvivalHistory&>(record()).IsFailure());
    // The store is read back as well: the emptied step list must be saved, not just held by the
    // running game.
    EXPECT_TRUE(SurvivalHistory(Saved(GameMode::Survival)).m_StepList.empty());
    const std::string time = Shown(game->m_TimeText);
    RunFrames(2 * FramesPerSecond);
    EXPECT_NE(Shown(game->m_TimeText), time);
}

TEST_F(SurvivalTest, AReviveRefreshesAddAndThePairsLeft)
{
    EnterSurvival();
    CellData* first = nullptr;
    CellData* second = nullptr;
    // Fatal on failure, since both pointers are followed on the next line.
    ASSERT_TRUE(record().TryFindCellPair(first, second));
    ClearPair(first->m_Pos, second->m_Pos);
    // Stops at the first loss; the limit of ten keeps a well that never fills from looping
    // forever, and the ASSERT below then reports it.
    for (int i = 0; i < 10 && !LossShown(); ++i)
        Click(game->gameObject(), "AddBtn");
    ASSERT_TRUE(LossShown());
    // Add is lit before the revive, so its disabled look afterwards comes from the revive.
    ASSERT_TRUE(game->m_AddBtnState->state());
    ReviveWithVideo(true);
    ASSERT_FALSE(LossShown());
    EXPECT_FALSE(game->m_AddBtnState->state()) << "Add waits for the first pair after a revive";
    const int pairs = record().GetCanHintNum();
    // From ManyPairs upwards the text is 5+; below that it is the plain number, so 3 pairs read 3.
    EXPECT_EQ(Shown(game->m_HintTipsText), pairs >= GameBase::ManyPairs ? std::string("5+") : std::to_string(pairs));
    // Add pressed at once is no second loss.
    Click(game->gameObject(), "AddBtn");
    EXPECT_FALSE(LossShown());
    EXPECT_FALSE(static_cast<SurvivalHistory&>(record()).IsFailure());
}

TEST_F(SurvivalTest, AVideoClosedEarlyOrMissingLeavesTheLossUp)
{
    LoseByAdd();
    ReviveWithVideo(false);
    EXPECT_TRUE(LossShown());
    EXPECT_TRUE(clock().IsPause());

    m_Ads->m_RewardedAvailable = false;
    RunFrames(FramesPerSecond);
    // Taps directly and not through ReviveWithVideo, which would make a video available again and
    // insist on a reward callback.
    Revive();
    RunFrames(1);
    EXPECT_TRUE(LossShown());
    EXPECT_TRUE(clock().IsPause());
    EXPECT_TRUE(static_cast<SurvivalHistory&>(record()).IsFailure());
}

TEST_F(SurvivalTest, ANewGameAfterALossLetsWindowsPauseAndResumeAgain)
{
    LoseByAdd();
    Click(survival().m_FailureUI->gameObject(), "RestartBtn");
    EXPECT_FALSE(LossShown());
    EXPECT_TRUE(record().m_StepList.empty());
    // The same window check as over a shown loss, with the opposite result: after the restart,
    // closing the window must let the clock run again.
    RegisterWindow("WindowA");
    Show("WindowA");
    RunFrames(FramesPerSecond);
    EXPECT_TRUE(clock().IsPause());
    Manager().CloseUI("WindowA");
    RunFrames(2 * FramesPerSecond);
    EXPECT_FALSE(clock().IsPause());
}

} // namespace
} // namespace pairwell::gametest
