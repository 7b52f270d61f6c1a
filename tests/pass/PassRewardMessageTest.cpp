/*
 * Checks the preview text that GetRewardType makes from a reward type and a slot index. The type
 * supplies the counts, and the index decides whether they appear exactly or as a range. Every row
 * of the table is run as its own test, which compares the title and the whole list of lines.
 */
#include "pass/PassRewardMessage.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using T = PassRewardType;
using R = RewardType;

// The same type can read differently by slot: Prop_0_0_0_1 gives "x1" at index 0 but "x1-2" at
// index 25.
struct PreviewCase {
    T type;
    int index;
    const char* title;
    std::vector<RewardMessage> lines;
};

class PassRewardMessagePreview : public testing::TestWithParam<PreviewCase> {};

TEST_P(PassRewardMessagePreview, ShowsTitleAndLines)
{
    const PreviewCase& c = GetParam();
    const PassRewardMessage message = PassRewardMessage::GetRewardType(c.type, c.index);
    EXPECT_EQ(message.m_Title, c.title);
    // Compares order too: Undo, Shuffle, Swap, Hint, with no line for a count of 0.
    EXPECT_EQ(message.m_List, c.lines);
}

// A range runs from one below the count to one above, so 5 becomes "x4-6", while 1 becomes "x1-2"
// and not "x0-2".
INSTANTIATE_TEST_SUITE_P(
    Slots, PassRewardMessagePreview,
    testing::Values(
        // Plain slots show the exact counts.
        PreviewCase{T::Prop_0_0_0_1, 0, "Contains", {{R::Hint, "x1"}}},
        PreviewCase{T::Prop_1_0_0_2, 1, "Contains", {{R::Undo, "x1"}, {R::Hint, "x2"}}},
        PreviewCase{T::Prop_3_0_0_0, 10, "Contains", {{R::Undo, "x3"}}},
        // Box slots (remainder 4, and 25 on) show a range; a count of 1 starts at 1.
        PreviewCase{T::Prop_1_1_1_3, 4, "Chance to get",
                    {{R::Undo, "x1-2"}, {R::Shuffle, "x1-2"}, {R::Swap, "x1-2"}, {R::Hint, "x2-4"}}},
        PreviewCase{T::Prop_0_2_2_2, 9, "Chance to get", {{R::Shuffle, "x1-3"}, {R::Swap, "x1-3"}, {R::Hint, "x1-3"}}},
        PreviewCase{T::Prop_0_0_0_1, 25, "Chance to get", {{R::Hint, "x1-2"}}},
        PreviewCase{T::Prop_5_4_3_6, 29, "Chance to get",
                    {{R::Undo, "x4-6"}, {R::Shuffle, "x3-5"}, {R::Swap, "x2-4"}, {R::Hint, "x5-7"}}},
        PreviewCase{T::Prop_3_0_0_0, 24, "Chance to get", {{R::Undo, "x2-4"}}},
        // Random slots never say what they hold, and never Shuffle.
        PreviewCase{T::Random_2, 30, "Chance to get", {{R::Undo, "?"}, {R::Swap, "?"}, {R::Hint, "?"}}},
        PreviewCase{T::Random_4, 3, "Chance to get", {{R::Undo, "?"}, {R::Swap, "?"}, {R::Hint, "?"}}}));

} // namespace
} // namespace pairwell
