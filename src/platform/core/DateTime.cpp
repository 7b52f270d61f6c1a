/*
 * Converts between calendar fields, tick counts, Unix time, text and a packed 64-bit form.
 * Everything rests on the 100-ns ticks since 0001-01-01: the date getters split them with
 * CivilFromDays and MonthDayOf, and TryMake builds them from checked fields. Arithmetic goes
 * through FromTicks, which clamps to the calendar, whereas parsing returns nothing for bad input.
 * Parse reads text with a TextCursor into Fields and leaves range checks to TryMake. ToLocal and
 * ToUtc get the zone shift from the C library, which counts whole seconds, so they carry the
 * sub-second ticks around it.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

namespace pairwell::platform {

namespace {

constexpr std::int64_t DaysPer400Years = 146'097;
constexpr std::int64_t DaysPer100Years = 36'524;
constexpr std::int64_t DaysPer4Years = 1'461;
// 719,162 days lie before 1970-01-01, as DaysBeforeYear(1970) gives: 1969 * 365 + 492 - 19 + 4.
constexpr std::int64_t UnixEpochTicks = 719'162 * DateTime::TicksPerDay;
// Row 0 is a common year, row 1 a leap year. Month m spans entries m - 1 to m, so the 13th entry
// is needed to close December.
constexpr int DaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

std::int64_t DaysBeforeYear(int year)
{
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct Civil {
    int year;
    int dayOfYear; // 0-based
};

// Peels off blocks of 400, 100, 4 and 1 years; what remains is the day of the year. Day 146,096,
// the last of the first cycle, divides into 4 centuries; the cap makes it 3 and leaves 36,524
// days, which are 24 four-year blocks, 3 years (capped again) and day 365: December 31 of year
// 400.
Civil CivilFromDays(std::int64_t days)
{
    const std::int64_t n400 = days / DaysPer400Years;
    days %= DaysPer400Years;
    const std::int64_t n100 = std::min<std::int64_t>(days / DaysPer100Years, 3); // last day of a 400-year cycle
    days -= n100 * DaysPer100Years;
    const std::int64_t n4 = days / DaysPer4Years;
    days %= DaysPer4Years;
    const std::int64_t n1 = std::min<std::int64_t>(days / 365, 3); // last day of a leap year
    days -= n1 * 365;
    return {static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1), static_cast<int>(days)};
}

struct MonthDay {
    int month;
    int day;
};

// Stops at the first month that ends after the day. Day 59 is March 1 in a common year (59 - 59 +
// 1) and February 29 in a leap year (59 - 31 + 1).
MonthDay MonthDayOf(const Civil& c)
{
    const auto& table = DaysBeforeMonth[DateTime::IsLeapYear(c.year) ? 1 : 0];
    int month = 1;
    while (c.dayOfYear >= table[month])
        ++month;
    return {month, c.dayOfYear - table[month - 1] + 1};
}

std::int64_t RoundToTicks(double value, std::int64_t ticksPerUnit)
{
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    constexpr double limit = 4.0e18; // beyond the calendar either way; FromTicks clamps
    // Clamped while still a double, because casting one outside the int64 range is undefined.
    return static_cast<std::int64_t>(std::clamp(ticks, -limit, limit));
}

// Reads the numbers and separators of a date text, left to right.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : m_Text(text) {}

    bool AtEnd() const { return m_Pos == m_Text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_Text[m_Pos]; }
    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++m_Pos;
        return true;
    }
    // A run of minDigits..maxDigits decimal digits; digitCount says how many were read.
    bool Number(int minDigits, int maxDigits, int& value, int* digitCount = nullptr)
    {
        int count = 0;
        value = 0;
        while (count < maxDigits && !AtEnd() && m_Text[m_Pos] >= '0' && m_Text[m_Pos] <= '9') {
            value = value * 10 + (m_Text[m_Pos] - '0');
            ++m_Pos;
            ++count;
        }
        if (digitCount)
            *digitCount = count;
        // A further digit means the run was too long: with maxDigits 2, "123" fails instead of
        // leaving "3" for the next reader.
        return count >= minDigits && !(Peek() >= '0' && Peek() <= '9');
    }
    // word must be in capitals, since only the text is folded. On a mismatch the cursor stays put,
    // so ReadMeridiem can try "AM" after "PM".
    bool TakeWord(std::string_view word)
    {
        if (m_Text.size() - m_Pos < word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = m_Text[m_Pos + i];
            const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            if (upper != word[i])
                return false;
        }
        m_Pos += word.size();
        return true;
    }

private:
    std::string_view m_Text;
    std::size_t m_Pos = 0;
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    bool utc = false;
};

// The first number's length and the separator after it choose the form. A dash needs four digits
// before it; with a slash, four digits mean year first, one or two mean month first, and three are
// refused.
bool ReadDate(TextCursor& in, Fields& f)
{
    int first = 0;
    int digits = 0;
    if (!in.Number(1, 4, first, &digits))
        return false;
    if (digits == 4 && in.Take('-')) { // 2026-12-23
        f.year = first;
        return in.Number(2, 2, f.month) && in.Take('-') && in.Number(2, 2, f.day);
    }
    if (!in.Take('/'))
        return false;
    if (digits == 4) { // 2026/12/23
        f.year = first;
        return in.Number(1, 2, f.month) && in.Take('/') && in.Number(1, 2, f.day);
    }
    f.month = first; // 12/23/2026
    return digits <= 2 && in.Number(1, 2, f.day) && in.Take('/') && in.Number(4, 4, f.year);
}

bool ReadFraction(TextCursor& in, Fields& f)
{
    int digits = 0;
    int value = 0;
    if (!in.Number(1, 7, value, &digits))
        return false;
    f.fractionTicks = value;
    // Scales to seven digits, the resolution of a tick: ".5" reads 5 and becomes 5,000,000 ticks.
    for (int i = digits; i < 7; ++i)
        f.fractionTicks *= 10;
    return true;
}

// " AM" / " PM" of the older 12-hour form.
bool ReadMeridiem(TextCursor& in, Fields& f)
{
    const bool pm = in.TakeWord("PM");
    if (!pm && !in.TakeWord("AM"))
        return false;
    if (f.hour < 1 || f.hour > 12)
        return false;
    // 12 % 12 is 0, so 12 AM becomes 0 and 12 PM stays 12; 7 PM gives 19.
    f.hour = f.hour % 12 + (pm ? 12 : 0);
    return true;
}

// Seconds, fraction and suffix are optional, but once a ':', '.' or space is taken, what follows
// it must be valid. Leftover characters are for Parse to refuse.
bool ReadTime(TextCursor& in, Fields& f)
{
    if (!in.Number(1, 2, f.hour) || !in.Take(':') || !in.Number(2, 2, f.minute))
        return false;
    if (in.Take(':') && !in.Number(2, 2, f.second))
        return false;
    if (in.Take('.') && !ReadFraction(in, f))
        return false;
    if (in.Take('Z'))
        f.utc = true;
    else if (in.Take(' ') && !ReadMeridiem(in, f))
        return false;
    return true;
}

std::string_view Trimmed(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::int64_t UnixSeconds(const DateTime& t)
{
    const std::int64_t ticks = t.Ticks() - UnixEpochTicks;
    // Rounds down rather than toward zero: one tick before 1970 gives -1, not 0. SubSecondTicks is
    // then 9,999,999, and the two add up to the same instant.
    return ticks >= 0 ? ticks / DateTime::TicksPerSecond : -((-ticks + DateTime::TicksPerSecond - 1) / DateTime::TicksPerSecond);
}

std::int64_t SubSecondTicks(const DateTime& t) { return t.Ticks() % DateTime::TicksPerSecond; }

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
{
    if (auto made = TryMake(year, month, day, hour, minute, second, millisecond, kind)) {
        *this = *made;
        return;
    }
    Log::Error("DateTime invalid date {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", year, month, day, hour, minute,
               second, millisecond);
    *this = Epoch(kind);
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second,
                                          int millisecond, DateTimeKind kind)
{
    // DaysInMonth gives 0 for a bad month, so any day fails here and month - 1 cannot index
    // outside the table below.
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const std::int64_t days =
        DaysBeforeYear(year) + DaysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + (day - 1);
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
    return DateTime(days * TicksPerDay + seconds * TicksPerSecond + millisecond * TicksPerMillisecond, kind);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind)
{
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks), kind);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms, DateTimeKind kind)
{
    // Bounding ms before the multiplication keeps the product and the sum within int64; FromTicks
    // then clamps to the calendar.
    constexpr std::int64_t limit = MaxTicks / TicksPerMillisecond;
    return FromTicks(UnixEpochTicks + std::clamp(ms, -limit, limit) * TicksPerMillisecond, kind);
}

DateTime DateTime::Epoch(DateTimeKind kind) { return DateTime(UnixEpochTicks, kind); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    const auto& table = DaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return table[month] - table[month - 1];
}

int DateTime::Year() const { return CivilFromDays(m_Ticks / TicksPerDay).year; }
int DateTime::Month() const { return MonthDayOf(CivilFromDays(m_Ticks / TicksPerDay)).month; }
int DateTime::Day() const { return MonthDayOf(CivilFromDays(m_Ticks / TicksPerDay)).day; }
int DateTime::Hour() const { return static_cast<int>(m_Ticks / (3600 * TicksPerSecond) % 24); }
int DateTime::Minute() const { return static_cast<int>(m_Ticks / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }
int DateTime::DayOfYear() const { return CivilFromDays(m_Ticks / TicksPerDay).dayOfYear + 1; }

// The added 1 puts day 0 on Monday in an enum that starts at Sunday. For 1970-01-01, (719,162 + 1)
// % 7 is 4, a Thursday.
platform::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<platform::DayOfWeek>((m_Ticks / TicksPerDay + 1) % 7);
}

std::int64_t DateTime::ToUnixMilliseconds() const
{
    const std::int64_t ticks = m_Ticks - UnixEpochTicks;
    return ticks >= 0 ? ticks / TicksPerMillisecond : -((-ticks) / TicksPerMillisecond);
}

DateTime DateTime::Date() const { return DateTime(m_Ticks - m_Ticks % TicksPerDay, m_Kind); }
DateTime DateTime::AddDays(double days) const { return AddTicks(RoundToTicks(days, TicksPerDay)); }
DateTime DateTime::AddSeconds(double seconds) const { return AddTicks(RoundToTicks(seconds, TicksPerSecond)); }
DateTime DateTime::AddMilliseconds(double ms) const { return AddTicks(RoundToTicks(ms, TicksPerMillisecond)); }

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    // Both sides are far from the int64 limits, so the sum cannot overflow before the clamp.
    const std::int64_t bounded = std::clamp<std::int64_t>(ticks, -MaxTicks - 1, MaxTicks + 1);
    return FromTicks(m_Ticks + bounded, m_Kind);
}

double DateTime::SecondsSince(const DateTime& earlier) const
{
    return static_cast<double>(m_Ticks - earlier.m_Ticks) / static_cast<double>(TicksPerSecond);
}

double DateTime::DaysSince(const DateTime& earlier) const
{
    return static_cast<double>(m_Ticks - earlier.m_Ticks) / static_cast<double>(TicksPerDay);
}

DateTime DateTime::ToLocal() const
{
    if (m_Kind == DateTimeKind::Local)
        return *this;
    const std::time_t seconds = static_cast<std::time_t>(UnixSeconds(*this));
    std::tm local{};
    // When the conversion fails, the clock reading is kept and only the kind changes.
    if (!localtime_r(&seconds, &local))
        return WithKind(DateTimeKind::Local);
    // tm counts years from 1900 and months from 0. A leap second, 60, is capped because TryMake
    // takes at most 59.
    auto made = TryMake(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        std::min(local.tm_sec, 59), 0, DateTimeKind::Local);
    return made ? made->AddTicks(SubSecondTicks(*this)) : WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUtc() const
{
    if (m_Kind == DateTimeKind::Utc)
        return *this;
    std::tm local{};
    local.tm_year = Year() - 1900;
    local.tm_mon = Month() - 1;
    local.tm_mday = Day();
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    // A negative value lets mktime work out whether summer time applies on that date.
    local.tm_isdst = -1;
    local.tm_wday = -1; // mktime fills it in on success; -1 is also a valid result
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) && local.tm_wday == -1)
        return WithKind(DateTimeKind::Utc);
    return FromTicks(UnixEpochTicks + static_cast<std::int64_t>(seconds) * TicksPerSecond + SubSecondTicks(*this),
                     DateTimeKind::Utc);
}

std::string DateTime::ToString() const
{
    const Civil civil = CivilFromDays(m_Ticks / TicksPerDay);
    const MonthDay md = MonthDayOf(civil);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.year, md.month, md.day, Hour(),
                                   Minute(), Second());
    const std::int64_t fraction = SubSecondTicks(*this);
    // Whole milliseconds print as three digits, 5,000,000 ticks as ".500"; a finer value needs all
    // seven, 1 tick as ".0000001".
    if (fraction % TicksPerMillisecond == 0)
        return text + fmt::format(".{:03}", fraction / TicksPerMillisecond);
    return text + fmt::format(".{:07}", fraction);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind)
{
    TextCursor in(Trimmed(text));
    Fields f;
    if (!ReadDate(in, f))
        return std::nullopt;
    // Either the date ends the text, or a T or space, a valid time and then the end must follow;
    // "2026-12-23x" gives nothing.
    if (!in.AtEnd() && !((in.Take('T') || in.Take(' ')) && ReadTime(in, f) && in.AtEnd()))
        return std::nullopt;
    auto made = TryMake(f.year, f.month, f.day, f.hour, f.minute, f.second, 0, f.utc ? DateTimeKind::Utc : kind);
    if (!made)
        return std::nullopt;
    return made->AddTicks(f.fractionTicks);
}

std::int64_t DateTime::ToBinary() const
{
    const std::uint64_t marker = m_Kind == DateTimeKind::Utc ? 1u : m_Kind == DateTimeKind::Local ? 2u : 0u;
    // MaxTicks is about 3.2e18, below 2^62, so the ticks never reach the marker bits. A local
    // value sets the top bit and so comes out negative.
    return static_cast<std::int64_t>((marker << 62) | static_cast<std::uint64_t>(m_Ticks));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary)
{
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto marker = bits >> 62;
    const auto ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 62) - 1));
    // ToBinary never writes marker 3, and 62 bits can hold more than MaxTicks, so both cases are
    // refused.
    if (marker == 3 || ticks > MaxTicks)
        return std::nullopt;
    const DateTimeKind kind = marker == 1 ? DateTimeKind::Utc : marker == 2 ? DateTimeKind::Local : DateTimeKind::Unspecified;
    return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::ParseBinary(std::string_view text)
{
    text = Trimmed(text);
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be used up: "12a" stops early and gives nothing, as does a number beyond
    // int64.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return FromBinary(binary);
}

} // namespace pairwell::platform
