#pragma once

#include <cstdint>

namespace pairwell {

// Where a catalogue product is offered. Its name is also the purchase place of the offer windows.
enum class SaleType : std::int32_t {
    None = 0,        // listed in the shop
    Sale = 1,        // kept in the sale list; no window asks for it
    PushSwap = 2,    // the automatic offer after the last prop was spent
    PushUndo = 3,
    PushShuffle = 4,
    PushHint = 5,
    BDHint = 6,      // the quick offer of a tap on an empty prop
    BDShuffle = 7,
    BDUndo = 8,
    BDSwap = 9,
    Bundle = 10,     // bundle rows of the shop
    Pass = 11,       // the season-pass row of the shop
};

} // namespace pairwell
