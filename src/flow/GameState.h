#pragma once

#include <cstdint>

namespace pairwell {

// Where one game stands; the game controller hands every change to its board.
enum class GameState : std::int32_t {
    Ready = 0,    // no game loaded yet, or a new one is being made
    Start = 1,    // playing
    Pause = 2,    // a window covers the game or the app lost focus
    Complete = 3, // won; the completion panel is up
};

} // namespace pairwell
