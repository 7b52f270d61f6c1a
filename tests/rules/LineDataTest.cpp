/*
 * Exercises one row of nine cells: its text form, counts, filling, shuffle data and neighbour
 * lookups. Rows are built from digit strings in which a dot is an empty cell, and a cell is empty,
 * open or cleared. The text tests go both ways, and damaged text has to be refused as a whole. The
 * pointers handed back by the row are compared with the addresses of its own cells, as callers
 * change the row through them.
 */
#include "rules/LineData.h"

#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using rulestest::LogCapture;
using rulestest::Row;

constexpr const char* kClearedFirstCell =
    "1:0-1-1-None,1-1-0-None,2-1-0-None,3-2-0-None,4-1-0-None,5-3-0-None,6-1-0-None,7-4-0-None,8-1-0-None";

TEST(LineDataTest, WritesTheRowTextOfTheOpeningRow)
{
    LineData line = Row(1, "111213141");
    line.m_CellDataArray[0].SetIsFind(true);
    EXPECT_EQ(line.ToString(), kClearedFirstCell);
}

TEST(LineDataTest, ReadsTheRowTextBackToTheSameCells)
{
    const LineData line{std::string_view(kClearedFirstCell)};
    EXPECT_EQ(line.m_LineIndex, 1);
    const int values[] = {1, 1, 1, 2, 1, 3, 1, 4, 1};
    // The text gives only the column, so the row part of each position has to come from the index
    // before the colon.
    for (int k = 0; k < LineData::CellCount; ++k) {
        const CellData& cell = line.m_CellDataArray[k];
        EXPECT_EQ(cell.m_Pos, (CellPos{1, k}));
        EXPECT_EQ(cell.m_Value, values[k]);
        EXPECT_EQ(cell.m_IsFind, k == 0);
        EXPECT_EQ(cell.m_FindType, FindType::None);
    }
    EXPECT_EQ(line.ToString(), kClearedFirstCell);
}

// Empty cells are written out as value 0, which keeps the text at nine cells. A marker is
// independent of the cleared flag: here it also survives on the open cell in column 0.
TEST(LineDataTest, MarkersAndEmptyTailsSurviveTheText)
{
    LineData line = Row(12, "3456789..");
    line.m_CellDataArray[4].SetIsFind(true);
    line.m_CellDataArray[4].m_FindType = FindType::Hint;
    line.m_CellDataArray[0].m_FindType = FindType::TenPass;
    const std::string text = line.ToString();
    EXPECT_NE(text.find(",4-7-1-Hint,"), std::string::npos);
    EXPECT_TRUE(text.ends_with(",7-0-0-None,8-0-0-None"));
    const auto read = LineData::Read(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToString(), text);
    EXPECT_EQ(read->m_CellDataArray[0].m_FindType, FindType::TenPass);
}

struct MarkerCase {
    const char* cellText;
    FindType expected;
};

class RowMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(RowMarkerTest, ReadsTheMarkerByNameOrValueAndFallsBackToNone)
{
    // Only the first cell varies; the other eight are valid, so the row can be refused only
    // because of the marker, and it must not be.
    const std::string text = std::string("0:") + GetParam().cellText + ",1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,"
                             "5-1-0-None,6-1-0-None,7-1-0-None,8-1-0-None";
    const auto line = LineData::Read(text);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->m_CellDataArray[0].m_FindType, GetParam().expected);
}

// A marker may be written by name or number, 6 being TenPass. A missing one, a name in the wrong
// case and the number 8 read as None without spoiling the row.
INSTANTIATE_TEST_SUITE_P(Markers, RowMarkerTest,
                         ::testing::Values(MarkerCase{"0-5-1-Swap", FindType::Swap}, MarkerCase{"0-5-1-6", FindType::TenPass},
                                           MarkerCase{"0-5-0", FindType::None}, MarkerCase{"0-5-1-swap", FindType::None},
                                           MarkerCase{"0-5-1-8", FindType::None}, MarkerCase{"0-5-1-Hole", FindType::Hole}));

class DamagedRowTest : public ::testing::TestWithParam<const char*> {};

// Read reports failure through its result, while the constructor has none to give and leaves a row
// without values. Both paths get the same texts.
TEST_P(DamagedRowTest, IsNotRead)
{
    EXPECT_FALSE(LineData::Read(GetParam()));
    LogCapture log;
    const LineData line{std::string_view(GetParam())};
    EXPECT_FALSE(line.HasAnyValue());
}

