/*
 * Exercises the record of a number-pairing puzzle: points, links between cells, hints, added
 * numbers, shuffles, swaps, undo and the saved text. Boards come from the standard opening, from
 * short digit strings or from saved text. Where a test clears cells of a finished record by hand,
 * it writes the record to text and reads it back, so that the open-cell list and the shown rows
 * are built from the changed cells. After an action the open-cell list is compared with a fresh
 * scan of the rows. The fixture seeds the shared random generator and drops the pass provider,
 * which keeps the tests independent of their order.
 */
#include "rules/History.h"

#include "RulesTestSupport.h"
#include "rules/PassQuery.h"
#include "shell/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace pairwell {
namespace {

using rulestest::LogCapture;
using rulestest::Rows;

// Bars separate score, used time, rows, steps and two counters. A row is its index, a colon and
// nine cells written as column-value-cleared-marker, so 0-1-1-None is a cleared 1 in column 0. The
// step lists row-column-value-cleared for both cells of the pair and ends with the points it
// earned, 16.
constexpr const char* kSavedAfterFirstPair =
    "16|12|0:0-1-1-None,1-2-0-None,2-3-0-None,3-4-0-None,4-5-0-None,5-6-0-None,6-7-0-None,7-8-0-None,8-9-0-None;"
    "1:0-1-1-None,1-1-0-None,2-1-0-None,3-2-0-None,4-1-0-None,5-3-0-None,6-1-0-None,7-4-0-None,8-1-0-None;"
    "2:0-5-0-None,1-1-0-None,2-6-0-None,3-1-0-None,4-7-0-None,5-1-0-None,6-8-0-None,7-1-0-None,8-9-0-None"
    "|FindPair:0-0-1-1,1-0-1-1:16|0|0";

// In a CellPos x is the row and y the column. The pointer leads into the record itself, so a
// change made through it changes the board.
CellData* At(HistoryBase& history, int x, int y)
{
    return history.CellAt({x, y});
}

// The open cells of the record in reading order, as the engine must keep them.
std::vector<CellData*> OpenCells(History& history)
{
    // Collects addresses and not copies, so comparing the result with m_UseCellDataList checks
    // that the list points at this record's own cells, in the right order, with none missing or
    // listed twice.
    std::vector<CellData*> open;
    for (auto& line : history.m_LineList) {
        for (auto& cell : line.m_CellDataArray) {
            if (cell.IsOpen())
                open.push_back(&cell);
        }
    }
    return open;
}

class HistoryTest : public ::testing::Test {
protected:
    // The generator is shared by the whole process. Tests that loop over seeds replace this seed
    // themselves; the others rely on it to give the same draws on each run.
    void SetUp() override { Random::Seed(20240611); }
    // The provider outlives a single test. Without this reset, the pass switched on by one scoring
    // case would raise the points of the cases that run after it.
    void TearDown() override { PassQuery::SetProvider({}); }
};

// The opening is the digits of 1 to 9 followed by those of 11 to 19: 9 + 2 * 9 = 27 values, which
// fill exactly three rows of nine.
TEST_F(HistoryTest, StandardOpeningHoldsTheDigitsOfOneToNineteen)
{
    EXPECT_EQ(History::NineteenList(),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5, 1, 6, 1, 7, 1, 8, 1, 9}));
    History history(3, false);
    EXPECT_EQ(history.m_LineList.size(), 3u);
    EXPECT_EQ(history.m_ShowIndexList, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(history.m_UseCellDataList.size(), 27u);
    EXPECT_EQ(history.m_UseCellDataList, OpenCells(history));
    EXPECT_FALSE(history.CheckCanUndo());
    EXPECT_FALSE(history.CheckGameComplete());
}

TEST_F(HistoryTest, WritesTheSavedTextOfTheFirstPairToTheCharacter)
{
    History history(3, false);
    EXPECT_EQ(history.FindCellPair(At(history, 0, 0), At(history, 1, 0)), 16);
    // ToSelfString takes the used time as an argument and also stores it in the record, which the
    // next check relies on. ToString, used elsewhere, writes the time already held.
    EXPECT_EQ(history.ToSelfString(12), kSavedAfterFirstPair);
    EXPECT_EQ(history.m_UseTime, 12);
}

TEST_F(HistoryTest, ReadsTheSavedTextOfTheFirstPairBack)
{
    // The braces matter: with round ones, this line would declare a function taking a string_view
    // instead of building a record.
    History history{std::string_view(kSavedAfterFirstPair)};
    ASSERT_TRUE(history.IsReadable());
    EXPECT_EQ(history.m_Score, 16);
    EXPECT_EQ(history.m_UseTime, 12);
    EXPECT_EQ(history.m_HintCount, 0);
    EXPECT_EQ(history.m_PropCount, 0);
    EXPECT_EQ(history.m_UseCellDataList, OpenCells(history));
    EXPECT_EQ(history.m_UseCellDataList.size(), 25u);
    ASSERT_EQ(history.m_StepList.size(), 1u);
    const Step& step = history.m_StepList[0];
    EXPECT_EQ(step.m_StepType, StepType::FindPair);
    EXPECT_EQ(step.m_AddScore, 16);
    ASSERT_EQ(step.m_DataList.size(), 2u);
    EXPECT_EQ(step.m_DataList[1].m_Pos, (CellPos{1, 0}));
    EXPECT_TRUE(step.m_DataList[1].m_IsFind);
    EXPECT_EQ(history.ToString(), kSavedAfterFirstPair);

    // Here Undo has only the step read from the text to work with. It reopens both cells, so the
    // list grows from 25 back to 27 and must again be in reading order, although the two cells
    // come from different rows.
    history.Undo();
    EXPECT_EQ(history.m_UseCellDataList.size(), 27u);
    EXPECT_EQ(history.m_UseCellDataList, OpenCells(history));
    EXPECT_EQ(history.m_Score, 16) << "undo never takes points back";
}

