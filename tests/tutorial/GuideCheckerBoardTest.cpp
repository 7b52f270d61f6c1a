#include "tutorial/GuideBoardFixture.h"

#include "board/OffscreenScreen.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/EventNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <ostream>

namespace pairwell::guidetest {
namespace {

using Board = GuideCheckerBoard;

constexpr float FrameRate = 60.0f;

int Frames(float seconds) { return static_cast<int>(std::lround(seconds * FrameRate)); }

float RowY(int showIndex) { return -(static_cast<float>(showIndex) * BoardBase::RowPitch + LineItem::m_LineSpacing); }

bool Near(Vector3 a, Vector3 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; }

class GuideCheckerBoardTest : public GuideBoardTest {
protected:
    bool Cleared(int x, int y) const { return Cell(x, y)->m_IsFind; }
    float HandAlpha() const { return board->m_HandImage->color.a; }
    float HandScale() const { return board->m_HandRect->localScale().x; }
    bool HandOn(CellPos pos) const { return Near(board->m_HandRect->position(), View(pos.x, pos.y)->GetWorldPosition()); }
    // Shows the next pair and clears it with two taps.
    void ClearShownPair()
    {
        board->GuideHint();
        const std::vector<CellPos> pair = ShownPair();
        ASSERT_EQ(pair.size(), 2u);
        TapPair(pair[0], pair[1]);
    }
};

// ---- Rules of the steps --------------------------------------------------------------------

TEST_F(GuideCheckerBoardTest, LessonZeroTakesTheOnesSideBySideAndTheEightsAboveEachOtherOnlyInItsSecondStep)
{
    LoadLesson(0, 0);
    TapPair({0, 0}, {0, 1});
    EXPECT_TRUE(Cleared(0, 0));
    EXPECT_TRUE(Cleared(0, 1));
    ASSERT_EQ(scores.size(), 1u);

    TapPair({1, 0}, {2, 0});
    EXPECT_FALSE(Cleared(1, 0));
    EXPECT_FALSE(Cleared(2, 0));
    EXPECT_EQ(board->m_FirstCell, Cell(2, 0)) << "a refused pair moves the selection";

    UseRules(0, 1);
    Tap(1, 0);
    EXPECT_TRUE(Cleared(1, 0));
    EXPECT_TRUE(Cleared(2, 0));
    EXPECT_EQ(scores.size(), 2u);
}

TEST_F(GuideCheckerBoardTest, ASwipeClearsWhatTheStepsRulesTakeAndNothingElse)
{
    LoadLesson(0, 0);
    const auto swipe = [this](CellPos from, CellPos to) {
        PointerInput::Down(At(from.x, from.y));
        RunFrames(10); // past the press delay
        PointerInput::Move(At(to.x, to.y));
        RunFrames(2);
        PointerInput::Up(At(to.x, to.y));
        RunFrames(2);
    };
    swipe({1, 0}, {2, 0});
    EXPECT_FALSE(Cleared(1, 0)) << "the 8s above each other wait for the second step";
    swipe({0, 0}, {0, 1});
    EXPECT_TRUE(Cleared(0, 0));
    EXPECT_TRUE(Cleared(0, 1));
    EXPECT_EQ(scores.size(), 1u);
}

struct PairCase {
    const char* what;
    int boardLesson;
    int rulesLesson;
    int rulesStep;
    CellPos a;
    CellPos b;
    bool pairs;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.what; }

class GuideCheckerBoardPairTest : public GuideCheckerBoardTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(GuideCheckerBoardPairTest, TapsClearAPairOnlyWhenTheStepsRulesTakeIt)
{
    const PairCase& c = GetParam();
    LoadLesson(c.boardLesson);
    UseRules(c.rulesLesson, c.rulesStep);
    TapPair(c.a, c.b);
    EXPECT_EQ(Cleared(c.a.x, c.a.y), c.pairs);
    EXPECT_EQ(Cleared(c.b.x, c.b.y), c.pairs);
    EXPECT_EQ(scores.size(), c.pairs ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, GuideCheckerBoardPairTest,
    ::testing::Values(
        // Lesson 1 pairs sums of ten only; its own board has no equal neighbours, lesson 0's has.
        PairCase{"lesson 1 takes 7 and 3", 1, 1, 0, {0, 0}, {0, 1}, true},
        PairCase{"lesson 1 refuses the two 1s", 0, 1, 0, {0, 0}, {0, 1}, false},
        PairCase{"lesson 1 step 1 takes 4 over 6", 1, 1, 1, {1, 0}, {2, 0}, true},
        PairCase{"lesson 1 step 0 refuses 4 over 6", 1, 1, 0, {1, 0}, {2, 0}, false},
        PairCase{"lesson 2 takes 7 and 3 across two empty cells", 2, 2, 0, {0, 3}, {0, 6}, true},
        PairCase{"lesson 2 takes 8 over 2 across two empty cells", 2, 2, 0, {0, 2}, {3, 2}, true},
        PairCase{"lesson 2 refuses the 8s with numbers between", 2, 2, 0, {0, 2}, {0, 8}, false},
        PairCase{"lesson 3 takes the 9 ending row 0 and the 9 starting row 1", 3, 3, 0, {0, 8}, {1, 0}, true},
        PairCase{"lesson 2 rules refuse the row end", 3, 2, 0, {0, 8}, {1, 0}, false},
        PairCase{"lesson 4 takes the first 4 and the last 4", 4, 4, 0, {0, 0}, {1, 7}, true},
        PairCase{"lesson 3 rules refuse the first and the last number", 4, 3, 0, {0, 0}, {1, 7}, false},
        PairCase{"the Add step takes no pair", 5, 5, 1, {0, 8}, {1, 8}, false}),
    [](const ::testing::TestParamInfo<PairCase>& info) {
        // "lesson 1 takes 7 and 3" -> Lesson1Takes7And3
        std::string name;
        bool upper = true;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
                upper = true;
                continue;
            }
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        }
        return name;
    });

TEST_F(GuideCheckerBoardTest, WithTheLinkRuleNoneNoPairIsTakenNorShown)
{
    LoadLesson(0, 0);
    board->GuideHint();
    ASSERT_EQ(ShownPair().size(), 2u);
    board->SetMergeType(LinkType::None, MergeType::Freedom);
    EXPECT_TRUE(ShownPair().empty()) << "the hand must not point at a pair the board refuses";
    EXPECT_FALSE(board->IsGuideHandPlaying());

    TapPair({0, 0}, {0, 1});
    EXPECT_FALSE(Cleared(0, 0));
    EXPECT_TRUE(scores.empty());
    board->GuideHint();
    EXPECT_TRUE(ShownPair().empty());
    EXPECT_FALSE(board->CheckCanUseHint());
}

TEST_F(GuideCheckerBoardTest, LessonFivePairsLeftReadOneThenNoneOnceTheNinesAreCleared)
{
    LoadLesson(5, 0);
    EXPECT_EQ(Record().GetCanHintNum(), 1);
    board->GuideHint();
    EXPECT_EQ(ShownPair(), (std::vector<CellPos>{{0, 8}, {1, 8}}));
    TapPair({0, 8}, {1, 8});
    EXPECT_EQ(Record().GetCanHintNum(), 0);
    EXPECT_FALSE(board->CheckCanUseHint());
    EXPECT_TRUE(board->CheckCanUseAdd());
}

// ---- The hand ------------------------------------------------------------------------------

TEST_F(GuideCheckerBoardTest, GuideHintShowsTheFirstPairInReadingOrderAndTheHandPressesEachCellInTurn)
{
    LoadLesson(0, 0);
    board->GuideHint();
    ASSERT_EQ(ShownPair(), (std::vector<CellPos>{{0, 0}, {0, 1}}));
    EXPECT_TRUE(board->IsGuideHandPlaying());
    EXPECT_EQ(View(0, 0)->m_BgImage->sprite, View(0, 0)->m_HintSprite);

    RunFrames(Frames(0.5f));
    EXPECT_EQ(HandAlpha(), 0.0f) << "the hand waits a second first";
    RunFrames(Frames(0.8f)); // 1.3 s: shown on the first cell and pressing
    EXPECT_FLOAT_EQ(HandAlpha(), 1.0f);
    EXPECT_TRUE(HandOn({0, 0}));
    EXPECT_LT(HandScale(), 1.0f);
    EXPECT_GT(HandScale(), Board::HandPressScale);
    RunFrames(Frames(0.4f)); // 1.7 s: pressed, fading out
    EXPECT_NEAR(HandScale(), Board::HandPressScale, 1e-4f);
    EXPECT_GT(HandAlpha(), 0.0f);
    EXPECT_LT(HandAlpha(), 1.0f);
    RunFrames(Frames(0.3f)); // 2.0 s: hidden on the second cell
    EXPECT_EQ(HandAlpha(), 0.0f);
    EXPECT_TRUE(HandOn({0, 1}));
    EXPECT_FLOAT_EQ(HandScale(), 1.0f);
    RunFrames(Frames(0.4f)); // 2.4 s: shown on the second cell
    EXPECT_FLOAT_EQ(HandAlpha(), 1.0f);
    EXPECT_TRUE(HandOn({0, 1}));
    RunFrames(Frames(1.3f)); // 3.7 s: the round is over, the next waits
    EXPECT_EQ(HandAlpha(), 0.0f);
    RunFrames(Frames(1.2f)); // 4.9 s: the next round is on the first cell again
    EXPECT_FLOAT_EQ(HandAlpha(), 1.0f);
    EXPECT_TRUE(HandOn({0, 0}));
    EXPECT_TRUE(board->IsGuideHandPlaying());
}

TEST_F(GuideCheckerBoardTest, ClearingTheShownPairStopsTheHandAndTheNextHintShowsTheNextPair)
{
    LoadLesson(0, 0);
    board->GuideHint();
    RunFrames(Frames(1.3f));
    ASSERT_GT(HandAlpha(), 0.0f);
    board->GuideHint();
    EXPECT_EQ(ShownPair(), (std::vector<CellPos>{{0, 0}, {0, 1}})) << "a shown pair stays";

    TapPair({0, 0}, {0, 1});
    EXPECT_TRUE(ShownPair().empty());
    EXPECT_FALSE(board->IsGuideHandPlaying());
    EXPECT_EQ(HandAlpha(), 0.0f);
    EXPECT_EQ(View(0, 0)->m_BgImage->sprite, View(0, 0)->m_CommonSprite);

    board->GuideHint();
    EXPECT_EQ(ShownPair(), (std::vector<CellPos>{{0, 3}, {0, 4}}));
    EXPECT_TRUE(board->IsGuideHandPlaying());
}

TEST_F(GuideCheckerBoardTest, TheFoundHintEventStopsTheHand)
{
    LoadLesson(0, 0);
    board->GuideHint();
    RunFrames(Frames(1.3f));
    EventManager::Instance().TriggerEvent(EventNames::GameFindHintCellItem);
    EXPECT_FALSE(board->IsGuideHandPlaying());
    EXPECT_EQ(HandAlpha(), 0.0f);
    RunFrames(Frames(4.0f));
    EXPECT_EQ(HandAlpha(), 0.0f);
}

// ---- Rows ----------------------------------------------------------------------------------

TEST_F(GuideCheckerBoardTest, EveryLessonShowsItsRowsFromTheTopAndEmptyRowsBelowUpToFour)
{
    for (int lesson = 0; lesson < static_cast<int>(levels.size()); ++lesson) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        LoadLesson(lesson);
        const int rows = static_cast<int>(Record().m_LineList.size());
        EXPECT_EQ(board->m_UseLastLineIndex, rows - 1);
        EXPECT_EQ(board->ShownRowCount(), Board::DefaultShowRowNum);
        ASSERT_EQ(static_cast<int>(board->m_AllLineList.size()), std::max(rows, Board::DefaultShowRowNum));
        for (int i = 0; i < static_cast<int>(board->m_AllLineList.size()); ++i) {
            const LineItem* view = board->m_AllLineList[static_cast<std::size_t>(i)];
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->m_ShowIndex, i);
            EXPECT_FLOAT_EQ(view->m_Rect->anchoredPosition().y, RowY(i));
            EXPECT_EQ(view->m_LineData, i < rows ? &Record().m_LineList[static_cast<std::size_t>(i)] : nullptr);
        }
        // The views of the lesson before were taken back, so no lesson needs more than four.
        EXPECT_EQ(board->m_AllLineList.size() + board->m_LineItemPool.size(), 4u);
    }
}