// Covers missing parts, a row index that is no number, negative or too large, eight or ten cells,
// a column 9, a value of 10, a cell with two or five parts, a plus sign, and a second colon. One
// bad cell is enough to refuse the row.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedRowTest,
    ::testing::Values("", "1", ":", "1:", "x:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,8-1-0-None",
                      "-1:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,8-1-0-None",
                      "1:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None",
                      "1:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,8-1-0-None,8-1-0-None",
                      "1:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,9-1-0-None",
                      "1:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,8-10-0-None",
                      "1:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,8-1",
                      "1:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,8-1-0-None-x",
                      "1:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,8-+1-0-None",
                      "99999999999:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,8-1-0-None",
                      "1:0-1-0-None,1-1-0-None,2-1-0-None,3-1-0-None,4-1-0-None,5-1-0-None,6-1-0-None,7-1-0-None,8-1-0-None:extra"));

// The fields are changed directly, without a setter that could announce it. If the row keeps its
// text between writes, it has to notice each such change to marker, flag, value and index.
TEST(LineDataTest, TextFollowsEveryChangeMadeAfterAWrite)
{
    LineData line = Row(3, "123456789");
    const std::string first = line.ToString();
    line.m_CellDataArray[8].m_FindType = FindType::Egg;
    EXPECT_TRUE(line.ToString().ends_with("8-9-0-Egg"));
    line.m_CellDataArray[8].m_IsFind = true;
    EXPECT_TRUE(line.ToString().ends_with("8-9-1-Egg"));
    line.m_CellDataArray[0].m_Value = 0;
    EXPECT_TRUE(line.ToString().starts_with("3:0-0-0-None,"));
    line.m_LineIndex = 4;
    EXPECT_TRUE(line.ToString().starts_with("4:0-0-"));
    // Undoing all four changes in the copy must give the very first text again, while the source
    // keeps its own. A text kept with the row must not be shared by the two.
    LineData copy = line;
    copy.m_CellDataArray[0].m_Value = 1;
    copy.m_CellDataArray[8].m_IsFind = false;
    copy.m_CellDataArray[8].m_FindType = FindType::None;
    copy.m_LineIndex = 3;
    EXPECT_EQ(copy.ToString(), first);
    EXPECT_NE(line.ToString(), first);
}

TEST(LineDataTest, ClearedOnlyWhenNineNumbersAreCleared)
{
    LineData line = Row(0, "12345678.");
    for (int k = 0; k < 8; ++k)
        line.m_CellDataArray[k].SetIsFind(true);
    // Eight cleared numbers and an empty cell do not make a cleared row. Nor does a ninth number
    // while it is open.
    EXPECT_FALSE(line.CheckIsFind());
    line.m_CellDataArray[8].SetValue(9);
    EXPECT_FALSE(line.CheckIsFind());
    line.m_CellDataArray[8].SetIsFind(true);
    EXPECT_TRUE(line.CheckIsFind());
}

TEST(LineDataTest, CountsTheEmptyTail)
{
    EXPECT_EQ(Row(0, "12345....").GetRemainNum(), 4);
    EXPECT_EQ(Row(0, ".........").GetRemainNum(), 9);
    EXPECT_EQ(Row(0, "123456789").GetRemainNum(), 0);
    // Only the run of empty cells at the end counts: the gap in column 1 is left out, which gives
    // 6 and not 7.
    EXPECT_EQ(Row(0, "1.3......").GetRemainNum(), 6);
}

TEST(LineDataTest, WritesNumbersIntoTheEmptyTail)
{
    LineData line = Row(0, "12345....");
    const std::vector<std::int32_t> numbers = {7, 8};
    // Writing starts behind the last number, in column 5, and the result lists the cells written
    // in order. A full row takes none and returns an empty list.
    const auto written = line.SetLineCellValue(numbers);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], &line.m_CellDataArray[5]);
    EXPECT_EQ(written[1], &line.m_CellDataArray[6]);
    EXPECT_EQ(line.m_CellDataArray[5].m_Value, 7);
    EXPECT_EQ(line.m_CellDataArray[6].m_Value, 8);
    EXPECT_TRUE(line.SetLineCellValue({}).empty());
    LineData full = Row(0, "123456789");
    EXPECT_TRUE(full.SetLineCellValue(numbers).empty());
}

TEST(LineDataTest, CountsOpenAndEmptyCells)
{
    LineData line = Row(0, "1234567..");
    line.m_CellDataArray[2].SetIsFind(true);
    // With true, empty cells count too: 6 open + 2 empty = 8. The cleared 3 is left out both
    // times.
    EXPECT_EQ(line.GetNotFindNum(true), 8);
    EXPECT_EQ(line.GetNotFindNum(false), 6);
    std::vector<CellData*> use;
    std::vector<CellData*> find;
    // Empty cells go into neither list, so 6 + 1 covers only the seven numbers.
    line.GetUseCellList(use, find);
    EXPECT_EQ(use.size(), 6u);
    ASSERT_EQ(find.size(), 1u);
    EXPECT_EQ(find[0], &line.m_CellDataArray[2]);
}