TEST_F(HistoryTest, ReadsShorterTextsWithCountersAtZero)
{
    const std::string full = kSavedAfterFirstPair;
    // Cuts off both trailing counters, leaving score, time, rows and steps. Searching from the end
    // is needed to hit the counters and not an earlier part of the text.
    const std::string fourFields = full.substr(0, full.rfind("|0|0"));
    History history{std::string_view(fourFields)};
    ASSERT_TRUE(history.IsReadable());
    EXPECT_EQ(history.m_HintCount, 0);
    EXPECT_EQ(history.m_PropCount, 0);
    EXPECT_EQ(history.m_StepList.size(), 1u);
    // The view points into a temporary string that lives until this declaration is complete, so
    // the record has to be fully read within its constructor.
    History threeFields{std::string_view(full.substr(0, full.find("|FindPair")))};
    ASSERT_TRUE(threeFields.IsReadable());
    EXPECT_TRUE(threeFields.m_StepList.empty());
    // Writing restores the full form: an empty step field and two zero counters follow the rows,
    // whatever shorter form was read.
    EXPECT_EQ(threeFields.ToString(), full.substr(0, full.find("|FindPair")) + "||0|0");
}

struct PointsCase {
    const char* name;
    int row1;
    int row2;
    bool clearsRow1;
    bool clearsRow2;
    bool pass;
    int expected;
};

// Takes the parameter through WithParamInterface because HistoryTest already derives from
// ::testing::Test. TestWithParam would bring in a second Test base and make its members ambiguous.
class PointsTest : public HistoryTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointsTest, ScoresBasePointsRowBonusesAndThePass)
{
    const auto& c = GetParam();
    // Rows of 1s; a row the pair must clear has every other cell cleared already.
    std::vector<LineData> rows;
    for (int x = 0; x <= std::max(c.row1, c.row2); ++x)
        rows.push_back(rulestest::Row(x, "111111111"));
    // Leaves open only the cell the pair will use, so that pairing it completes the row. When both
    // cells lie in the same row, columns 0 and 1 both stay open; otherwise the first cell of the
    // pair would already be cleared before the move.
    auto prepare = [&](int row, int column, bool clears) {
        if (!clears)
            return;
        for (auto& cell : rows[row].m_CellDataArray)
            cell.SetIsFind(cell.m_Pos.y != column && !(row == c.row1 && row == c.row2 && cell.m_Pos.y <= 1));
    };
    prepare(c.row1, 0, c.clearsRow1);
    prepare(c.row2, 1, c.clearsRow2);
    // The rows are prepared before the record takes them over, so its lists start out right and no
    // detour through the text is needed.
    History history(std::move(rows));
    if (c.pass)
        PassQuery::SetProvider([] { return true; });
    // Starting from 100 shows that the points are added to the score and do not replace it.
    history.m_Score = 100;
    // The pair need not be linked: (3,0) and (7,1) are scored although open rows lie between them.
    // FindCellPair leaves the link rule to CheckIsNear, so a caller has to ask that first.
    EXPECT_EQ(history.FindCellPair(At(history, c.row1, 0), At(history, c.row2, 1)), c.expected);
    EXPECT_EQ(history.m_Score, 100 + c.expected);
    ASSERT_EQ(history.m_StepList.size(), 1u);
    EXPECT_EQ(history.m_StepList[0].m_AddScore, c.expected);
}

