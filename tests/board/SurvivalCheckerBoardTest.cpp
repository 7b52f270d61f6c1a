#include "board/SurvivalBoardScene.h"

#include "ads/AdsFixture.h"
#include "ads/AdsWrapper.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerPrefsUtil.h"
#include "shell/EventNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace pairwell::boardtest {
namespace {

class SurvivalCheckerBoardTest : public SurvivalBoardScene {};

// ---- Layout --------------------------------------------------------------------------------

struct HeightCase {
    float shown;
    float kept;
};

TEST_F(SurvivalCheckerBoardTest, AShowAreaTallerThan1278UnitsIsCutTo1278AndAShorterOneKeepsItsHeight)
{
    for (const HeightCase c : {HeightCase{1600.0f, 1278.0f}, HeightCase{1279.0f, 1278.0f},
                               HeightCase{1278.0f, 1278.0f}, HeightCase{900.0f, 900.0f}}) {
        LoadWell({{1, 2, 3}}, c.shown);
        EXPECT_FLOAT_EQ(board->m_ShowRect->rect().h, c.kept) << c.shown;
        EXPECT_EQ(board->m_ShowRect->anchorMin(), Vector2(0.5f, 0.5f)) << "anchors kept";
        Unload();
    }
}

TEST_F(SurvivalCheckerBoardTest, ElevenRowViewsStandOnTheBottomOfAContentOfElevenRows)
{
    LoadWell({{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8}});
    EXPECT_EQ(board->m_LineParent->sizeDelta(), Vector2(1044.0f, 1254.0f));
    ASSERT_EQ(board->m_AllLineList.size(), 11u);
    EXPECT_TRUE(board->m_LineItemPool.empty()) << "the pool's eleven views are all in use";
    for (int x = 0; x < Rows; ++x) {
        const auto* rect = static_cast<const RectTransform*>(board->GetLineItem(x)->transform());
        EXPECT_EQ(rect->pivot(), Vector2(0.5f, 0.0f)) << x;
        EXPECT_EQ(rect->anchorMin(), Vector2(0.5f, 0.0f)) << x;
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, static_cast<float>(x) * 114.0f + 4.0f) << x;
    }
    EXPECT_TRUE(ViewsShowRecord(true));
    EXPECT_EQ(Label(1, 1), "8");
    EXPECT_EQ(Label(1, 2), "");
}

TEST_F(SurvivalCheckerBoardTest, AddIsUsableExactlyWhileTheRecordHoldsMoves)
{
    LoadColumns({{4, 6}});
    EXPECT_FALSE(board->CheckCanUseAdd());
    Tap(0, 0);
    Tap(1, 0);
    EXPECT_TRUE(board->CheckCanUseAdd());
    UndoLastMove();
    EXPECT_FALSE(board->CheckCanUseAdd());
}

// ---- Pairs and their undo ------------------------------------------------------------------

struct PairCase {
    const char* name;
    std::vector<std::vector<int>> columns;
    CellPos first;
    CellPos second;
    std::vector<Lifted> drops; // once the drop began; every other number stays at rest
    std::vector<Lifted> rises; // the moment the pair is undone: from where they stood, below their rest
};

std::vector<PairCase> PairCases()
{
    return {
        {"a vertical pair drops its column by two",
         {{4, 3, 7, 1}, {8, 8, 5, 6, 9}, {2, 9}},
         {0, 1},
         {1, 1},
         {{0, 1, 2}, {1, 1, 2}, {2, 1, 2}},
         {{2, 1, -2}, {3, 1, -2}, {4, 1, -2}}},
        {"a vertical pair high in a column leaves the numbers below it",
         {{5}, {5}, {5}, {1, 2, 6, 6, 8, 9}},
         {2, 3},
         {3, 3},
         {{2, 3, 2}, {3, 3, 2}},
         {{4, 3, -2}, {5, 3, -2}}},
        {"a pair in two columns drops each by one",
         {{1, 2, 4, 5}, {3, 1, 6, 7, 8}},
         {2, 0},
         {2, 1},
         {{2, 0, 1}, {2, 1, 1}, {3, 1, 1}},
         {{3, 0, -1}, {3, 1, -1}, {4, 1, -1}}},
        {"a, b, a in one column: b drops one row and rises back",
         {{2, 7, 2}},
         {0, 0},
         {2, 0},
         {{0, 0, 1}},
         {{1, 0, -1}}},
    };
}