TEST_F(GuideCheckerBoardTest, LoadingALessonForgetsTheSelectionTheShownPairAndTheHand)
{
    LoadLesson(0, 0);
    Tap(1, 1);
    board->GuideHint();
    ASSERT_NE(board->m_FirstCell, nullptr);
    LoadLesson(1, 0);
    EXPECT_EQ(board->m_FirstCell, nullptr);
    EXPECT_TRUE(ShownPair().empty());
    EXPECT_FALSE(board->IsGuideHandPlaying());
    for (int y = 0; y < LineData::CellCount; ++y) {
        EXPECT_FALSE(View(1, y)->m_CheckedObj->activeSelf());
        EXPECT_EQ(View(0, y)->m_BgImage->sprite, View(0, y)->m_CommonSprite);
    }
}

TEST_F(GuideCheckerBoardTest, ClearingARowTakesItsViewOffAndAnEmptyRowSlidesInBelow)
{
    LoadBoard({{1, 1, 2, 2, 3, 3, 4, 4, 5}, {5, 6, 6, 7, 7, 8, 8, 9, 9}});
    for (int y = 0; y < 8; y += 2)
        TapPair({0, y}, {0, y + 1});
    EXPECT_EQ(PlayCount(Board::LineMatchSound), 0);
    LineItem* rowView = board->GetLineItem(0);
    ASSERT_NE(rowView, nullptr);

    // The 5 ending row 0 with the 5 starting row 1 clears the last number of row 0.
    Tap(0, 8);
    PointerInput::Down(At(1, 0));
    RunFrames(1);
    EXPECT_EQ(board->m_UseLineIndexList, (std::vector<int>{1}));
    EXPECT_EQ(board->GetLineItem(0), nullptr);
    EXPECT_EQ(PlayCount(Board::LineMatchSound), 1);
    ASSERT_EQ(scores.size(), 5u);
    EXPECT_EQ(scores.back().points, 16 + 5 * 16) << "the pair's points with the bonus of the cleared row";
    // Entries 2 and 3 are the empty rows of the lesson, entry 4 the new one.
    ASSERT_EQ(board->m_AllLineList.size(), 5u);
    LineItem* fresh = board->m_AllLineList[4];
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->m_LineData, nullptr);
    EXPECT_LT(fresh->m_Rect->anchoredPosition().y, RowY(3)) << "it starts below the shown rows";
    EXPECT_LT(board->GetLineItem(1)->m_Rect->anchoredPosition().y, RowY(0)) << "row 1 has yet to move up";
    PointerInput::Up(At(1, 0));
    RunFrames(Frames(0.7f));

    EXPECT_EQ(board->ShownRowCount(), Board::DefaultShowRowNum);
    for (int entry : {1, 2, 3, 4}) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        const LineItem* view = board->m_AllLineList[static_cast<std::size_t>(entry)];
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_ShowIndex, entry - 1);
        EXPECT_FLOAT_EQ(view->m_Rect->anchoredPosition().y, RowY(entry - 1));
    }
    EXPECT_FALSE(rowView->gameObject()->activeSelf()) << "the cleared row's view is back in the pool";
    // The hint and the hand find the cells of row 1 at their new places.
    board->GuideHint();
    EXPECT_EQ(ShownPair(), (std::vector<CellPos>{{1, 1}, {1, 2}}));
    RunFrames(Frames(1.3f));
    EXPECT_TRUE(HandOn({1, 1}));
}