// The expected points fit one rule: a cell is worth 8 in rows 2 and 3 and 7 in row 7, and a row
// cleared by the pair adds ten times its cell value. Rows 3 and 7 give 8 + 7 = 15; clearing row 7
// makes it 85; the pass takes half as much again and drops the fraction, 127.5 to 127. Clearing
// rows 2 and 7 gives 15 + 80 + 70 = 165. Deep rows fall to 1 a cell, so row 500 gives 2, or 12
// when cleared.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PointsTest,
    ::testing::Values(PointsCase{"SameRow", 3, 3, false, false, false, 16}, PointsCase{"Rows3And7", 3, 7, false, false, false, 15},
                      PointsCase{"ClearsRow7", 3, 7, false, true, false, 85},
                      PointsCase{"ClearsRow7WithPass", 3, 7, false, true, true, 127},
                      PointsCase{"LastTwoOfRow7", 7, 7, false, true, false, 84},
                      PointsCase{"ClearsRows2And7", 2, 7, true, true, false, 165},
                      PointsCase{"Row20", 20, 20, false, false, false, 12}, PointsCase{"Row59", 59, 59, false, false, false, 10},
                      PointsCase{"Row119", 119, 119, false, false, false, 4}, PointsCase{"Row120", 120, 120, false, false, false, 2},
                      PointsCase{"Row139", 139, 139, false, false, false, 2}, PointsCase{"Row500", 500, 500, false, false, false, 2},
                      PointsCase{"Row500Cleared", 500, 500, false, true, false, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryTest, ClearedRowsLeaveTheShownRowsAndComeBackOnUndo)
{
    History history(Rows("123456789/55......./987654321"));
    // Both numbers of row 1 are now cleared, yet its seven empty cells keep it on the board. Only
    // nine cleared numbers take a row off.
    history.FindCellPair(At(history, 1, 0), At(history, 1, 1));
    EXPECT_EQ(history.m_ShowIndexList, (std::vector<std::int32_t>{0, 1, 2})) << "a row with empty cells is never cleared";
    auto rows = Rows("123456789/555555555/987654321");
    // Clears columns 0 to 6 in advance, so the pair in columns 7 and 8 is the move that completes
    // the row.
    for (int y = 0; y < 7; ++y)
        rows[1].m_CellDataArray[y].SetIsFind(true);
    History full(std::move(rows));
    full.FindCellPair(At(full, 1, 7), At(full, 1, 8));
    EXPECT_EQ(full.m_ShowIndexList, (std::vector<std::int32_t>{0, 2}));
    // A row that left the board has no shown position. It stays in m_LineList, which is how Undo
    // can bring it back at its old place.
    EXPECT_EQ(full.GetLineShowIndex(1), -1);
    full.Undo();
    EXPECT_EQ(full.m_ShowIndexList, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(full.m_UseCellDataList, OpenCells(full));
}

// Row 1 is cleared, so data rows 0, 2 and 3 are shown at positions 0, 1 and 2. A negative index or
// a cleared row answers -1. Indexes past the end continue the count as if more rows followed: data
// row 4 would be shown at 3 and row 5 at 4, and shown position 3 leads back to data row 4.
TEST_F(HistoryTest, MapsRowsToShowIndexesAndBack)
{
    History history(Rows("111111111/222222222/333333333/444444444"));
    for (auto& cell : history.m_LineList[1].m_CellDataArray)
        cell.SetIsFind(true);
    History reread{std::string_view(history.ToString())};
    EXPECT_EQ(reread.m_ShowIndexList, (std::vector<std::int32_t>{0, 2, 3}));
    EXPECT_EQ(reread.GetUseLineCount(), 3);
    EXPECT_EQ(reread.GetLineShowIndex(-1), -1);
    EXPECT_EQ(reread.GetLineShowIndex(1), -1);
    EXPECT_EQ(reread.GetLineShowIndex(2), 1);
    EXPECT_EQ(reread.GetLineShowIndex(5), 4);
    EXPECT_EQ(reread.GetShowLineDataIndex(-1), -1);
    EXPECT_EQ(reread.GetShowLineDataIndex(1), 2);
    EXPECT_EQ(reread.GetShowLineDataIndex(3), 4);

    History cleared(Rows("111111111"));
    for (auto& cell : cleared.m_LineList[0].m_CellDataArray)
        cell.SetIsFind(true);
    // With its only row cleared, the record has no shown rows at all. It must still be readable,
    // answer -1 for the row and count as complete.
    History allCleared{std::string_view(cleared.ToString())};
    EXPECT_TRUE(allCleared.m_ShowIndexList.empty());
    EXPECT_EQ(allCleared.GetLineShowIndex(0), -1);
    EXPECT_TRUE(allCleared.CheckGameComplete());
}

struct LinkCase {
    const char* name;
    CellPos a;
    CellPos b;
    int lowestLevel; // 7: linked by no level
};

// The opening with (0,4), (1,5) cleared: a gap in row 0 and one in column 5.
class LinkLadderTest : public HistoryTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    // The flags are set on the cells directly, so the record is written out and read again to
    // build its lists from them. Returning the new record unnamed constructs it in the caller's
    // variable, without a copy or move that its cell pointers would have to survive.
    History MakeBoard()
    {
        History history(3, false);
        history.m_LineList[0].m_CellDataArray[4].SetIsFind(true);
        history.m_LineList[1].m_CellDataArray[5].SetIsFind(true);
        return History{std::string_view(history.ToString())};
    }
};

// The levels are cumulative: a pair first linked at level 3 is refused at 0, 1 and 2 and accepted
// from 3 to 6. Both argument orders are tried because the rule has to be symmetric. Values play no
// part, as the row neighbours 1 and 2 are linked without being a match.
TEST_P(LinkLadderTest, EachLevelAllowsEverythingAboveIt)
{
    const auto& c = GetParam();
    History history = MakeBoard();
    const CellData* a = history.FindUseCellData(c.a);
    const CellData* b = history.FindUseCellData(c.b);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (int level = 0; level <= 6; ++level) {
        const bool expected = level != 0 && level >= c.lowestLevel;
        EXPECT_EQ(history.CheckIsNear(a, b, static_cast<LinkType>(level)), expected) << "level " << level;
        EXPECT_EQ(history.CheckIsNear(b, a, static_cast<LinkType>(level)), expected) << "level " << level;
    }
    EXPECT_EQ(history.CheckIsNear(a, b), c.lowestLevel <= 6) << "the full rule is the last level";
}

// In order, the levels add row neighbours, column neighbours, a gap in a row, a gap in a column,
// the step from a row's end to the next row's start, and first with last cell. The blocked pair
// has an open 2 between its cells, and the diagonal pair has no straight line, so both get 7, one
// more than the highest level.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LinkLadderTest,
    ::testing::Values(LinkCase{"RowNeighbours", {0, 0}, {0, 1}, 1}, LinkCase{"ColumnNeighbours", {0, 0}, {1, 0}, 2},
                      LinkCase{"AcrossAClearedCellInARow", {0, 3}, {0, 5}, 3},
                      LinkCase{"AcrossAClearedCellInAColumn", {0, 5}, {2, 5}, 4},
                      LinkCase{"EndOfRowAndStartOfNext", {0, 8}, {1, 0}, 5}, LinkCase{"FirstAndLast", {0, 0}, {2, 8}, 6},
                      LinkCase{"BlockedByAnOpenCell", {0, 0}, {0, 2}, 7}, LinkCase{"Diagonal", {0, 0}, {1, 1}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryTest, OpeningBoardLinksOfTheFullRule)
{
    History history(3, false);
    EXPECT_TRUE(history.CheckIsNear(At(history, 0, 0), At(history, 1, 0)));
    EXPECT_TRUE(history.CheckIsNear(At(history, 0, 8), At(history, 1, 0)));
    EXPECT_TRUE(history.CheckIsNear(At(history, 0, 0), At(history, 2, 8)));
    EXPECT_FALSE(history.CheckIsNear(At(history, 1, 0), At(history, 1, 2)));
    // A cell is never its own partner, and a null partner is answered with false instead of being
    // followed.
    EXPECT_FALSE(history.CheckIsNear(At(history, 0, 0), At(history, 0, 0)));
    EXPECT_FALSE(history.CheckIsNear(At(history, 0, 0), nullptr));

    // Clears (1,1), the cell that stood between (1,0) and (1,2). The values 1 and 2 do not match,
    // so FindCellPair does not check that either; here it only serves to open the gap.
    history.FindCellPair(At(history, 1, 1), At(history, 0, 1));
    EXPECT_TRUE(history.CheckIsNear(At(history, 1, 0), At(history, 1, 2)));
}

TEST_F(HistoryTest, ColumnLinksReachAcrossARowThatLeftTheBoard)
{
    History history(Rows("123456789/555555555/987654321"));
    for (int y = 0; y < 9; ++y) {
        if (y != 4)
            history.m_LineList[1].m_CellDataArray[y].SetIsFind(true);
    }
    History reread{std::string_view(history.ToString())};
    EXPECT_FALSE(reread.CheckIsNear(At(reread, 0, 4), At(reread, 2, 4)));
    // The partner (0,3) is chosen because it lies outside column 4, so the two cells under test
    // stay open. Clearing (1,4) removes the last open number of row 1, and with it both the
    // obstacle and the row.
    reread.FindCellPair(At(reread, 1, 4), At(reread, 0, 3));
    EXPECT_EQ(reread.GetLineShowIndex(1), -1);
    EXPECT_TRUE(reread.CheckIsNear(At(reread, 0, 4), At(reread, 2, 4)));
}

TEST_F(HistoryTest, AddAfterTheFirstPairAppendsTwentyFiveNumbersAndUndoRemovesThem)
{
    History history(3, false);
    history.FindCellPair(At(history, 0, 0), At(history, 1, 0));
    // Taken after the pair, so the comparison at the end covers the undo of the addition alone,
    // with the pair's step still in the text.
    const std::string before = history.ToString();
    // Keeps the values and not the cells, because AddCell extends the very list that is read here.
    std::vector<std::int32_t> openValues;
    for (const CellData* cell : history.m_UseCellDataList)
        openValues.push_back(cell->m_Value);

    EXPECT_TRUE(history.AddCell());
    ASSERT_EQ(history.m_LineList.size(), 6u);
    EXPECT_EQ(history.m_ShowIndexList, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    // The 25 open numbers fill rows 3 and 4 with 18 and leave 7 for row 5, hence two empty cells
    // and a last added position of (5,6).
    EXPECT_EQ(history.m_LineList[5].GetRemainNum(), 2);
    std::vector<std::int32_t> added;
    for (int x = 3; x < 6; ++x) {
        for (const auto& cell : history.m_LineList[x].m_CellDataArray) {
            if (cell.HasValue())
                added.push_back(cell.m_Value);
        }
    }
    EXPECT_EQ(added, openValues);
    EXPECT_EQ(history.m_UseCellDataList, OpenCells(history));
    const Step& step = history.m_StepList.back();
    EXPECT_EQ(step.m_StepType, StepType::AddCell);
    ASSERT_EQ(step.m_DataList.size(), 25u);
    EXPECT_EQ(step.m_DataList.front().m_Pos, (CellPos{3, 0}));
    EXPECT_EQ(step.m_DataList.back().m_Pos, (CellPos{5, 6}));

    // Undo hands back the step as an object of its own and takes it off the list, so the reference
    // step above must not be used from here on.
    const Step undone = history.Undo();
    EXPECT_EQ(undone.m_StepType, StepType::AddCell);
    EXPECT_EQ(history.m_LineList.size(), 3u);
    EXPECT_EQ(history.ToString(), before);
    EXPECT_EQ(history.m_UseCellDataList, OpenCells(history));
}

// Open are the 3 in row 0 and the 1 and 5 in row 1. Their copies go into columns 5, 6 and 7 of row
// 1, column 8 stays empty and no row is added. Undo therefore has to empty single cells here,
// since there is no added row to drop.
TEST_F(HistoryTest, AddFillsThePartlyFilledLastRowWithoutANewRow)
{
    History history(Rows("123456789/12345...."));
    for (int y = 0; y < 9; ++y)
        history.m_LineList[0].m_CellDataArray[y].SetIsFind(y != 2);
    for (int y = 0; y < 5; ++y)
        history.m_LineList[1].m_CellDataArray[y].SetIsFind(y != 0 && y != 4);
    History reread{std::string_view(history.ToString())};
    const std::string before = reread.ToString();
    ASSERT_EQ(reread.m_UseCellDataList.size(), 3u);

    EXPECT_TRUE(reread.AddCell());
    EXPECT_EQ(reread.m_LineList.size(), 2u);
    const auto& cells = reread.m_LineList[1].m_CellDataArray;
    EXPECT_EQ(cells[5].m_Value, 3);
    EXPECT_EQ(cells[6].m_Value, 1);
    EXPECT_EQ(cells[7].m_Value, 5);
    EXPECT_EQ(cells[8].m_Value, 0);
    EXPECT_EQ(reread.m_UseCellDataList.size(), 6u);
    EXPECT_EQ(reread.m_UseCellDataList, OpenCells(reread));

    reread.Undo();
    EXPECT_EQ(reread.ToString(), before);
    EXPECT_EQ(reread.m_UseCellDataList, OpenCells(reread));
}

TEST_F(HistoryTest, UndoOfAddSkipsCellsOutsideTheLastRowWithALogLine)
{
    History history(3, false);
    const std::string before = history.ToString();
    LogCapture log;
    // A made-up step that claims (0,4) was added, while the last row is row 2. Undo may take added
    // numbers only from the end of the board, so it has to leave the 5 alone. The text is equal
    // afterwards, which also shows that the step itself is gone.
    history.m_StepList.emplace_back(StepType::AddCell, std::vector<CellData>{CellData({0, 4}, 5, false, FindType::None)}, 0);
    history.Undo();
    EXPECT_TRUE(log.Contains("Undo AddCell Error."));
    EXPECT_EQ(history.ToString(), before);
}

// A board of several rows with cleared cells, an uncleared partial last row and a cleared row.
History MakeShuffleBoard()
{
    // The last row has four numbers and five empty cells. Row 2 is fully cleared and is left out
    // of the shuffle, so 9 + 9 + 9 + 4 = 31 numbers take part, six of them cleared.
    History history(Rows("123456789/987654321/111111111/246813579/5551"));
    for (int y = 0; y < 9; ++y)
        history.m_LineList[2].m_CellDataArray[y].SetIsFind(true);
    for (const CellPos pos : {CellPos{0, 1}, CellPos{0, 7}, CellPos{1, 3}, CellPos{3, 0}, CellPos{3, 8}, CellPos{4, 1}})
        history.CellAt(pos)->SetIsFind(true);
    // The markers lie on cleared numbers: two of one kind, one of another, and one in the cleared
    // row, where a shuffle must not touch it.
    history.CellAt({0, 1})->m_FindType = FindType::Hint;
    history.CellAt({1, 3})->m_FindType = FindType::TenPass;
    history.CellAt({3, 0})->m_FindType = FindType::Hint;
    history.CellAt({2, 4})->m_FindType = FindType::Egg;
    return History{std::string_view(history.ToString())};
}

// Counts each value separately for cleared and open numbers. Equal counts before and after mean
// that numbers only moved: none was lost, changed or switched between open and cleared.
std::map<std::pair<int, bool>, int> ValueFlagCounts(const History& history)
{
    std::map<std::pair<int, bool>, int> counts;
    for (const auto& line : history.m_LineList) {
        for (const auto& cell : line.m_CellDataArray) {
            if (cell.HasValue())
                ++counts[{cell.m_Value, cell.m_IsFind}];
        }
    }
    return counts;
}

TEST_F(HistoryTest, ShuffleKeepsEveryRowsCountAndGivesEachRowAnOpenNumber)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        History history = MakeShuffleBoard();
        const auto counts = ValueFlagCounts(history);
        const std::string clearedRow = history.m_LineList[2].ToString();
        history.ShuffleLayout();
        EXPECT_EQ(ValueFlagCounts(history), counts);
        EXPECT_EQ(history.m_LineList[2].ToString(), clearedRow) << "cleared rows take no part";
        const int expectedCounts[] = {9, 9, 9, 9, 4};
        for (int x : {0, 1, 3, 4}) {
            const auto& line = history.m_LineList[x];
            EXPECT_EQ(9 - line.GetRemainNum(), expectedCounts[x]) << "row " << x;
            // There are 25 open numbers for four rows, enough for each row to get one. Without
            // that, a full row could end up with cleared numbers only and drop off the board.
            EXPECT_GE(line.GetNotFindNum(false), 1) << "row " << x;
            // GetNotFindNum(true) counts open and empty cells, and the bracket counts the cleared
            // numbers; together they must cover the row. With four numbers, one of them cleared,
            // that is 8 + (9 - 5 - 3) = 9.
            EXPECT_EQ(line.GetNotFindNum(true) + (9 - line.GetRemainNum() - line.GetNotFindNum(false)), 9);
        }
        EXPECT_EQ(history.m_UseCellDataList, OpenCells(history));
        const Step& step = history.m_StepList.back();
        EXPECT_EQ(step.m_StepType, StepType::Shuffle);
        EXPECT_EQ(step.m_DataList.size(), 31u);
    }
}

TEST_F(HistoryTest, UndoOfShuffleRestoresTheBoardMarkersIncluded)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        History history = MakeShuffleBoard();
        const std::string before = history.ToString();
        history.ShuffleLayout();
        history.Undo();
        EXPECT_EQ(history.ToString(), before) << "seed " << seed;
        EXPECT_EQ(history.m_UseCellDataList, OpenCells(history));
    }
}

