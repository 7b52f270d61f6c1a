/*
 * Checks how a saved text is read: a damaged one must leave an empty record marked unreadable,
 * stray separators must be gone when the text is written again, and a sound one must fill the
 * fields of the record. The six fields between the bars are score, time, rows, steps, hint count
 * and prop count. Text joins them from a head, the rows in kRows and a tail, so that a case can
 * spoil a single place.
 */
#include "rules/History.h"
#include "rules/SurvivalHistory.h"

#include "RulesTestSupport.h"
#include "shell/Random.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

// Rows end at a semicolon. A row is its index and nine cells, and a cell is column, value, cleared
// flag and marker. The two cells flagged 1 are column 0 of rows 0 and 1, the same two that the
// FindPair step in the tests names.
constexpr std::string_view kRows =
    "0:0-1-1-None,1-2-0-None,2-3-0-None,3-4-0-None,4-5-0-None,5-6-0-None,6-7-0-None,7-8-0-None,8-9-0-None;"
    "1:0-1-1-None,1-1-0-None,2-1-0-None,3-2-0-None,4-1-0-None,5-3-0-None,6-1-0-None,7-4-0-None,8-1-0-None;"
    "2:0-5-0-None,1-1-0-None,2-6-0-None,3-1-0-None,4-7-0-None,5-1-0-None,6-8-0-None,7-1-0-None,8-9-0-None";

// Adds no separator of its own, so head and tail must bring the bars around the rows.
std::string Text(std::string_view head, std::string_view rows, std::string_view tail)
{
    return std::string(head) + std::string(rows) + std::string(tail);
}

struct DamagedCase {
    const char* name;
    std::string text;
};

std::vector<DamagedCase> DamagedTexts()
{
    const std::string rows(kRows);
    // Changes the first match only, so a pattern needs enough context to hit its row: 8-9-0-None
    // also ends row 2, and the trailing ;1: ties it to row 0. A pattern that does not occur makes
    // replace throw, so a case cannot silently stay undamaged.
    auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = rows;
        text.replace(text.find(from), from.size(), to);
        return Text("16|12|", text, "|FindPair:0-0-1-1,1-0-1-1:16|0|0");
    };
    // A sound text here would be the rows between 16|12| and ||0|0, which makes six fields;
    // SevenFields has one more. ScoreTooLarge is one above 2147483647, the largest signed 32-bit
    // number.
    return {
        {"Empty", ""},
        {"TwoFields", "16|12"},
        {"SevenFields", Text("16|12|", rows, "||0|0|0")},
        {"ScoreNotANumber", Text("x|12|", rows, "||0|0")},
        {"NegativeScore", Text("-16|12|", rows, "||0|0")},
        {"ScoreTooLarge", Text("2147483648|12|", rows, "||0|0")},
        {"TimeWithSpace", Text("16| 12|", rows, "||0|0")},
        {"HintCountEmpty", Text("16|12|", rows, "|||0")},
        {"PropCountNotANumber", Text("16|12|", rows, "||0|many")},
        {"RowIndexOutOfPlace", replaced("1:0-1-1", "5:0-1-1")},
        {"RowWithEightCells", replaced(",8-1-0-None;", ";")},
        {"RowWithoutIndex", replaced("1:0-1-1", "0-1-1")},
        {"ColumnNotItsPlace", replaced("1:0-1-1-None,1-1-0", "1:0-1-1-None,2-1-0")},
        {"ColumnNine", replaced("8-9-0-None;1:", "9-9-0-None;1:")},
        {"ValueTen", replaced("2:0-5-0", "2:0-10-0")},
        {"CellWithTwoFields", replaced("2:0-5-0-None", "2:0-5")},
        {"UnknownStepKind", Text("16|12|", rows, "|Pair:0-0-1-1,1-0-1-1:16|0|0")},
        {"StepCellInAMissingRow", Text("16|12|", rows, "|FindPair:0-0-1-1,3-0-1-1:16|0|0")},
        {"StepCellColumnNine", Text("16|12|", rows, "|FindPair:0-0-1-1,1-9-1-1:16|0|0")},
        {"PairStepWithOneCell", Text("16|12|", rows, "|FindPair:0-0-1-1:16|0|0")},
        {"SwapStepWithThreeCells", Text("16|12|", rows, "|Change:0-0-1-1,0-1-1-1,0-2-1-1:0|0|0")},
        {"StepWithoutPoints", Text("16|12|", rows, "|FindPair:0-0-1-1,1-0-1-1|0|0")},
        {"StepPointsNotANumber", Text("16|12|", rows, "|FindPair:0-0-1-1,1-0-1-1:x|0|0")},
    };
}

class DamagedSavedTextTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSavedTextTest, IsReportedUnreadableAndLeavesAnEmptyRecord)
{
    // Must exist before the record is built, because the message is logged during the reading.
    rulestest::LogCapture log;
    History history{std::string_view(GetParam().text)};
    EXPECT_FALSE(history.IsReadable());
    EXPECT_TRUE(history.m_LineList.empty());
    EXPECT_TRUE(history.m_StepList.empty());
    EXPECT_TRUE(history.m_ShowIndexList.empty());
    EXPECT_TRUE(history.m_UseCellDataList.empty());
    EXPECT_EQ(history.m_Score, 0);
    EXPECT_TRUE(log.Contains("unreadable"));
    SurvivalHistory survival{std::string_view(GetParam().text)};
    EXPECT_FALSE(survival.IsReadable());
    EXPECT_TRUE(survival.m_LineList.empty());
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedSavedTextTest, ::testing::ValuesIn(DamagedTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedTextTest, EmptyPiecesBetweenRowsAndStepsAreSkipped)
{
    // Empty pieces stand before the first row, after the last one and on both sides of the step.
    const std::string text = Text("16|12|;", kRows, ";;|;FindPair:0-0-1-1,1-0-1-1:16;|2|3");
    History history{std::string_view(text)};
    ASSERT_TRUE(history.IsReadable());
    EXPECT_EQ(history.m_LineList.size(), 3u);
    EXPECT_EQ(history.m_StepList.size(), 1u);
    EXPECT_EQ(history.m_HintCount, 2);
    EXPECT_EQ(history.m_PropCount, 3);
    EXPECT_EQ(history.ToString(), Text("16|12|", kRows, "|FindPair:0-0-1-1,1-0-1-1:16|2|3"));
}

TEST(SavedTextTest, StepCopiesReadBackWithoutMarkers)
{
    Random::Seed(3);
    History history(3, false);
    history.m_LineList[0].m_CellDataArray[0].m_FindType = FindType::Hint;
    history.ShuffleLayout();
    const std::string text = history.ToString();
    History reread{std::string_view(text)};
    ASSERT_TRUE(reread.IsReadable());
    EXPECT_EQ(reread.ToString(), text);
    // A copy in a step is written as four numbers, such as 0-0-1-1, with no place for the marker
    // that a cell in a row has. None is therefore what the reading must give.
    for (const CellData& copy : reread.m_StepList.back().m_DataList)
        EXPECT_EQ(copy.m_FindType, FindType::None);
}

// The record alone, without the rules of a mode.
class RecordOnly : public HistoryBase {
public:
    using HistoryBase::HistoryBase;
    // These overrides give neutral answers and leave the record alone, so what the test sees comes
    // from the inherited reading and writing.
    int FindCellPair(CellData*, CellData*) override { return 0; }
    bool AddCell() override { return false; }
    void ShuffleLayout() override {}
    void UndoFindPair(const Step&) override {}
    void UndoAddCell(const Step&) override {}
    void UndoShuffle(const Step&) override {}
    std::vector<CellData*> GetRandomUseCellList() override { return {}; }
    bool CheckCellDataPair(CellData*, CellData*&) override { return false; }
    int CheckCellDataPairNum(CellData*) override { return 0; }
    bool CheckIsNear(const CellData*, const CellData*) override { return false; }
    bool CheckGameComplete() override { return false; }
};

TEST(SavedTextTest, RecordReadsItsFieldsThroughTheBaseConstructor)
{
    const std::string text = Text("16|12|", kRows, "|FindPair:0-0-1-1,1-0-1-1:16|2|3");
    RecordOnly record{std::string_view(text)};
    ASSERT_TRUE(record.IsReadable());
    EXPECT_EQ(record.m_Score, 16);
    EXPECT_EQ(record.m_UseTime, 12);
    EXPECT_EQ(record.m_LineList.size(), 3u);
    // Rows 0 and 1 each have a cleared cell but still hold open ones, so they count as shown.
    EXPECT_EQ(record.m_ShowIndexList, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(record.m_StepList.size(), 1u);
    EXPECT_EQ(record.m_HintCount, 2);
    EXPECT_EQ(record.m_PropCount, 3);
    EXPECT_EQ(record.ToString(), text);
    // Takes the log lines of the damaged reading below; the previous sink is put back when the
    // test ends.
    rulestest::LogCapture log;
    RecordOnly damaged{std::string_view("16|12")};
    EXPECT_FALSE(damaged.IsReadable());
}

} // namespace
} // namespace pairwell