TEST_F(GuideCheckerBoardTest, APairThatClearsTwoRowsBringsTwoEmptyRowsInFromPlacesFourAndFive)
{
    LoadBoard({{1, 1, 2, 2, 3, 3, 4, 4, 5}, {6, 6, 7, 7, 8, 8, 9, 9, 5}});
    for (int x : {0, 1})
        for (int y = 0; y < 8; y += 2)
            TapPair({x, y}, {x, y + 1});
    ASSERT_EQ(PlayCount(Board::LineMatchSound), 0);
    TapPair({0, 8}, {1, 8});
    EXPECT_TRUE(Record().CheckGameComplete());
    EXPECT_TRUE(board->m_UseLineIndexList.empty());
    EXPECT_EQ(PlayCount(Board::LineMatchSound), 1);
    EXPECT_EQ(scores.back().points, 16 + 5 * 16 + 5 * 16);
    ASSERT_EQ(board->m_AllLineList.size(), 6u);
    EXPECT_EQ(board->m_AllLineList[0], nullptr);
    EXPECT_EQ(board->m_AllLineList[1], nullptr);
    RunFrames(Frames(0.7f));
    for (int entry = 2; entry < 6; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        const LineItem* view = board->m_AllLineList[static_cast<std::size_t>(entry)];
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_LineData, nullptr);
        EXPECT_FLOAT_EQ(view->m_Rect->anchoredPosition().y, RowY(entry - 2));
    }
}

