#pragma once

#include <cstdint>

namespace pairwell {

// What a tutorial step asks of the player besides clearing pairs.
enum class GuideFunc : std::int32_t {
    None = 0,     // clear pairs on the board
    Add = 1,      // press Add
    Undo = 2,     // press Undo
    Shuffle = 3,  // press Shuffle
    Swap = 4,     // press Swap and make a swap
    Hint = 5,     // press Hint
    HintTip = 6,  // read about the pairs-left number, then clear pairs
    Complete = 7, // the closing message
};

} // namespace pairwell
