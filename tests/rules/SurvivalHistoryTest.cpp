/*
 * Checks the rules of the survival board, a well of 11 rows by 9 columns in which row 0 is the
 * bottom and numbers fall when cells below them are cleared. Most tests lay out a board with
 * FillWell, bottom row first, make one move and compare the rows as text, then undo the move and
 * expect the old rows back. Others repeat a random move over many seeds and check limits that must
 * hold for each result.
 */
#include "rules/SurvivalHistory.h"

#include "RulesTestSupport.h"
#include "shell/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace pairwell {
namespace {

using rulestest::CountNumbers;
using rulestest::FillWell;
using rulestest::WellRows;

// Every column's numbers stand on row 0 without gaps.
bool ColumnsRestOnTheBottom(SurvivalHistory& history)
{
    for (int y = 0; y < LineData::CellCount; ++y) {
        // Once an empty cell is seen going up, a number above it is floating. Numbers on rows 0
        // and 2 with row 1 empty return false, while a wholly empty column passes.
        bool gap = false;
        for (int x = 0; x < SurvivalHistory::LineCount; ++x) {
            const bool has = history.CellAt({x, y})->HasValue();
            if (has && gap)
                return false;
            gap = gap || !has;
        }
    }
    return true;
}

class SurvivalHistoryTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture, history included, before it calls SetUp, so this seed only
    // affects later draws. A test that needs a seeded first board must build its own game after
    // Random::Seed, as HintPairsAreLinkedPairs does.
    void SetUp() override { Random::Seed(77); }
    CellData* At(int x, int y) { return history.CellAt({x, y}); }
    SurvivalHistory history;
};

TEST_F(SurvivalHistoryTest, NewGameFillsSevenRowsOfElevenAndHasNoMoves)
{
    EXPECT_EQ(history.m_LineList.size(), 11u);
    EXPECT_EQ(history.m_ShowIndexList.size(), 11u);
    // Seven full rows of nine give 63 numbers, and the four rows above them exist but are empty.
    EXPECT_EQ(CountNumbers(history), 63);
    for (int x = 0; x < 11; ++x)
        EXPECT_EQ(history.m_LineList[x].HasAnyValue(), x < 7) << "row " << x;
    EXPECT_FALSE(history.CheckCanUndo());
    EXPECT_FALSE(history.IsFailure());
    EXPECT_FALSE(history.CheckGameComplete());
}

struct SurvivalLinkCase {
    const char* name;
    std::vector<std::string> well;
    CellPos a;
    CellPos b;
    bool linked;
};

class SurvivalLinkTest : public SurvivalHistoryTest, public ::testing::WithParamInterface<SurvivalLinkCase> {};

TEST_P(SurvivalLinkTest, FollowsTheWellsLinkRule)
{
    const auto& c = GetParam();
    FillWell(history, c.well);
    // The link must not depend on which cell is picked first, so both orders are asked.
    EXPECT_EQ(history.CheckIsNear(At(c.a.x, c.a.y), At(c.b.x, c.b.y)), c.linked);
    EXPECT_EQ(history.CheckIsNear(At(c.b.x, c.b.y), At(c.a.x, c.a.y)), c.linked);
}