TEST_F(GuideCheckerBoardTest, RowsWithEmptyCellsStayOnTheBoardWhenTheirNumbersAreCleared)
{
    // The last lesson's rows both hold empty cells: they never count as cleared.
    LoadLesson(6);
    for (int pair = 0; pair < 5; ++pair)
        ClearShownPair();
    EXPECT_TRUE(Record().CheckGameComplete());
    EXPECT_EQ(board->m_UseLineIndexList, (std::vector<int>{0, 1}));
    EXPECT_EQ(PlayCount(Board::LineMatchSound), 0);
    ASSERT_NE(View(1, 1), nullptr);
    EXPECT_EQ(View(1, 1)->m_Text->text(), "3") << "a cleared number stays readable";
    board->GuideHint();
    EXPECT_TRUE(ShownPair().empty());
}

// ---- Add and Swap --------------------------------------------------------------------------

TEST_F(GuideCheckerBoardTest, AddWritesTheNumbersIntoTheEmptyRowsWithTheAddAnimation)
{
    LoadLesson(5, 0);
    TapPair({0, 8}, {1, 8});
    UseRules(5, 1);
    ASSERT_TRUE(board->AddCell());

    EXPECT_EQ(board->m_UseLastLineIndex, 3);
    EXPECT_EQ(board->m_UseLineIndexList, (std::vector<int>{0, 1, 2, 3}));
    const std::vector<int> written = {3, 2, 3, 4, 5, 6, 7, 6, 2, 3, 4, 5, 6, 7, 8, 5};
    for (std::size_t k = 0; k < written.size(); ++k) {
        const int x = 2 + static_cast<int>(k) / 9;
        const int y = static_cast<int>(k) % 9;
        SCOPED_TRACE("cell " + std::to_string(x) + "-" + std::to_string(y));
        ASSERT_EQ(View(x, y)->cellData(), Cell(x, y));
        EXPECT_EQ(Cell(x, y)->m_Value, written[k]);
        EXPECT_LT(View(x, y)->m_Text->color.a, 0.5f) << "the new number fades in";
    }
    EXPECT_EQ(View(3, 7)->cellData(), Cell(3, 7));
    EXPECT_FALSE(Cell(3, 7)->HasValue());
    RunFrames(Frames(0.6f));
    EXPECT_FLOAT_EQ(View(2, 0)->m_Text->color.a, 1.0f);
    EXPECT_EQ(board->ShownRowCount(), 4);
    EXPECT_EQ(PlayerPrefsUtil::GetInt(BoardBase::ShowAddInterstitialKey), 0) << "a tutorial Add is no Add of the player's";
}

