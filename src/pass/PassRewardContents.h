#pragma once

#include "pass/PassRewardType.h"

#include <array>

namespace pairwell {

// The contents of a reward slot as read from its type's name.
struct PassRewardContents {
    bool m_IsRandom = false;
    int m_RandomNum = 0;
    // Prop counts in RewardType order: Undo, Shuffle, Swap, Hint.
    std::array<int, 4> m_Counts{};

    // A value without a readable name gives empty contents.
    static PassRewardContents Parse(PassRewardType type);
};

} // namespace pairwell