// Reading order runs from the top row down, left to right in each row. That is why the last number
// of row 3 links to the first of row 2, but the first of row 3 does not link to the last of row 2.
// The first and last numbers of the whole well link as well. Only position counts here: the linked
// cells (3,1) and (2,0) hold 2 and 1, which would not match.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SurvivalLinkTest,
    ::testing::Values(
        SurvivalLinkCase{"AboveOneAnother", {"123456789", "987654321", "111111111"}, {0, 4}, {1, 4}, true},
        SurvivalLinkCase{"RowWithEmptyCellsBetween", {"123456789", "9...4...."}, {1, 0}, {1, 4}, true},
        SurvivalLinkCase{"ColumnWithANumberBetween", {"123456789", "987654321", "111111111"}, {0, 4}, {2, 4}, false},
        SurvivalLinkCase{"EndOfRowThreeAndStartOfRowTwo", {"123456789", "987654321", "1234567..", "12......."}, {3, 1}, {2, 0}, true},
        SurvivalLinkCase{"StartOfRowThreeAndEndOfRowTwo", {"123456789", "987654321", "1234567..", "12......."}, {3, 0}, {2, 6}, false},
        SurvivalLinkCase{"FirstAndLastInRowZero", {"1.3.5.7.."}, {0, 0}, {0, 6}, true},
        SurvivalLinkCase{"FirstAndLastAcrossTheWell", {"123456789", "987654321", "1234....."}, {2, 0}, {0, 8}, true},
        SurvivalLinkCase{"NotFirstBelowAFilledRow", {"123456789", "987654321", "1234....."}, {1, 0}, {0, 8}, false},
        SurvivalLinkCase{"Diagonal", {"123456789", "987654321"}, {0, 0}, {1, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurvivalHistoryTest, FirstAndLastOfOneColumnPairAndTheMiddleDrops)
{
    // The 6 stands between the two 4s, so they link only as the first and last numbers of the
    // well. Once they are gone, the 6 falls from row 1 to row 0.
    FillWell(history, {"4........", "6........", "4........"});
    ASSERT_TRUE(history.CheckIsNear(At(2, 0), At(0, 0)));
    EXPECT_EQ(history.FindCellPair(At(2, 0), At(0, 0)), 16);
    EXPECT_EQ(WellRows(history)[0], "6........");
    EXPECT_EQ(CountNumbers(history), 1);
    history.Undo();
    EXPECT_EQ(WellRows(history)[0], "4........");
    EXPECT_EQ(WellRows(history)[1], "6........");
    EXPECT_EQ(WellRows(history)[2], "4........");
}

TEST_F(SurvivalHistoryTest, PairAboveOneAnotherDropsTheColumnByTwoAndUndoRaisesIt)
{
    // Column 4 reads 1, 2, 1, 7, 8, 9 from the bottom. Clearing rows 2 and 3 brings 8 and 9 down
    // to those rows and leaves rows 4 and 5 empty. The values 1 and 7 do not match, so
    // FindCellPair clears what it is handed and leaves that check to its caller.
    FillWell(history, {"111111111", "222222222", "333313333", "444474444", "555585555", "666696666"});
    const auto before = WellRows(history);
    const int score = history.m_Score;
    EXPECT_EQ(history.FindCellPair(At(2, 4), At(3, 4)), SurvivalHistory::PairAddScore);
    EXPECT_EQ(history.m_Score, score + 16);
    EXPECT_EQ(At(2, 4)->m_Value, 8);
    EXPECT_EQ(At(3, 4)->m_Value, 9);
    EXPECT_FALSE(At(4, 4)->HasValue());
    EXPECT_FALSE(At(5, 4)->HasValue());
    EXPECT_TRUE(ColumnsRestOnTheBottom(history));
    const Step& step = history.m_StepList.back();
    // The step keeps the positions and values from before the fall, which is what Undo needs to
    // put the cells back.
    EXPECT_EQ(step.ToString(), "FindPair:2-4-1-0,3-4-7-0:16");
    history.Undo();
    EXPECT_EQ(WellRows(history), before);
    // Undo gives back the cells but does not take away the points.
    EXPECT_EQ(history.m_Score, score + 16);
}

TEST_F(SurvivalHistoryTest, PairInOneRowDropsBothColumns)
{
    FillWell(history, {"123456789", "9...1....", "5...2...."});
    const auto before = WellRows(history);
    history.FindCellPair(At(1, 0), At(1, 4));
    EXPECT_EQ(WellRows(history)[1], "5...2....");
    EXPECT_EQ(WellRows(history)[2], ".........");
    history.Undo();
    EXPECT_EQ(WellRows(history), before);
}

// One board size and what AddCell makes of it. The copy fits when twice the count is at most 99:
// 49 gives 98 and fits, while 50 would need 100, so it returns false and stops at 99. Such a
// partial add still leaves a step to undo; only a well that was already full leaves none.
struct AddCase {
    int numbers;
    bool fits;
    int after;
    bool step;
};

class SurvivalAddTest : public SurvivalHistoryTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(SurvivalAddTest, PilesACopyOfEveryNumberOnTop)
{
    const auto& c = GetParam();
    std::vector<std::string> rows;
    // Builds rows of nine from the bottom, with dots after the last number. For 40 numbers that is
    // four full rows and then 1234 with five dots.
    for (int i = 0; i < c.numbers; i += 9) {
        std::string row;
        for (int k = 0; k < 9; ++k)
            row += i + k < c.numbers ? static_cast<char>('1' + (i + k) % 9) : '.';
        rows.push_back(row);
    }
    FillWell(history, rows);
    const auto before = WellRows(history);
    EXPECT_EQ(history.AddCell(), c.fits);
    EXPECT_EQ(CountNumbers(history), c.after);
    EXPECT_EQ(history.CheckCanUndo(), c.step);
    EXPECT_TRUE(ColumnsRestOnTheBottom(history));
    // Failure means that all 99 cells hold a number, even when the add that filled them was only
    // partial.
    EXPECT_EQ(history.IsFailure(), c.after == 99);
    if (c.step) {
        history.Undo();
        EXPECT_EQ(WellRows(history), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, SurvivalAddTest,
                         ::testing::Values(AddCase{40, true, 80, true}, AddCase{60, false, 99, true}, AddCase{99, false, 99, false},
                                           AddCase{49, true, 98, true}, AddCase{50, false, 99, true}));

TEST_F(SurvivalHistoryTest, AddedCopyLandsOnTopInCollectedOrder)
{
    // The copies 1 to 7 are taken from row 0 first and then row 1. Copies 1 to 4 fill the free end
    // of row 0, and 5, 6 and 7 land beside the 67 in row 1.
    FillWell(history, {"12345....", "67......."});
    EXPECT_TRUE(history.AddCell());
    EXPECT_EQ(WellRows(history)[0], "123451234");
    EXPECT_EQ(WellRows(history)[1], "67567....");
    EXPECT_EQ(WellRows(history)[2], ".........");
}

TEST_F(SurvivalHistoryTest, ShufflePacksTheWellAndUndoRestoresIt)
{
    FillWell(history, {"123456789", "987654321", "1234567.9", "12.4.....", "1........"});
    ASSERT_EQ(CountNumbers(history), 30);
    const auto before = WellRows(history);
    const std::string text = history.ToString();
    history.ShuffleLayout();
    const auto rows = WellRows(history);
    // The 30 numbers pack into three full rows plus three cells at the left of row 3, leaving rows
    // 4 to 10 empty.
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(rows[x].find('.'), std::string::npos) << "row " << x;
    EXPECT_EQ(rows[3].substr(3), "......");
    EXPECT_EQ(rows[3].substr(0, 3).find('.'), std::string::npos);
    for (int x = 4; x < 11; ++x)
        EXPECT_EQ(rows[x], ".........");
    EXPECT_EQ(CountNumbers(history), 30);
    history.Undo();
    EXPECT_EQ(WellRows(history), before);
    EXPECT_EQ(history.ToString(), text);
}

TEST_F(SurvivalHistoryTest, FullWellIsAFailureAndReviveEmptiesBetweenSixteenAndTwentyFour)
{
    std::set<int> removedCounts;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        FillWell(history, std::vector<std::string>(11, "123456789"));
        // This step makes an undo possible before the revive, so the later CheckCanUndo shows that
        // the revive drops the earlier steps.
        history.m_StepList.emplace_back(StepType::AddCell, std::vector<CellData>{}, 0);
        ASSERT_TRUE(history.IsFailure());
        const auto removed = history.SurvivalRevive();
        const int gone = 99 - CountNumbers(history);
        EXPECT_GE(gone, 16);
        EXPECT_LE(gone, 24);
        removedCounts.insert(gone);
        int noted = 0;
        // The result maps each column to its removed cells, from the lowest row up, and must
        // account for exactly the numbers that are gone.
        for (const auto& [column, positions] : removed) {
            noted += static_cast<int>(positions.size());
            for (std::size_t i = 0; i < positions.size(); ++i) {
                EXPECT_EQ(positions[i].y, column);
                if (i > 0) {
                    EXPECT_LT(positions[i - 1].x, positions[i].x);
                }
            }
        }
        EXPECT_EQ(noted, gone);
        EXPECT_FALSE(history.CheckCanUndo());
        EXPECT_FALSE(history.IsFailure());
        EXPECT_TRUE(ColumnsRestOnTheBottom(history));
    }
    // More than three different counts over 40 seeds show that the number removed is really drawn
    // and not fixed.
    EXPECT_GT(removedCounts.size(), 3u);
}

TEST_F(SurvivalHistoryTest, ReviveKeepsTheOrderOfEachColumn)
{
    Random::Seed(5);
    std::vector<std::string> rows;
    // Each row holds a single digit, so a value tells which row it came from; only rows 9 and 10
    // repeat the digits 1 and 2.
    for (int x = 0; x < 11; ++x)
        rows.push_back(std::string(9, static_cast<char>('1' + x % 9)));
    FillWell(history, rows);
    const auto removed = history.SurvivalRevive();
    for (int y = 0; y < 9; ++y) {
        std::vector<int> expected;
        for (int x = 0; x < 11; ++x) {
            // A column that lost nothing may have no entry, and at() would throw for it. The
            // conditional makes a temporary vector, which the const reference keeps alive.
            const auto& column = removed.count(y) ? removed.at(y) : std::vector<CellPos>{};
            if (std::find(column.begin(), column.end(), CellPos{x, y}) == column.end())
                expected.push_back(1 + x % 9);
        }
        std::vector<int> actual;
        for (int x = 0; x < 11 && At(x, y)->HasValue(); ++x)
            actual.push_back(At(x, y)->m_Value);
        EXPECT_EQ(actual, expected) << "column " << y;
    }
}

TEST_F(SurvivalHistoryTest, HintFindsNeighboursReadingOrderAndTheWrap)
{
    FillWell(history, {"12345678.", "9........"});
    CellData* partner = nullptr;
    // 9 above 1 sums to 10; the last cell 8 and the first cell 9 do not pair.
    ASSERT_TRUE(history.CheckCellDataPair(At(1, 0), partner));
    EXPECT_EQ(partner->m_Pos, (CellPos{0, 0}));
    EXPECT_FALSE(history.CheckCellDataPair(At(0, 3), partner));
    EXPECT_FALSE(history.CheckCellDataPair(At(0, 7), partner));
    // The first search set partner to a cell, so null here shows that a failed search clears it.
    EXPECT_EQ(partner, nullptr);
    FillWell(history, {"2.......8"});
    ASSERT_TRUE(history.CheckCellDataPair(At(0, 0), partner));
    EXPECT_EQ(partner->m_Pos, (CellPos{0, 8}));
    // The two cells are neighbours in the row and also first and last of the well, yet the partner
    // counts once.
    EXPECT_EQ(history.CheckCellDataPairNum(At(0, 0)), 1);
    FillWell(history, {"5........", "5........"});
    EXPECT_EQ(history.CheckCellDataPairNum(At(0, 0)), 1);
    // 4 and 6 sum to 10 but have the 5 between them, and no linked cells match, so there is no
    // hint.
    FillWell(history, {"123", "456"});
    EXPECT_EQ(history.GetCanHintNum(), 0);
    CellData* first = nullptr;
    EXPECT_FALSE(history.TryFindCellPair(first, partner));
}

TEST_F(SurvivalHistoryTest, HintPairsAreLinkedPairs)
{
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random::Seed(seed);
        SurvivalHistory game;
        CellData* first = nullptr;
        CellData* second = nullptr;
        for (CellData* cell : game.GetRandomUseCellList()) {
            CellData* partner = nullptr;
            if (game.CheckCellDataPair(cell, partner)) {
                EXPECT_TRUE(game.CheckIsNear(cell, partner));
            }
        }
        if (game.TryFindCellPair(first, second)) {
            EXPECT_TRUE(first->CheckCanMerge(second));
        }
    }
}

TEST_F(SurvivalHistoryTest, CompleteExactlyWhenRowZeroIsEmpty)
{
    FillWell(history, {"55......."});
    EXPECT_FALSE(history.CheckGameComplete());
    // Numbers rest on the bottom, so an empty row 0 means that the whole well is empty.
    history.FindCellPair(At(0, 0), At(0, 1));
    EXPECT_TRUE(history.CheckGameComplete());
}

TEST_F(SurvivalHistoryTest, SavedTextNeedsExactlyElevenRows)
{
    const std::string text = history.ToString();
    SurvivalHistory reread{std::string_view(text)};
    ASSERT_TRUE(reread.IsReadable());
    EXPECT_EQ(reread.ToString(), text);
    // Rows are separated by semicolons and numbered from 0, so row 11 is a twelfth one. The text
    // below is cut before row 10 and keeps ten.
    const std::string twelve = text.substr(0, text.find("||")) + ";11:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,"
                               "4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,8-1-0-None||0|0";
    rulestest::LogCapture log;
    EXPECT_FALSE(SurvivalHistory{std::string_view(twelve)}.IsReadable());
    const std::string ten = text.substr(0, text.find(";10:")) + "||0|0";
    EXPECT_FALSE(SurvivalHistory{std::string_view(ten)}.IsReadable());
}

} // namespace
} // namespace pairwell