class SurvivalPairTest : public SurvivalCheckerBoardTest {
protected:
    void ExpectMoves(const std::vector<Lifted>& expected, const char* what)
    {
        const std::vector<Lifted> actual = MovedNumbers();
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].x, expected[i].x) << what << " #" << i;
            EXPECT_EQ(actual[i].y, expected[i].y) << what << " #" << i;
            EXPECT_NEAR(actual[i].rows, expected[i].rows, 0.05f) << what << " #" << i;
        }
    }
};

TEST_F(SurvivalPairTest, NumbersAboveAClearedPairDropIntoTheGapAndRiseBackOnUndo)
{
    for (const PairCase& c : PairCases()) {
        SCOPED_TRACE(c.name);
        LoadColumns(c.columns);
        Tap(c.first.x, c.first.y);
        Tap(c.second.x, c.second.y);
        ASSERT_EQ(scores, std::vector<int>{16});
        EXPECT_TRUE(ViewsShowRecord(false));
        RunUntilDropStarts();
        ExpectMoves(c.drops, "drop");
        RunFrames(Frames(0.6f));
        EXPECT_TRUE(ViewsShowRecord(true));

        UndoLastMove();
        ExpectMoves(c.rises, "rise");
        for (CellPos pos : {c.first, c.second}) {
            EXPECT_FLOAT_EQ(LabelScale(pos.x, pos.y), 0.0f) << "the restored number grows in";
            EXPECT_EQ(Label(pos.x, pos.y), std::to_string(Cell(pos.x, pos.y)->m_Value));
        }
        RunFrames(Frames(0.7f));
        EXPECT_TRUE(ViewsShowRecord(true));
        Unload();
    }
}

TEST_F(SurvivalCheckerBoardTest, ThePairShrinksAwayBeforeTheNumbersAboveFall)
{
    LoadColumns({{3, 7, 5}});
    Tap(0, 0);
    Tap(1, 0);
    RunFrames(Frames(0.15f));
    EXPECT_GT(LabelScale(0, 0), 0.05f);
    EXPECT_LT(LabelScale(0, 0), 0.95f);
    EXPECT_EQ(Label(2, 0), "5") << "the number above waits in its old place";
    EXPECT_FLOAT_EQ(Lift(2, 0), 0.0f);
}

// ---- Revive --------------------------------------------------------------------------------

struct ReviveCase {
    std::vector<int> removedRows;
    std::vector<int> lengths; // from the lowest removed row up to row 10
};