int CountMarker(History& history, FindType marker)
{
    int count = 0;
    for (const auto& line : history.m_LineList) {
        for (const auto& cell : line.m_CellDataArray)
            count += cell.m_FindType == marker ? 1 : 0;
    }
    return count;
}

CellData* FindMarker(History& history, FindType marker)
{
    for (auto& line : history.m_LineList) {
        for (auto& cell : line.m_CellDataArray) {
            if (cell.m_FindType == marker)
                return &cell;
        }
    }
    return nullptr;
}

// Taking a marker off stands for collecting the reward. Undo must put the numbers back without
// copying the markers as they were before the shuffle, or a reward could be collected twice. One
// of the two hints is taken, so exactly one may remain, while the marker in the cleared row is
// unaffected.
TEST_F(HistoryTest, RewardCollectedAfterAShuffleDoesNotComeBackOnUndo)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        History history = MakeShuffleBoard();
        history.ShuffleLayout();
        FindMarker(history, FindType::TenPass)->m_FindType = FindType::None;
        CellData* hint = FindMarker(history, FindType::Hint);
        hint->m_FindType = FindType::None;
        history.Undo();
        EXPECT_EQ(CountMarker(history, FindType::TenPass), 0) << "seed " << seed;
        EXPECT_EQ(CountMarker(history, FindType::Hint), 1) << "seed " << seed;
        EXPECT_EQ(CountMarker(history, FindType::Egg), 1) << "seed " << seed;
    }
}