TEST_F(GuideCheckerBoardTest, SwapShowsTheSuggestedPairAndTheTwoNumbersTradePlaces)
{
    Listen(EventNames::GameSwapCellItemDone);
    LoadLesson(6);
    board->UseSwap();
    const std::vector<CellData*> suggestion = Record().GetGuideSwapCellList();
    ASSERT_EQ(suggestion.size(), 2u);
    EXPECT_EQ(ShownPair(), (std::vector<CellPos>{suggestion[0]->m_Pos, suggestion[1]->m_Pos}));
    EXPECT_EQ(ShownPair(), (std::vector<CellPos>{{0, 2}, {1, 3}}));
    EXPECT_TRUE(board->IsGuideHandPlaying());

    TapPair({0, 2}, {1, 3});
    EXPECT_EQ(Cell(0, 2)->m_Value, 1);
    EXPECT_EQ(Cell(1, 3)->m_Value, 5);
    EXPECT_TRUE(ShownPair().empty());
    EXPECT_FALSE(board->IsGuideHandPlaying());
    // The 1 now in (0, 2) comes from one row down and one column right, and the 5 the other way.
    const CellItem* upper = View(0, 2);
    const CellItem* lower = View(1, 3);
    EXPECT_GT(upper->m_TextRect->anchoredPosition().x, upper->m_TextStartPos.x + 50.0f);
    EXPECT_LT(upper->m_TextRect->anchoredPosition().y, upper->m_TextStartPos.y - 50.0f);
    EXPECT_LT(lower->m_TextRect->anchoredPosition().x, lower->m_TextStartPos.x - 50.0f);
    EXPECT_GT(lower->m_TextRect->anchoredPosition().y, lower->m_TextStartPos.y + 50.0f);
    EXPECT_EQ(heard[EventNames::GameSwapCellItemDone], 0);

    RunFrames(Frames(0.7f));
    EXPECT_EQ(heard[EventNames::GameSwapCellItemDone], 1);
    EXPECT_FALSE(board->m_IsUseSwap);
    EXPECT_EQ(upper->m_TextRect->anchoredPosition().x, upper->m_TextStartPos.x);
    EXPECT_EQ(lower->m_TextRect->anchoredPosition().y, lower->m_TextStartPos.y);
}

