/*
 * Checks the text form of a Step in both directions: kind, cells and score joined by colons, with
 * each cell written as row, column, value and found flag. Good text must come back unchanged
 * through Read and ToString, and damaged text must give no step at all.
 */
#include "rules/Step.h"

#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

TEST(StepTest, WritesKindCellsWithoutMarkersAndPoints)
{
    // The Hint marker on the first cell leaves no trace in the text. A step without cells still
    // keeps both colons.
    const Step step(StepType::FindPair,
                    {CellData({0, 0}, 1, true, FindType::Hint), CellData({12, 8}, 9, false, FindType::None)}, 16);
    EXPECT_EQ(step.ToString(), "FindPair:0-0-1-1,12-8-9-0:16");
    EXPECT_EQ(Step(StepType::AddCell, {}, 0).ToString(), "AddCell::0");
}

TEST(StepTest, TextFollowsChangesMadeAfterAWrite)
{
    // Fields are changed directly between two writes, so a text kept from the first ToString would
    // fail here.
    Step step(StepType::Change, {CellData({0, 3}, 4, false, FindType::None), CellData({2, 6}, 8, false, FindType::None)}, 0);
    EXPECT_EQ(step.ToString(), "Change:0-3-4-0,2-6-8-0:0");
    step.m_DataList[1].m_Value = 7;
    step.m_DataList[0].m_IsFind = true;
    EXPECT_EQ(step.ToString(), "Change:0-3-4-1,2-6-7-0:0");
    step.m_DataList.push_back(CellData({10, 1}, 2, false, FindType::None));
    step.m_StepType = StepType::Shuffle;
    step.m_AddScore = 3;
    EXPECT_EQ(step.ToString(), "Shuffle:0-3-4-1,2-6-7-0,10-1-2-0:3");
}

TEST(StepTest, ReadsItsTextBack)
{
    for (const char* text : {"FindPair:0-0-1-1,1-0-1-1:16", "AddCell::0", "Change:0-3-4-0,2-6-8-0:0",
                             "Shuffle:0-0-3-0,0-1-5-1,4-2-9-1:0", "AddCell:3-0-1-0,3-1-2-0,1000-8-9-0:0"}) {
        const auto step = Step::Read(text);
        ASSERT_TRUE(step) << text;
        EXPECT_EQ(step->ToString(), text);
    }
    const Step swap{std::string_view("Change:0-3-4-0,2-6-8-0:0")};
    EXPECT_EQ(swap.m_StepType, StepType::Change);
    ASSERT_EQ(swap.m_DataList.size(), 2u);
    EXPECT_EQ(swap.m_DataList[1].m_Pos, (CellPos{2, 6}));
    EXPECT_EQ(swap.m_DataList[1].m_Value, 8);
    EXPECT_FALSE(swap.m_DataList[1].m_IsFind);
}

TEST(StepTest, AcceptsKindValuesAndAMarkerField)
{
    // A kind may be given by number, and empty entries between commas are skipped. The unknown
    // marker x reads as None instead of spoiling the step.
    const auto step = Step::Read("3:0-1-5-1-Egg,,0-2-4-0-x:0");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->m_StepType, StepType::Shuffle);
    ASSERT_EQ(step->m_DataList.size(), 2u);
    EXPECT_EQ(step->m_DataList[0].m_FindType, FindType::Egg);
    EXPECT_EQ(step->m_DataList[1].m_FindType, FindType::None);
    EXPECT_EQ(step->ToString(), "Shuffle:0-1-5-1,0-2-4-0:0");
}

class DamagedStepTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedStepTest, IsNotRead)
{
    EXPECT_FALSE(Step::Read(GetParam()));
    // The constructor has no way to return a failure, so it leaves the cell list empty.
    rulestest::LogCapture log;
    const Step step{std::string_view(GetParam())};
    EXPECT_TRUE(step.m_DataList.empty());
}

// Several texts sit just past a limit: column 9 after 8, value 10 after 9, and kind 4 after 3. The
// last score does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedStepTest,
                         ::testing::Values("", "FindPair", "FindPair:0-0-1-1", "FindPair:0-0-1-1:16:3", "findpair:0-0-1-1:16",
                                           "Pair:0-0-1-1:16", "4:0-0-1-1:16", "FindPair:0-0-1-1:", "FindPair:0-0-1-1:-16",
                                           "FindPair:0-0-1:16", "FindPair:0-9-1-1:16", "FindPair:0-0-10-1:16",
                                           "FindPair:x-0-1-1:16", "FindPair:0-0-1-1-None-7:16", "FindPair:0-0-1-1:1e3",
                                           "FindPair:0-0-1-1:99999999999"));

} // namespace
} // namespace pairwell