TEST_F(SurvivalCheckerBoardTest, EachRowOfAReviveTakesTheNextNumberAboveThatWasNotKnockedOut)
{
    const std::vector<ReviveCase> cases{
        {{2, 4}, {1, 2, 2, 2, 2, 2, 2, 0, 0}},
        {{0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {{0, 1, 2}, {3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0}},
        {{9, 10}, {0, 0}},
        {{10}, {0}},
        {{}, {}},
    };
    for (const ReviveCase& c : cases) {
        std::vector<CellPos> removed;
        for (int row : c.removedRows)
            removed.push_back({row, 5});
        EXPECT_EQ(SurvivalCheckerBoard::ReviveDropLengths(removed), c.lengths) << testing::PrintToString(c.removedRows);
    }
}

TEST_F(SurvivalCheckerBoardTest, AReviveShrinksTheKnockedOutNumbersThenClosesTheColumnUp)
{
    std::vector<std::vector<int>> full(static_cast<std::size_t>(Rows), {1, 2, 3, 4, 5, 6, 7, 8, 9});
    LoadWell(full);
    for (int row : {2, 4})
        Cell(row, 3)->SetValue(0);
    history().DropLayoutFreedom({2, 3});
    const std::map<int, std::vector<CellPos>> removed{{3, {{2, 3}, {4, 3}}}};
    board->SurvivalRevive(removed);

    RunFrames(Frames(0.15f));
    for (int row : {2, 4}) {
        EXPECT_GT(LabelScale(row, 3), 0.05f) << row;
        EXPECT_LT(LabelScale(row, 3), 0.95f) << row;
    }
    RunUntilDropStarts();
    std::vector<float> column;
    for (const Lifted& m : MovedNumbers()) {
        EXPECT_EQ(m.y, 3);
        column.push_back(std::round(m.rows));
    }
    // Rows 2 to 8; rows 9 and 10 have nothing left above and are empty.
    EXPECT_EQ(column, (std::vector<float>{1, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(Label(9, 3), "");
    EXPECT_EQ(Label(10, 3), "");
    RunFrames(Frames(0.5f));
    EXPECT_TRUE(ViewsShowRecord(true));
}

TEST_F(SurvivalCheckerBoardTest, AReviveOfTheRulesPlaysOutToTheRecord)
{
    std::vector<std::vector<int>> full(static_cast<std::size_t>(Rows), {9, 1, 8, 2, 7, 3, 6, 4, 5});
    LoadWell(full);
    ASSERT_TRUE(history().IsFailure());
    board->SurvivalRevive(history().SurvivalRevive());
    EXPECT_TRUE(ViewsShowRecord(false));
    RunFrames(Frames(0.7f));
    EXPECT_TRUE(ViewsShowRecord(true));
}

// ---- Add, Swap and their undo --------------------------------------------------------------

TEST_F(SurvivalCheckerBoardTest, AnAddUndoneAndMadeAgainShowsTheNewNumbers)
{
    LoadColumns({{1, 2}, {3}, {4}});
    ASSERT_TRUE(board->AddCell());
    RunFrames(Frames(0.6f));
    EXPECT_TRUE(ViewsShowRecord(true));
    UndoLastMove();
    RunFrames(Frames(0.6f));
    EXPECT_TRUE(ViewsShowRecord(true));
    ASSERT_TRUE(board->AddCell());
    RunFrames(Frames(0.6f));
    EXPECT_TRUE(ViewsShowRecord(true));
    EXPECT_EQ(Label(0, 3), std::to_string(Cell(0, 3)->m_Value)) << "the copy lands in row 0 beside the columns";
}

// The well fits its view: neither Add nor a Hint high up pushes it out of its place.
TEST_F(SurvivalCheckerBoardTest, AScrollTargetStaysInsideTheScrollRange)
{
    const std::vector<int> odd{1, 2, 1, 2, 1, 2, 1, 2, 1};
    const std::vector<int> even{3, 4, 3, 4, 3, 4, 3, 4, 3};
    struct Case {
        const char* what;
        bool hint;
    };
    for (const Case& c : {Case{"add", false}, Case{"hint at row 4", true}}) {
        SCOPED_TRACE(c.what);
        LoadWell({odd, even, odd, even, {5, 5}});
        RectTransform* content = board->m_LineParent;
        const float range = std::max(0.0f, content->sizeDelta().y - board->m_ShowRect->rect().h);
        if (c.hint)
            ASSERT_TRUE(board->HintCellPair());
        else
            board->AddCell();
        float farthest = 0.0f;
        for (int frame = 0; frame < Frames(1.0f); ++frame) {
            RunFrames(1);
            farthest = std::max(farthest, std::abs(content->anchoredPosition().y));
        }
        EXPECT_LE(farthest, range + 0.5f);
        Unload();
    }
}

TEST_F(SurvivalCheckerBoardTest, TwoQuickUndosOfAnAddAndAShuffleLeaveNoGhostNumber)
{
    LoadColumns({{1, 2}, {3}, {4}});
    board->UseShuffle();
    RunFrames(Frames(1.0f));
    ASSERT_TRUE(board->AddCell());
    RunFrames(Frames(1.0f));
    ASSERT_TRUE(ViewsShowRecord(true));
    UndoLastMove(); // the Add: its numbers fade out
    RunFrames(Frames(0.2f));
    UndoLastMove(); // the Shuffle, while they still fade
    RunFrames(Frames(1.0f));
    EXPECT_TRUE(ViewsShowRecord(true));
}

TEST_F(SurvivalCheckerBoardTest, AddFadesOnlyTheNewNumbersIn)
{
    LoadColumns({{1, 2}, {3}, {4}});
    board->AddCell();
    RunFrames(Frames(0.25f));
    EXPECT_FLOAT_EQ(View(0, 0)->m_Text->color.a, 1.0f) << "an old number stays";
    EXPECT_GT(View(0, 3)->m_Text->color.a, 0.1f);
    EXPECT_LT(View(0, 3)->m_Text->color.a, 0.9f) << "a new number fades in";
}

TEST_F(SurvivalCheckerBoardTest, SwappedNumbersTradePlacesUpwardsAndBack)
{
    LoadColumns({{1, 2}, {3, 4}});
    board->UseSwap();
    Tap(0, 0);
    Tap(1, 1);
    EXPECT_EQ(Cell(0, 0)->m_Value, 4);
    // The 4 now in row 0 starts from row 1, one row up and one column right.
    EXPECT_NEAR(Lift(0, 0), 1.0f, 0.1f);
    EXPECT_NEAR(Lift(1, 1), -1.0f, 0.1f);
    RunFrames(Frames(0.7f));
    EXPECT_TRUE(ViewsShowRecord(true));
    EXPECT_FALSE(board->m_IsUseSwap);
    UndoLastMove();
    EXPECT_NEAR(Lift(0, 0), 1.0f, 0.01f);
    RunFrames(Frames(0.7f));
    EXPECT_TRUE(ViewsShowRecord(true));
}

// ---- Hint and guide pairs over moving columns ----------------------------------------------

TEST_F(SurvivalCheckerBoardTest, AHintPairBrokenByFallingNumbersIsTakenOffAndTheGameHearsIt)
{
    // The hinted 2 and 8 of row 1 fall when the 4 and 6 under them clear; 1 and 3 take their place.
    LoadColumns({{4, 2, 1}, {6, 8, 3}});
    int heard = 0;
    EventManager::Instance().RegisterEvent(EventNames::GameFindHintCellItem,
                                           EventDelegateCallback(this, "hint", [&heard](const EventInfo&) { ++heard; }));
    board->HintSelectCellItem(Cell(1, 0), Cell(1, 1));
    ASSERT_TRUE(board->IsHintShow());
    Tap(0, 0);
    Tap(0, 1);
    EXPECT_FALSE(board->IsHintShow());
    EXPECT_EQ(heard, 1);
    EXPECT_NE(View(1, 0)->m_BgImage->sprite, View(1, 0)->m_HintSprite);
}

TEST_F(SurvivalCheckerBoardTest, AHintPairThatStillPairsAfterADropStays)
{
    LoadColumns({{5, 5}, {}, {3, 7}});
    board->HintSelectCellItem(Cell(0, 2), Cell(1, 2));
    Tap(0, 0);
    Tap(1, 0);
    EXPECT_TRUE(board->IsHintShow());
}

TEST_F(SurvivalCheckerBoardTest, AGuideHintOverAFallingColumnIsTakenOffAndItsTimerRestarts)
{
    // The guide hint points at the 1 and 9 standing on the 5 and 5, as after 20 idle seconds.
    LoadColumns({{5, 5, 1, 9}, {2}});
    board->m_GuideHintList = {Cell(2, 0), Cell(3, 0)};
    for (int row : {2, 3})
        board->GetLineItem(row)->GuideHintSelect(0, true);
    board->SetGuideHintTimer(false);
    Tap(0, 0);
    Tap(1, 0);
    EXPECT_TRUE(board->m_GuideHintList.empty());
    EXPECT_NE(board->m_GuideTimer.Get(), nullptr) << "another guide hint comes after 20 s";
    RunFrames(Frames(0.7f));
    EXPECT_TRUE(ViewsShowRecord(true)) << "no guide dance left on the fallen numbers";
    for (int row : {0, 1})
        EXPECT_FALSE(View(row, 0)->m_TextSequence && View(row, 0)->m_TextSequence->IsActive()) << row;
}

// ---- The interstitial at level start -------------------------------------------------------

TEST_F(SurvivalCheckerBoardTest, TheFirstSurvivalGameStartsWithoutAnInterstitialAndLaterOnesAskForOne)
{
    // A player far past the Adds that hold interstitials back.
    PlayerPrefsUtil::SetInt(GameDefine::ShowAddInterstitialKey, 50);
    PlayerPrefsUtil::SetString(AdsWrapper::AD_ID, "test-ad-id");
    ads_test::ScriptedAdsImpl* ads = nullptr;
    AdsWrapper::SetAdapterFactory([&ads](GameObject& object) {
        ads = object.AddComponent<ads_test::ScriptedAdsImpl>();
        ads->m_InterstitialReady = true;
        return ads;
    });
    GameObject* app = GameObject::Create("App");
    app->AddComponent<GameManager>();
    app->AddComponent<AdsWrapper>();
    RunFrames(1);
    ASSERT_NE(ads, nullptr);
    const auto shown = [&ads] {
        return std::count(ads->m_Calls.begin(), ads->m_Calls.end(), "ShowInterstitial Level_Start");
    };

    const std::string key = GameDefine::ModeKey(GameDefine::FirstInterstitialKey, GameMode::Survival);
    EXPECT_FALSE(PlayerPrefsUtil::GetBool(key));
    LoadColumns({{1, 2}});
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(PlayerPrefsUtil::GetBool(key));
    board->LoadLevel(&history());
    EXPECT_EQ(shown(), 1);

    AdsWrapper::SetAdapterFactory({});
}

} // namespace
} // namespace pairwell::boardtest
