#pragma once

#include <cstdint>

namespace pairwell {

// The board's answer when the pointer goes down on a cell or enters another cell.
enum class SwipeType : std::int32_t {
    None = 0,
    CantStart = 1,
    FindPair = 2,
    CanStart = 3,
    Horizontal = 4,
    Vertical = 5,
};

} // namespace pairwell