TEST_F(HistoryTest, MarkersSurviveUndoOfAShuffleReadFromTheSavedText)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        History history = MakeShuffleBoard();
        history.ShuffleLayout();
        // A reward found after the shuffle lands on a cleared number of its own kind.
        CellData* cleared = nullptr;
        // Takes the last cleared number without a marker in the partial row. For some seeds there
        // may be none, so the extra marker is optional and its expected count below depends on the
        // pointer.
        for (CellData& cell : history.m_LineList[4].m_CellDataArray) {
            if (cell.HasValue() && cell.m_IsFind && cell.m_FindType == FindType::None)
                cleared = &cell;
        }
        if (cleared != nullptr)
            cleared->m_FindType = FindType::Swap;
        History reread{std::string_view(history.ToString())};
        ASSERT_TRUE(reread.IsReadable());
        reread.Undo();
        // Compared with a freshly built board because the record has changed since: values and
        // flags must be those from before the shuffle, while the markers are checked by number and
        // by lying on cleared cells.
        EXPECT_EQ(ValueFlagCounts(reread), ValueFlagCounts(MakeShuffleBoard()));
        EXPECT_EQ(CountMarker(reread, FindType::Hint), 2) << "seed " << seed;
        EXPECT_EQ(CountMarker(reread, FindType::TenPass), 1) << "seed " << seed;
        EXPECT_EQ(CountMarker(reread, FindType::Egg), 1) << "seed " << seed;
        EXPECT_EQ(CountMarker(reread, FindType::Swap), cleared != nullptr ? 1 : 0) << "seed " << seed;
        for (const auto& line : reread.m_LineList) {
            for (const auto& cell : line.m_CellDataArray) {
                if (cell.m_FindType != FindType::None) {
                    EXPECT_TRUE(cell.m_IsFind) << "markers lie on cleared numbers";
                }
            }
        }
    }
}

