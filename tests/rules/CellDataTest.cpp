/*
 * Checks the rules of a single board cell: which pairs may merge, which markers are props, what
 * copying data between cells changes, and when a change is announced. Most tests work on cells
 * built in place, with no board around them. The exception is the event test, which registers a
 * listener with the global event manager and must remove it again.
 */
#include "rules/CellData.h"

#include "shell/EventManager.h"
#include "shell/EventNames.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

struct MergeCase {
    int a;
    int b;
    MergeType mergeType;
    bool expected;
};

class CellMergeTest : public ::testing::TestWithParam<MergeCase> {};

// Each pair is tried in both directions, because the rule must not depend on which cell is asked.
TEST_P(CellMergeTest, FollowsTheValueRuleOfTheMergeType)
{
    const auto& c = GetParam();
    const CellData first({0, 0}, c.a, false, FindType::None);
    const CellData second({0, 1}, c.b, false, FindType::None);
    EXPECT_EQ(first.CheckCanMerge(&second, c.mergeType), c.expected);
    EXPECT_EQ(second.CheckCanMerge(&first, c.mergeType), c.expected);
}

// Freedom accepts equal values or a sum of ten, so 3 and 7 pass but 3 and 6, making 9, do not.
// Equal and AndForTen each accept one half of that rule, and 5 with 5 meets both. The last two
// rows use values outside the tested merge types: they must refuse even pairs that are equal or
// add up to ten.
INSTANTIATE_TEST_SUITE_P(Values, CellMergeTest,
                         ::testing::Values(MergeCase{3, 3, MergeType::Freedom, true}, MergeCase{3, 7, MergeType::Freedom, true},
                                           MergeCase{3, 6, MergeType::Freedom, false}, MergeCase{5, 5, MergeType::Freedom, true},
                                           MergeCase{4, 4, MergeType::Equal, true}, MergeCase{4, 6, MergeType::Equal, false},
                                           MergeCase{4, 6, MergeType::AndForTen, true}, MergeCase{4, 4, MergeType::AndForTen, false},
                                           MergeCase{5, 5, MergeType::AndForTen, true},
                                           MergeCase{2, 2, static_cast<MergeType>(3), false},
                                           MergeCase{2, 8, static_cast<MergeType>(-1), false}));

TEST(CellDataTest, NeverMergesWithItselfOrWithNothing)
{
    const CellData five({1, 1}, 5, false, FindType::None);
    EXPECT_FALSE(five.CheckCanMerge(&five));
    EXPECT_FALSE(five.CheckCanMerge(&five, MergeType::AndForTen));
    EXPECT_FALSE(five.CheckCanMerge(nullptr));
    const CellData copy = five.Clone();
    // Identity is the object's address, not its contents: the clone has the same position and
    // value, yet it may merge.
    EXPECT_TRUE(five.CheckCanMerge(&copy)) << "a clone is another cell";
}

TEST(CellDataTest, PropMarkersAreExactlyTheFourProps)
{
    // The range runs past both ends of the props, so 0 and 5 to 7 confirm that other markers are
    // not taken for one.
    for (int value = 0; value <= 7; ++value) {
        const CellData cell({0, 0}, 1, true, static_cast<FindType>(value));
        EXPECT_EQ(cell.CheckIsProp(), value >= 1 && value <= 4) << value;
    }
}

TEST(CellDataTest, SwapDataCopiesEverythingButThePosition)
{
    CellData target({2, 3}, 4, false, FindType::None);
    const CellData cleared({7, 8}, 9, true, FindType::Hint);
    // Despite the name, data flows one way, from the argument into the target. The result tells
    // whether the target is now open, meaning it holds a number and is not yet found: 9 already
    // found gives false, 6 not found gives true.
    EXPECT_FALSE(target.SwapData(cleared));
    EXPECT_EQ(target.m_Pos, (CellPos{2, 3}));
    EXPECT_EQ(target.m_Value, 9);
    EXPECT_TRUE(target.m_IsFind);
    EXPECT_EQ(target.m_FindType, FindType::Hint);
    EXPECT_TRUE(target.SwapData(CellData({0, 0}, 6, false, FindType::None)));
    EXPECT_FALSE(target.SwapData(CellData({0, 0}, 0, false, FindType::None))) << "an empty cell is not open";
}

TEST(CellDataTest, SetFindTypeRaisesTheSaveEventAndPlainSettersDoNot)
{
    int raised = 0;
    const EventDelegateCallback listener(&raised, &raised, [&raised](const EventInfo& info) {
        ++raised;
        EXPECT_FALSE(info.HasValue());
    });
    EventManager::Instance().RegisterEvent(EventNames::GameUpdateCellFindType, listener);
    CellData cell({0, 0}, 3, true, FindType::None);
    cell.SetValue(4);
    cell.SetIsFind(false);
    // This changes the marker as well, but only SetFindType announces such a change, so the count
    // must stay at zero.
    cell.SwapData(CellData({0, 0}, 1, true, FindType::Egg));
    EXPECT_EQ(raised, 0);
    cell.SetFindType(FindType::TenPass);
    // The listener refers to a local counter, so it must be gone before the test returns. Removing
    // it right after the call also shows that the event is delivered at once, not on a later
    // frame.
    EventManager::Instance().RemoveEvent(EventNames::GameUpdateCellFindType, listener);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(cell.m_FindType, FindType::TenPass);
}

TEST(CellDataTest, HoldsANumberOnlyFromOneToNine)
{
    EXPECT_FALSE(CellData({0, 0}, 0, false, FindType::None).HasValue());
    // Being found does not matter here: a found cell still holds its number.
    EXPECT_TRUE(CellData({0, 0}, 1, true, FindType::None).HasValue());
    EXPECT_TRUE(CellData({0, 0}, 9, false, FindType::None).HasValue());
    EXPECT_FALSE(CellData({0, 0}, 10, false, FindType::None).HasValue());
}

} // namespace
} // namespace pairwell