TEST(LineDataTest, ShuffleDataFillsFromColumnZeroAndSortsByOpenness)
{
    LineData line = Row(4, "999999999");
    // Both entries carry position (0,0), which is ignored: the cells keep their own columns and
    // take over value, flag and marker. Columns past the end of the list stay as they were, so
    // column 2 still reads 9.
    const std::vector<CellData> list = {CellData({0, 0}, 3, false, FindType::None), CellData({0, 0}, 5, true, FindType::Egg)};
    std::vector<CellData*> use;
    std::vector<CellData*> find;
    line.SetShuffleCellData(&list, use, find);
    EXPECT_EQ(line.ToString().substr(0, 26), "4:0-3-0-None,1-5-1-Egg,2-9");
    ASSERT_EQ(use.size(), 1u);
    ASSERT_EQ(find.size(), 1u);
    EXPECT_EQ(use[0], &line.m_CellDataArray[0]);
    EXPECT_EQ(find[0], &line.m_CellDataArray[1]);

    LogCapture log;
    // The cast gives the null its pointer type. A missing list is logged, and the two result lists
    // keep what they held.
    line.SetShuffleCellData(static_cast<const std::vector<CellData>*>(nullptr), use, find);
    EXPECT_TRUE(log.Contains("ShuffleCellData Error."));
    EXPECT_EQ(use.size(), 1u);
}

TEST(LineDataTest, TakesValuesOutAndFillsEmptyCellsInColumnOrder)
{
    LineData line = Row(0, "1.3.5....");
    std::vector<CellData> copies;
    EXPECT_EQ(line.GetLineValueList(copies, false), (std::vector<std::int32_t>{1, 3, 5}));
    EXPECT_EQ(copies.size(), 3u);
    // Unlike SetLineCellValue, this fills inner gaps as well: 7, 8 and 9 go to columns 1, 3 and 5.
    line.SetRemainCellValue(std::vector<std::int32_t>{7, 8, 9});
    EXPECT_EQ(line.ToString().substr(0, 36), "0:0-1-0-None,1-7-0-None,2-3-0-None,3");
    EXPECT_EQ(line.m_CellDataArray[3].m_Value, 8);
    EXPECT_EQ(line.m_CellDataArray[5].m_Value, 9);
    EXPECT_EQ(line.m_CellDataArray[6].m_Value, 0);
    // With true the values are taken out of the row, which is empty afterwards; the call with
    // false above left them in place.
    EXPECT_EQ(line.GetLineValueList(copies, true).size(), 6u);
    EXPECT_FALSE(line.HasAnyValue());
    // Columns just outside 0 to 8 on either side. Nothing is checked afterwards; the calls only
    // have to return.
    line.UndoAdd(9);
    line.UndoAdd(-1);
}

TEST(LineDataTest, NeighbourLookupsIgnoreTheClearedFlag)
{
    LineData line = Row(0, ".2..5..8.");
    line.m_CellDataArray[1].SetIsFind(true);
    // Forward leads towards column 0 and back towards column 8. Empty cells are skipped, but the
    // cleared 2 in column 1 is still found, so a caller looking for open cells has to check the
    // flag itself.
    EXPECT_EQ(line.GetForwardCell(4), &line.m_CellDataArray[1]);
    EXPECT_EQ(line.GetBackCell(4), &line.m_CellDataArray[7]);
    EXPECT_EQ(line.GetForwardCell(1), nullptr);
    EXPECT_EQ(line.GetBackCell(7), nullptr);
    EXPECT_EQ(line.GetStartCell(), &line.m_CellDataArray[1]);
    EXPECT_EQ(line.GetEndCell(), &line.m_CellDataArray[7]);
    EXPECT_TRUE(line.CellIsStart(&line.m_CellDataArray[1]));
    EXPECT_TRUE(line.CellIsEnd(&line.m_CellDataArray[7]));
    EXPECT_FALSE(line.CellIsEnd(&line.m_CellDataArray[4]));
    LineData empty(3);
    EXPECT_EQ(empty.GetStartCell(), nullptr);
    // An empty row has a null start cell. A plain comparison would make the null argument equal to
    // it, so null has to be refused on its own.
    EXPECT_FALSE(empty.CellIsStart(nullptr));
}

} // namespace
} // namespace pairwell