TEST_F(HistoryTest, UndoOfShuffleThatClearedWholeRowsRestoresTheBoard)
{
    // Two open numbers for four rows: the shuffle fills two rows with cleared numbers only.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        History history(Rows("111111111/222222222/333333333/444444444"));
        for (auto& line : history.m_LineList) {
            for (auto& cell : line.m_CellDataArray)
                cell.SetIsFind(!(cell.m_Pos == CellPos{0, 0} || cell.m_Pos == CellPos{3, 8}));
        }
        // Read back so that the open-cell list holds just the two numbers left open above.
        History board{std::string_view(history.ToString())};
        const std::string before = board.ToString();
        board.ShuffleLayout();
        EXPECT_EQ(board.m_UseCellDataList.size(), 2u);
        board.Undo();
        EXPECT_EQ(board.ToString(), before) << "seed " << seed;
        EXPECT_EQ(board.m_UseCellDataList, OpenCells(board));
    }
}

// Row 0 has gaps and five cleared numbers; row 1 is full with one open number, the 4.
constexpr const char* kGappyBoard =
    "0|0|0:0-1-1-None,1-0-0-None,2-3-1-None,3-0-0-None,4-5-1-None,5-0-0-None,6-7-1-None,7-0-0-None,8-9-1-None;"
    "1:0-1-1-None,1-2-1-None,2-3-1-None,3-4-0-None,4-5-1-None,5-6-1-None,6-7-1-None,7-8-1-None,8-9-1-None||0|0";

// Row 0 has gaps, so it stays shown even without an open number. Row 1 is full, so it stays only
// as long as its 4 is open. The shuffle moves that one open number to row 0, and the shown rows
// shrink from {0, 1} to {0} at once, just as a fresh read of the text would give.
TEST_F(HistoryTest, ShuffleThatLeavesARowWithClearedNumbersOnlyTakesItOffTheBoard)
{
    History history{std::string_view(kGappyBoard)};
    Random::Seed(5);
    history.ShuffleLayout();
    // The one open number goes to row 0, which comes first; row 1 keeps cleared ones only.
    ASSERT_TRUE(history.m_LineList[1].CheckIsFind());
    EXPECT_EQ(history.m_ShowIndexList, std::vector<std::int32_t>{0});
    EXPECT_EQ(history.GetLineShowIndex(1), -1);
    History reread{std::string_view(history.ToString())};
    EXPECT_EQ(reread.m_ShowIndexList, history.m_ShowIndexList);
}