TEST_F(GuideCheckerBoardTest, UndoOfAnAddLeavesNoViewOnTheRowsTheRecordDropped)
{
    LoadLesson(5, 0);
    TapPair({0, 8}, {1, 8});
    board->AddCell();
    RunFrames(Frames(0.6f));
    board->Undo(Record().Undo());
    RunFrames(1);
    EXPECT_EQ(Record().m_LineList.size(), 2u);
    EXPECT_EQ(board->m_UseLineIndexList, (std::vector<int>{0, 1}));
    EXPECT_EQ(board->m_UseLastLineIndex, 1);
    for (std::size_t i = 2; i < board->m_AllLineList.size(); ++i) {
        const LineItem* view = board->m_AllLineList[i];
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_LineData, nullptr);
        for (const CellItem* cell : view->m_List)
            EXPECT_EQ(cell->cellData(), nullptr);
    }
}

TEST_F(GuideCheckerBoardTest, SixRowsOnScreenForTheFirstGame)
{
    board->InitUI(6);
    EXPECT_GE(board->m_LineItemPool.size(), 6u);
    LoadLesson(0);
    EXPECT_EQ(board->ShownRowCount(), 6);
    EXPECT_EQ(board->m_AllLineList.size(), 6u);
    EXPECT_FLOAT_EQ(board->m_ShowRect->sizeDelta().y, 6 * BoardBase::RowPitch + LineItem::m_LineSpacing);
    EXPECT_EQ(board->m_AllLineList[5]->m_ShowIndex, 5);
}

// ---- As the player sees it ------------------------------------------------------------------

class GuideCheckerBoardScreenshotTest : public GuideCheckerBoardTest {
protected:
    void SetUp() override
    {
        GuideCheckerBoardTest::SetUp();
        m_Screen.emplace();
        ASSERT_TRUE(m_Screen->IsOpen());
    }
    void TearDown() override
    {
        GuideCheckerBoardTest::TearDown();
        m_Screen.reset();
    }

    // Near-white pixels in the box below and around a cell's centre, where the hand's finger
    // and palm fall.
    int WhiteAround(const Bitmap& frame, Vector2 centre) const
    {
        int count = 0;
        for (int dy = -10; dy <= 50; ++dy)
            for (int dx = -30; dx <= 30; ++dx) {
                const Color c = frame.Get(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
                count += c.r > 0.92f && c.g > 0.92f && c.b > 0.92f ? 1 : 0;
            }
        return count;
    }

    std::optional<boardtest::OffscreenScreen> m_Screen;
};

TEST_F(GuideCheckerBoardScreenshotTest, TheHandPointsAtTheFirstCellOfTheShownPair)
{
    LoadLesson(0, 0);
    board->GuideHint();
    RunFrames(Frames(0.5f));
    const int before = WhiteAround(m_Screen->Frame(), At(0, 0));
    RunFrames(Frames(0.8f));
    m_Screen->Save("guide_board_hand.png");
    const Bitmap frame = m_Screen->Frame();
    EXPECT_GT(WhiteAround(frame, At(0, 0)), before + 300) << "the white hand covers the first cell";
    EXPECT_LT(WhiteAround(frame, At(1, 4)), 50) << "and nothing white lies elsewhere on the board";
    // The hint tile of the second cell stays in sight beside the hand.
    const Color tile = frame.Get(static_cast<int>(At(0, 1).x) + 20, static_cast<int>(At(0, 1).y) - 20);
    EXPECT_LT(boardtest::ColorDistance(tile, Theme::Cell::HintTile), 0.6f);
}

} // namespace
} // namespace pairwell::guidetest
