#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell::platform {

// Whether a date-time is on the local clock, in UTC, or not said (read from text that carries
// no marker).
enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day (proleptic Gregorian, years 1 to 9999), counted in 100-ns
// ticks from 0001-01-01 00:00:00. Comparison looks at the ticks only, not at the kind.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1; // 9999-12-31 23:59:59.9999999

    // 0001-01-01 00:00:00.
    DateTime() = default;
    // An invalid field logs an error and gives 1970-01-01 00:00:00 (see TryMake).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);
    // Ticks outside the calendar are clamped to it.
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixMilliseconds(std::int64_t ms, DateTimeKind kind = DateTimeKind::Utc);
    // 1970-01-01 00:00:00, the fallback of stored dates.
    static DateTime Epoch(DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month); // 0 for a month outside 1..12

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const; // 1..366
    platform::DayOfWeek DayOfWeek() const;
    std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    std::int64_t ToUnixMilliseconds() const;

    DateTime Date() const; // midnight of the same day, same kind
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(m_Ticks, kind); }
    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddTicks(std::int64_t ticks) const;

    double SecondsSince(const DateTime& earlier) const;
    double DaysSince(const DateTime& earlier) const;

    // Through the system's time zone. Unspecified counts as the other side (as local for
    // ToUtc, as UTC for ToLocal); a value already of the target kind is returned unchanged.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    bool operator==(const DateTime& o) const { return m_Ticks == o.m_Ticks; }
    std::strong_ordering operator<=>(const DateTime& o) const { return m_Ticks <=> o.m_Ticks; }

    // "2026-12-23T07:30:00.000": culture-invariant, no zone marker; seven fraction digits
    // when the value holds less than a millisecond, so every value reads back unchanged.
    std::string ToString() const;
    // Reads ToString's form (also with a space for "T", without seconds or fraction, date only,
    // or with a trailing "Z" for UTC), and the older general forms "12/23/2026 7:30:00",
    // "12/23/2026 7:30:00 AM" and "2026/12/23 7:30:00". Anything else gives nothing.
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);

    // A 64-bit form: the ticks, with the kind in the top two bits (1 UTC, 2 local).
    std::int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(std::int64_t binary);
    // The decimal text of ToBinary read back; nothing for text that is not such a number.
    static std::optional<DateTime> ParseBinary(std::string_view text);

private:
    DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {}

    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

} // namespace pairwell::platform