TEST_F(HistoryTest, UndoOfAShuffleReadBackShowsTheRowItRefills)
{
    History history{std::string_view(kGappyBoard)};
    Random::Seed(5);
    history.ShuffleLayout();
    History reread{std::string_view(history.ToString())};
    ASSERT_TRUE(reread.IsReadable());
    // The record was read while row 1 was off the board, so its shown rows start as {0}. Undo puts
    // the open 4 back into row 1 and has to list that row again, or the number would be open but
    // not shown.
    reread.Undo();
    EXPECT_EQ(reread.ToString(), kGappyBoard);
    EXPECT_EQ(reread.m_ShowIndexList, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(reread.GetLineShowIndex(1), 1);
    EXPECT_EQ(reread.GetUseLineCount(), 2);
    EXPECT_EQ(reread.m_UseCellDataList, OpenCells(reread));
}

TEST_F(HistoryTest, SwapAndItsUndoMoveOnlyTheValues)
{
    History history(3, false);
    history.FindCellPair(At(history, 0, 0), At(history, 1, 0));
    const std::string before = history.ToString();
    CellData* a = At(history, 0, 3);
    CellData* b = At(history, 2, 6);
    // The marker is set on one cell only, to show that it belongs to the cell and stays there
    // while the values 4 and 8 change places.
    a->m_FindType = FindType::Egg;
    const std::string withMarker = history.ToString();
    history.SwapValue(a, b);
    EXPECT_EQ(a->m_Value, 8);
    EXPECT_EQ(b->m_Value, 4);
    EXPECT_EQ(a->m_FindType, FindType::Egg);
    ASSERT_EQ(history.m_StepList.size(), 2u);
    // The step keeps the values from before the swap, 4 at (0,3) and 8 at (2,6), which is what
    // Undo writes back. A swap earns no points.
    EXPECT_EQ(history.m_StepList.back().ToString(), "Change:0-3-4-0,2-6-8-0:0");
    EXPECT_EQ(history.Undo().m_StepType, StepType::Change);
    EXPECT_EQ(history.ToString(), withMarker);
    EXPECT_EQ(history.m_StepList.size(), 1u);
    a->m_FindType = FindType::None;
    EXPECT_EQ(history.ToString(), before);
}

TEST_F(HistoryTest, FindUseCellDataAnswersNoneOutsideTheRecord)
{
    History history(3, false);
    history.FindCellPair(At(history, 0, 0), At(history, 1, 0));
    // The first five positions lie outside the three rows of nine columns. The last, (0,0), is on
    // the board but cleared, and that too gives null because only open cells are looked up.
    for (const CellPos pos : {CellPos{-1, 0}, CellPos{0, -1}, CellPos{0, 9}, CellPos{3, 0}, CellPos{40, 4}, CellPos{0, 0}})
        EXPECT_EQ(history.FindUseCellData(pos), nullptr) << pos.x << "," << pos.y;
    EXPECT_EQ(history.FindUseCellData({2, 8}), At(history, 2, 8));
}

struct ReducedSearchCase {
    const char* name;
    const char* board;
    LinkType linkType;
    MergeType mergeType;
    bool found;
    CellPos first;
    CellPos second;
};

// Adds the allowed link level and match kind to the search, whose result is expected in reading
// order and not at random.
class ReducedSearchTest : public HistoryTest, public ::testing::WithParamInterface<ReducedSearchCase> {};

TEST_P(ReducedSearchTest, FindsTheFirstPairInReadingOrder)
{
    const auto& c = GetParam();
    History history(Rows(c.board));
    CellData* first = nullptr;
    CellData* second = nullptr;
    ASSERT_EQ(history.TryFindCellPair(c.linkType, c.mergeType, first, second), c.found);
    if (!c.found) {
        EXPECT_EQ(first, nullptr);
        return;
    }
    EXPECT_EQ(first->m_Pos, c.first);
    EXPECT_EQ(second->m_Pos, c.second);
    EXPECT_TRUE(history.CheckIsNear(first, second, c.linkType));
}

// The match kind matters as much as the link. In ColumnNeighbours, 1 over 9 and 2 over 8 add up to
// ten, but only equal values count, so 5 over 5 in column 4 is the first hit. In FirstWithLast the
// last cell is (1,7), as the empty (1,8) is skipped. MergeType::Freedom accepts both kinds: 4 with
// 6 and 9 with 9.
INSTANTIATE_TEST_SUITE_P(
    Lessons, ReducedSearchTest,
    ::testing::Values(
        ReducedSearchCase{"EqualRowNeighbours", "114557941/867131345/858443215", LinkType::NearHorizontal, MergeType::Equal, true, {0, 0}, {0, 1}},
        ReducedSearchCase{"SumsOnly", "739418253/452721647/671985234", LinkType::NearHorizontal, MergeType::AndForTen, true, {0, 0}, {0, 1}},
        ReducedSearchCase{"ColumnNeighbours", "123456789/987654321", LinkType::NearFreedom, MergeType::Equal, true, {0, 4}, {1, 4}},
        ReducedSearchCase{"NoColumnPairBelowTheLastRow", "135792468", LinkType::NearFreedom, MergeType::Equal, false, {}, {}},
        ReducedSearchCase{"AcrossEmptyCells", "4.8..3.1.", LinkType::LinkHorizontal, MergeType::Freedom, false, {}, {}},
        ReducedSearchCase{"AcrossEmptyCellsInARow", "4..6.....", LinkType::LinkHorizontal, MergeType::Freedom, true, {0, 0}, {0, 3}},
        ReducedSearchCase{"AcrossEmptyCellsInAColumn", "3......../........./7........", LinkType::LinkFreedom, MergeType::Freedom, true, {0, 0}, {2, 0}},
        ReducedSearchCase{"EndOfRowToNextRow", "4865..239/9384", LinkType::BridgeStepLine, MergeType::Freedom, true, {0, 8}, {1, 0}},
        ReducedSearchCase{"FirstWithLast", "4965.1232/938157.4.", LinkType::Freedom, MergeType::Equal, true, {0, 0}, {1, 7}},
        ReducedSearchCase{"NoneFindsNothing", "11", LinkType::None, MergeType::Freedom, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryTest, TutorialSwapSuggestionIsTheSecondAndSecondToLastOpenCell)
{
    History history(Rows("4965.1232"));
    // Eight cells are open, because the empty column 4 does not count. The second is (0,1) and the
    // second to last (0,7). Three open cells give no suggestion at all.
    const auto cells = history.GetGuideSwapCellList();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->m_Pos, (CellPos{0, 1}));
    EXPECT_EQ(cells[1]->m_Pos, (CellPos{0, 7}));
    History small(Rows("123"));
    EXPECT_TRUE(small.GetGuideSwapCellList().empty());
}

TEST_F(HistoryTest, HintSearchPrefersTheNearerColumnNeighbourThenReadingOrder)
{
    History history(Rows("2......../5......../3......../........./........./7......../3........"));
    CellData* partner = nullptr;
    // From (2,0)=3: up meets 5 (fails) at distance 1; down meets 7 at distance 3.
    ASSERT_TRUE(history.CheckCellDataPair(At(history, 2, 0), partner));
    EXPECT_EQ(partner->m_Pos, (CellPos{5, 0}));
    // From (0,0)=2: no column partner, next is 5, previous (circular) is 3.
    EXPECT_FALSE(history.CheckCellDataPair(At(history, 0, 0), partner));
    // partner still held (5,0) from the call before, so this shows that a failed search clears it.
    EXPECT_EQ(partner, nullptr);
    // From (6,0)=3: up meets 7 which passes; next wraps to (0,0)=2.
    ASSERT_TRUE(history.CheckCellDataPair(At(history, 6, 0), partner));
    EXPECT_EQ(partner->m_Pos, (CellPos{5, 0}));
}

TEST_F(HistoryTest, PairCountCountsEachPartnerOnce)
{
    // With two open cells the 6 above the 4 is its upward, next and previous cell at once.
    History history(Rows("6......../4........"));
    EXPECT_EQ(history.CheckCellDataPairNum(At(history, 1, 0)), 1);
    EXPECT_EQ(history.CheckCellDataPairNum(At(history, 0, 0)), 1);
    History two(Rows("1...1...."));
    EXPECT_EQ(two.CheckCellDataPairNum(At(two, 0, 0)), 1);
    EXPECT_EQ(two.CheckCellDataPairNum(At(two, 0, 4)), 1);
    // The middle 5 has equal partners above, below, left and right. Left and right are also its
    // previous and next cells, and counting them again would give six.
    History four(Rows("555/555/555"));
    EXPECT_EQ(four.CheckCellDataPairNum(At(four, 1, 1)), 4);
}

TEST_F(HistoryTest, PairsLeftCountsPairsUpToTheCap)
{
    // The only pair is 9 over 9 in column 8; no other linked cells are equal or add up to ten.
    History lesson(Rows("323456769/234567859"));
    EXPECT_EQ(lesson.GetCanHintNum(), 1);
    History none(Rows("123/456"));
    EXPECT_EQ(none.GetCanHintNum(), 0);
    CellData* first = nullptr;
    CellData* second = nullptr;
    EXPECT_FALSE(none.TryFindCellPair(first, second));
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        // Among 41 equal numbers each neighbour is a match, so there are far more than eight
        // pairs. Counting stops early, and the exact number within 6 to 8 may depend on the seed.
        History many(Rows("111111111/111111111/111111111/111111111/11111"));
        const int count = many.GetCanHintNum();
        EXPECT_GE(count, 6);
        EXPECT_LE(count, 8);
    }
}

TEST_F(HistoryTest, HintSuggestsALinkedPairThatVariesBetweenUses)
{
    History history(3, false);
    // The board stays the same for all 30 calls, so more than one entry in the set can only come
    // from the random choice. The fixture's seed makes the outcome repeatable.
    std::set<std::pair<CellPos, CellPos>> seen;
    for (int i = 0; i < 30; ++i) {
        CellData* first = nullptr;
        CellData* second = nullptr;
        ASSERT_TRUE(history.TryFindCellPair(first, second));
        EXPECT_TRUE(history.CheckIsNear(first, second));
        EXPECT_TRUE(first->CheckCanMerge(second));
        seen.insert({first->m_Pos, second->m_Pos});
    }
    EXPECT_GT(seen.size(), 1u);
}

// Both runs start from the same seed, so the orders agree only if the record makes the same draws
// in the same sequence as this plain insertion. The place runs from 0 to the current size, with
// size + 1 as the excluded bound. A faster method is free to replace the insertion as long as it
// keeps this order.
TEST_F(HistoryTest, RandomOrderEqualsInsertingEachCellAtADrawnPlace)
{
    History history(Rows("123456789/987654321/111222333/44455"));
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Random::Seed(seed);
        const auto order = history.GetRandomUseCellList();
        Random::Seed(seed);
        std::vector<CellData*> expected;
        for (CellData* cell : history.m_UseCellDataList)
            expected.insert(expected.begin() + Random::Range(0, static_cast<int>(expected.size()) + 1), cell);
        EXPECT_EQ(order, expected);
    }
}

