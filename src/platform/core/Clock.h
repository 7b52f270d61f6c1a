#pragma once

#include "platform/core/DateTime.h"

#include <optional>

namespace pairwell::platform {

// The wall clock of the game. Every read of the current date goes through here, so tests can
// set the time, move it across days, and go back to the system clock.
class Clock {
public:
    static DateTime Now();    // local
    static DateTime UtcNow(); // UTC

    // Holds the clock at the given time until UseSystem; an unspecified kind counts as local.
    static void SetNow(const DateTime& now);
    // Moves the clock by seconds, held or not (on the system clock it keeps an offset).
    static void Advance(double seconds);
    static void UseSystem();
    static bool IsHeld() { return s_Held.has_value(); }

private:
    // System time is cut to whole milliseconds, so its text form reads back as the same value.
    static DateTime SystemUtcNow();

    static inline std::optional<DateTime> s_Held;
    static inline double s_OffsetSeconds = 0.0;
};

} // namespace pairwell::platform
