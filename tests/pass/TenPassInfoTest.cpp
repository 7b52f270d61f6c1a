/*
 * Pins the pass reward table row by row, and the way a reward type turns into a list of items. The
 * expected rows are written out by hand, so a change to the table fails here until both sides
 * agree. Prop types are compared with exact item lists, while the two Random types are checked by
 * rules over seeded draws, because their items vary. Those draws come from the shared Random
 * source, so the random tests seed it first.
 */
#include "pass/TenPassInfo.h"

#include "shell/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace pairwell {
namespace {

using T = PassRewardType;
using R = RewardType;

TEST(TenPassInfoTest, EveryRowHoldsItsIndexAndTheDesignRewards)
{
    struct Row {
        T free;
        T pass;
    };
    // Row i is the level i; the last row stands for the extra rewards.
    const Row design[] = {
        {T::Prop_0_0_0_1, T::Prop_0_0_2_0},
        {T::Prop_0_0_1_0, T::Prop_1_0_0_2},
        {T::Prop_1_0_0_0, T::Prop_0_0_1_2},
        {T::Prop_0_0_0_1, T::Prop_1_0_1_0},
        {T::Prop_0_1_0_1, T::Prop_1_1_1_3},
        {T::Prop_0_0_0_1, T::Prop_0_0_2_0},
        {T::Prop_0_0_1_0, T::Prop_1_0_0_2},
        {T::Prop_1_0_0_0, T::Prop_0_2_0_0},
        {T::Prop_0_0_0_1, T::Prop_0_0_1_2},
        {T::Prop_1_1_0_0, T::Prop_0_2_2_2},
        {T::Prop_0_0_0_1, T::Prop_3_0_0_0},
        {T::Prop_0_0_1_0, T::Prop_0_1_0_1},
        {T::Prop_0_0_0_1, T::Prop_2_0_1_0},
        {T::Prop_1_0_0_0, T::Prop_0_0_0_3},
        {T::Prop_1_2_0_2, T::Prop_0_2_2_4},
        {T::Prop_0_0_1_0, T::Prop_1_0_2_0},
        {T::Prop_0_0_0_1, T::Prop_1_0_0_2},
        {T::Prop_1_0_0_0, T::Prop_0_0_3_0},
        {T::Prop_0_0_0_1, T::Prop_2_0_1_0},
        {T::Prop_1_1_1_1, T::Prop_2_1_3_3},
        {T::Prop_1_0_0_0, T::Prop_0_0_2_2},
        {T::Prop_0_0_1_0, T::Prop_0_0_0_4},
        {T::Prop_0_0_0_1, T::Prop_1_0_2_0},
        {T::Prop_0_0_1_0, T::Prop_0_0_1_3},
        {T::Prop_1_1_1_3, T::Prop_3_3_2_4},
        {T::Prop_0_0_0_1, T::Prop_3_0_1_0},
        {T::Prop_1_0_0_0, T::Prop_0_0_0_4},
        {T::Prop_0_0_1_0, T::Prop_0_0_1_3},
        {T::Prop_0_0_1_1, T::Prop_2_0_2_0},
        {T::Prop_2_2_2_3, T::Prop_5_4_3_6},
        {T::Random_2, T::Random_4},
    };
    // The loop below is bounded by design, not by RowNum, so this check is what catches a table
    // that gained a row. 31 rows mean indexes 0 to 30, with the Random pair at 30.
    ASSERT_EQ(TenPassInfo::RowNum, 31);
    for (int index = 0; index < static_cast<int>(std::size(design)); ++index) {
        const TenPassInfo* row = TenPassInfo::GetPassInfo(index);
        ASSERT_NE(row, nullptr) << index;
        // Comparing addresses shows that the lookup hands out the table's own row and not a copy.
        EXPECT_EQ(row, &TenPassInfo::Table()[index]) << index;
        EXPECT_EQ(row->m_Index, index);
        EXPECT_EQ(row->m_FreeType, design[index].free) << index << " " << PassRewardTypeName(row->m_FreeType);
        EXPECT_EQ(row->m_PurchaseType, design[index].pass) << index << " " << PassRewardTypeName(row->m_PurchaseType);
    }
}

TEST(TenPassInfoTest, RowsOutsideTheTableAreNone)
{
    // 31 is the first index past the last row, which is 30.
    for (int index : {-1, 31, 1000})
        EXPECT_EQ(TenPassInfo::GetPassInfo(index), nullptr) << index;
}

TEST(TenPassInfoTest, PropSlotsGrantTheCountsOfTheirNameInTypeOrder)
{
    struct Case {
        T type;
        std::vector<RewardInfo> items;
    };
    // The four digits count Undo, Shuffle, Swap and Hint in that order, and a zero adds no item:
    // Prop_1_0_0_2 gives one Undo and two Hints.
    const Case cases[] = {
        {T::Prop_0_0_0_1, {{R::Hint, 1, 0}}},
        {T::Prop_3_0_0_0, {{R::Undo, 3, 0}}},
        {T::Prop_0_2_0_0, {{R::Shuffle, 2, 0}}},
        {T::Prop_1_0_0_2, {{R::Undo, 1, 0}, {R::Hint, 2, 0}}},
        {T::Prop_5_4_3_6, {{R::Undo, 5, 0}, {R::Shuffle, 4, 0}, {R::Swap, 3, 0}, {R::Hint, 6, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TenPassInfo::GetRewardInfo(c.type), c.items) << PassRewardTypeName(c.type);
}

TEST(TenPassInfoTest, EveryPropNameGivesAtLeastOneItem)
{
    for (int value = 0; value < static_cast<int>(T::Random_2); ++value)
        EXPECT_FALSE(TenPassInfo::GetRewardInfo(static_cast<T>(value)).empty()) << value;
}

TEST(TenPassInfoTest, RandomSlotsDrawTheirCountFromUndoSwapAndHintInFirstDrawOrder)
{
    // The fixed seed gives the same 200 rounds on each run, so the check on seen cannot pass once
    // and fail the next time.
    Random::Seed(7);
    std::map<R, int> seen;
    for (int round = 0; round < 200; ++round) {
        for (auto [type, total] : {std::pair{T::Random_2, 2}, std::pair{T::Random_4, 4}}) {
            const std::vector<RewardInfo> items = TenPassInfo::GetRewardInfo(type);
            int sum = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                EXPECT_NE(items[i].m_RewardType, R::Shuffle);
                EXPECT_GT(items[i].m_Count, 0);
                EXPECT_EQ(items[i].m_Rate, 0);
                // A type may appear only once, so repeated draws must be merged into one count:
                // Hint, Undo, Hint, Hint has to come out as Hint 3 and Undo 1.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_NE(items[i].m_RewardType, items[j].m_RewardType);
                sum += items[i].m_Count;
                seen[items[i].m_RewardType] += items[i].m_Count;
            }
            EXPECT_EQ(sum, total);
        }
    }
    // Without this, a source that kept returning Hint would pass the checks above.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(TenPassInfoTest, RandomSlotsFollowTheSeededSource)
{
    Random::Seed(42);
    const auto first = TenPassInfo::GetRewardInfo(T::Random_4);
    // Seeding again rewinds the source. Otherwise the second call would go on from where the first
    // one left off and could differ.
    Random::Seed(42);
    EXPECT_EQ(TenPassInfo::GetRewardInfo(T::Random_4), first);
}

} // namespace
} // namespace pairwell