// Each tuple holds rows, entries and the least count of a digit. Seven rows have 63 entries, of
// which 9 * 6 = 54 are guaranteed; six rows guarantee 36 of 54, and three rows 18 of 27. The rest
// may be any digits from 1 to 9.
TEST_F(HistoryTest, RandomOpeningHoldsEveryDigitOfTheFixedRows)
{
    for (const auto& [row, entries, least] : {std::tuple{7, 63, 6}, std::tuple{6, 54, 4}, std::tuple{3, 27, 2}}) {
        const auto numbers = HistoryBase::RandomNumList(row);
        EXPECT_EQ(static_cast<int>(numbers.size()), entries);
        for (int digit = 1; digit <= 9; ++digit)
            EXPECT_GE(std::count(numbers.begin(), numbers.end(), digit), least) << "digit " << digit << " of " << row;
        EXPECT_TRUE(std::all_of(numbers.begin(), numbers.end(), [](int n) { return n >= 1 && n <= 9; }));
    }
    History dynamic(6, true);
    EXPECT_EQ(dynamic.m_LineList.size(), 6u);
    EXPECT_EQ(dynamic.m_UseCellDataList.size(), 54u);
}

TEST_F(HistoryTest, GameIsCompleteWhenNoOpenCellIsLeft)
{
    History history(Rows("55"));
    EXPECT_FALSE(history.CheckGameComplete());
    // Clears both numbers of a row with seven empty cells. Such a row stays shown, so completion
    // has to depend on open cells and not on the shown rows.
    history.FindCellPair(At(history, 0, 0), At(history, 0, 1));
    EXPECT_TRUE(history.CheckGameComplete());
    history.Undo();
    EXPECT_FALSE(history.CheckGameComplete());
}

TEST_F(HistoryTest, UndoWithoutAStepChangesNothing)
{
    History history(3, false);
    const std::string before = history.ToString();
    LogCapture log;
    EXPECT_TRUE(history.Undo().m_DataList.empty());
    EXPECT_EQ(history.ToString(), before);
}

TEST_F(HistoryTest, PairOfCellsOfAnotherRecordIsRefused)
{
    History history(3, false);
    History other(3, false);
    LogCapture log;
    // The foreign cell has the same position and value as this record's own (0,0), so only its
    // address can give it away. A refused pair earns 0 and leaves no step; the next line does the
    // same for a cell paired with itself.
    EXPECT_EQ(history.FindCellPair(At(other, 0, 0), At(history, 1, 0)), 0);
    EXPECT_EQ(history.FindCellPair(At(history, 0, 0), At(history, 0, 0)), 0);
    EXPECT_FALSE(history.CheckCanUndo());
}

} // namespace
} // namespace pairwell
