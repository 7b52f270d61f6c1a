#pragma once

#include <cstdint>

namespace pairwell {

// The board's answer to a tap or to a cell crossed by a swipe; the cell view changes its look by it.
enum class CellCheckType : std::int32_t {
    None = 0,
    UnCheck = 1,
    Checked = 2,
    Checked2 = 3,
    SwapUnCheck = 4,
    SwapChecked = 5,
    SwapChecked2 = 6,
};

} // namespace pairwell
