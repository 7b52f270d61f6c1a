/*
 * Answers from a held time when there is one, otherwise from the system clock plus an offset, and
 * converts to local or UTC.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace pairwell::platform {

DateTime Clock::SystemUtcNow()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return DateTime::FromUnixMilliseconds(ms, DateTimeKind::Utc).AddSeconds(s_OffsetSeconds);
}

DateTime Clock::Now()
{
    if (!s_Held)
        return SystemUtcNow().ToLocal();
    return s_Held->Kind() == DateTimeKind::Utc ? s_Held->ToLocal() : s_Held->WithKind(DateTimeKind::Local);
}

DateTime Clock::UtcNow()
{
    if (!s_Held)
        return SystemUtcNow();
    return s_Held->Kind() == DateTimeKind::Utc ? *s_Held : s_Held->WithKind(DateTimeKind::Local).ToUtc();
}

void Clock::SetNow(const DateTime& now)
{
    // The held time never has an unspecified kind, so the readers need only tell UTC from local.
    s_Held = now.Kind() == DateTimeKind::Unspecified ? now.WithKind(DateTimeKind::Local) : now;
}

void Clock::Advance(double seconds)
{
    // A held time moves by itself and leaves the offset alone; on the system clock, two calls with
    // 3600 add up to 7200.
    if (s_Held)
        s_Held = s_Held->AddSeconds(seconds);
    else
        s_OffsetSeconds += seconds;
}

void Clock::UseSystem()
{
    s_Held.reset();
    s_OffsetSeconds = 0.0;
}

} // namespace pairwell::platform
