/*
 * Pins down DateTime as a count of ticks with a kind carried beside it. Values are built from
 * fields, ticks, text, a binary number or Unix milliseconds, then read back and compared, mostly
 * by Ticks(), so that a conversion is checked against its inverse. Bad input shows in two ways:
 * TryMake, Parse and ParseBinary return an empty optional, while the constructor logs a line and
 * yields the epoch. The tests share no state, apart from the log sink that one of them swaps and
 * puts back.
 */
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pairwell::platform {
namespace {

struct Ymd {
    int year, month, day;
};

// Uses EXPECT, so a wrong year does not hide a wrong month or day. A failure is reported at these
// lines, which is why the looping caller names its case with SCOPED_TRACE first.
void ExpectDate(const DateTime& t, Ymd expected)
{
    EXPECT_EQ(t.Year(), expected.year);
    EXPECT_EQ(t.Month(), expected.month);
    EXPECT_EQ(t.Day(), expected.day);
}

TEST(DateTimeTest, FieldsReadBackAsMade)
{
    const DateTime t(2026, 12, 23, 7, 30, 15, 250, DateTimeKind::Local);
    ExpectDate(t, {2026, 12, 23});
    EXPECT_EQ(t.Hour(), 7);
    EXPECT_EQ(t.Minute(), 30);
    EXPECT_EQ(t.Second(), 15);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.Kind(), DateTimeKind::Local);
}

// Six whole 400-year cycles hold every kind of century and leap-year edge.
TEST(DateTimeTest, EveryDayOfSixCyclesRebuildsFromItsFields)
{
    // One cycle is 146097 days, so the walk makes 876582 rounds, from the first day of year 1 to
    // 2400-12-31.
    DateTime day(1, 1, 1);
    const DateTime last(2400, 12, 31);
    int expectedDayOfYear = 1;
    while (true) {
        // TryMake turns fields into ticks while Year, Month and Day turn ticks into fields, so
        // equal ticks show that the two agree on this day. ASSERT ends the walk at the first bad
        // day instead of reporting each later one too.
        auto rebuilt = DateTime::TryMake(day.Year(), day.Month(), day.Day());
        ASSERT_TRUE(rebuilt.has_value()) << day.ToString();
        ASSERT_EQ(rebuilt->Ticks(), day.Ticks()) << day.ToString();
        ASSERT_EQ(day.DayOfYear(), expectedDayOfYear) << day.ToString();
        // Compared before the step, so the last day is checked as well.
        if (day == last)
            break;
        const DateTime next = day.AddDays(1);
        // Counted here without asking DayOfYear, so that the two can be compared: 2024-12-31 is
        // expected as 366 and the day after it as 1.
        expectedDayOfYear = next.Year() == day.Year() ? expectedDayOfYear + 1 : 1;
        day = next;
    }
}

// The step is signed and goes to AddDays as it is; DaysSince must then give the same number back.
struct DayStepCase {
    Ymd from;
    double days;
    Ymd to;
};

TEST(DateTimeTest, DayArithmeticCrossesMonthYearAndLeapBoundaries)
{
    // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has one. From
    // 2024-02-29, 365 days reach only 2025-02-28, because the leap day itself is the start.
    const std::vector<DayStepCase> cases = {
        {{2024, 2, 28}, 1, {2024, 2, 29}},  {{2023, 2, 28}, 1, {2023, 3, 1}},   {{2000, 2, 28}, 1, {2000, 2, 29}},
        {{1900, 2, 28}, 1, {1900, 3, 1}},   {{2026, 12, 31}, 1, {2027, 1, 1}},  {{2027, 1, 1}, -1, {2026, 12, 31}},
        {{2024, 3, 1}, -1, {2024, 2, 29}},  {{2024, 1, 1}, 366, {2025, 1, 1}},  {{2026, 1, 31}, 1, {2026, 2, 1}},
        {{2026, 4, 30}, 1, {2026, 5, 1}},   {{2026, 12, 23}, 14, {2027, 1, 6}}, {{2024, 2, 29}, 365, {2025, 2, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}-{}-{} {:+}", c.from.year, c.from.month, c.from.day, c.days));
        // A time other than midnight shows that a step of whole days leaves the time of day alone.
        const DateTime from(c.from.year, c.from.month, c.from.day, 9, 15, 0);
        const DateTime to = from.AddDays(c.days);
        ExpectDate(to, c.to);
        EXPECT_EQ(to.Hour(), 9);
        EXPECT_EQ(to.Minute(), 15);
        EXPECT_DOUBLE_EQ(to.DaysSince(from), c.days);
    }
}

TEST(DateTimeTest, SecondsCarryAcrossMidnightAndBack)
{
    // 23:59:30 plus 45.5 seconds is 00:00:15.500 on the next day, which is also the next month and
    // year. 45.5 has an exact binary form, so the way back can be compared without a tolerance.
    const DateTime evening(2026, 12, 31, 23, 59, 30);
    const DateTime later = evening.AddSeconds(45.5);
    ExpectDate(later, {2027, 1, 1});
    EXPECT_EQ(later.Hour(), 0);
    EXPECT_EQ(later.Minute(), 0);
    EXPECT_EQ(later.Second(), 15);
    EXPECT_EQ(later.Millisecond(), 500);
    EXPECT_DOUBLE_EQ(later.SecondsSince(evening), 45.5);
    EXPECT_EQ(later.AddSeconds(-45.5), evening);
    EXPECT_EQ(later.Date(), DateTime(2027, 1, 1));
}

TEST(DateTimeTest, ArithmeticStaysInsideTheCalendar)
{
    // A result outside the calendar is held at its nearest end instead of wrapping or failing.
    // 1e30 seconds is 1e37 ticks, far more than a 64-bit integer holds, and converting such a
    // double to one is undefined, so the limit has to be applied before a conversion like that.
    EXPECT_EQ(DateTime(1, 1, 1).AddDays(-10), DateTime(1, 1, 1));
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(1e9).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(-1e30), DateTime(1, 1, 1));
}

TEST(DateTimeTest, WholeDaysSinceDropTheFraction)
{
    // The cast cuts towards zero, so this counts full 24-hour spans and not changes of date. From
    // the 20th at 22:00 to the 21st at 21:59:59 is 0 although the date moved on; one second later
    // it is 1. The last case is 14 days and one hour, which gives 14.
    const DateTime first(2026, 12, 20, 22, 0, 0);
    EXPECT_EQ(static_cast<int>(DateTime(2026, 12, 21, 21, 59, 59).DaysSince(first)), 0);
    EXPECT_EQ(static_cast<int>(DateTime(2026, 12, 21, 22, 0, 0).DaysSince(first)), 1);
    EXPECT_EQ(static_cast<int>(DateTime(2027, 1, 3, 23, 0, 0).DaysSince(first)), 14);
}

struct CalendarCase {
    Ymd date;
    int dayOfYear;
    DayOfWeek weekday;
};

TEST(DateTimeTest, DayOfYearAndWeekday)
{
    // The two 1 March rows show the leap day at work: 31 + 29 + 1 = 61 in 2024, but 31 + 28 + 1 =
    // 60 in 2023.
    const std::vector<CalendarCase> cases = {
        {{1, 1, 1}, 1, DayOfWeek::Monday},          {{1970, 1, 1}, 1, DayOfWeek::Thursday},
        {{2000, 1, 1}, 1, DayOfWeek::Saturday},     {{2000, 12, 31}, 366, DayOfWeek::Sunday},
        {{2024, 12, 31}, 366, DayOfWeek::Tuesday},  {{2026, 12, 31}, 365, DayOfWeek::Thursday},
        {{2026, 12, 23}, 357, DayOfWeek::Wednesday}, {{2024, 3, 1}, 61, DayOfWeek::Friday},
        {{2023, 3, 1}, 60, DayOfWeek::Wednesday},   {{9999, 12, 31}, 365, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        // 13:00 makes sure that the time of day does not shift the day number or the weekday.
        const DateTime t(c.date.year, c.date.month, c.date.day, 13, 0, 0);
        SCOPED_TRACE(t.ToString());
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.DayOfWeek(), c.weekday);
    }
}

TEST(DateTimeTest, ComparisonFollowsTheInstant)
{
    const DateTime a(2026, 12, 23, 7, 30, 0);
    const DateTime b = a.AddMilliseconds(1);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_NE(a, b);
    // The kind takes no part in equality, and WithKind relabels the value without moving its
    // ticks. Code that cares about the kind has to compare Kind() separately.
    EXPECT_EQ(a, a.WithKind(DateTimeKind::Utc));
    EXPECT_LE(a, a);
}

TEST(DateTimeTest, InvalidFieldsAreRefusedOrFallBackToTheEpoch)
{
    // Each call breaks one field: a 29 February outside a leap year, a month and a year of 0, then
    // hour 24 and millisecond 1000, both one past their highest value.
    EXPECT_FALSE(DateTime::TryMake(2026, 2, 29).has_value());
    EXPECT_FALSE(DateTime::TryMake(2026, 0, 1).has_value());
    EXPECT_FALSE(DateTime::TryMake(0, 1, 1).has_value());
    EXPECT_FALSE(DateTime::TryMake(2026, 1, 1, 24).has_value());
    EXPECT_FALSE(DateTime::TryMake(2026, 1, 1, 0, 0, 0, 1000).has_value());

    std::vector<std::string> lines;
    // The sink refers to the local vector, so the previous one is put back before the assertions:
    // a failing ASSERT returns from the test at once and would leave the log writing to a dead
    // vector.
    auto previous = Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const DateTime fallback(2026, 13, 1);
    Log::SetSink(previous);
    EXPECT_EQ(fallback, DateTime::Epoch());
    EXPECT_EQ(fallback.ToString(), "1970-01-01T00:00:00.000");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("DateTime invalid date"), std::string::npos);
}

TEST(DateTimeTest, TextFormReadsBackUnchanged)
{
    const std::vector<DateTime> values = {
        DateTime(2026, 12, 23, 7, 30, 0),
        DateTime(1, 1, 1),
        DateTime(9999, 12, 31, 23, 59, 59, 999),
        DateTime(2024, 2, 29, 12, 0, 0, 1),
        DateTime::Epoch(),
        DateTime(2026, 6, 1, 0, 0, 0).AddTicks(1),
        DateTime::FromTicks(DateTime::MaxTicks),
    };
    for (const auto& value : values) {
        const std::string text = value.ToString();
        SCOPED_TRACE(text);
        const auto back = DateTime::Parse(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Ticks(), value.Ticks());
        EXPECT_EQ(back->ToString(), text);
    }
    // A round trip alone would pass with any consistent format, so these two fix the exact text.
    // Whole milliseconds are written with three decimals; a tick is 100 ns, so a single one needs
    // seven.
    EXPECT_EQ(DateTime(2026, 12, 23, 7, 30, 0).ToString(), "2026-12-23T07:30:00.000");
    EXPECT_EQ(DateTime(2026, 6, 1).AddTicks(1).ToString(), "2026-06-01T00:00:00.0000001");
}

struct ParseCase {
    std::string text;
    DateTime expected;
};

TEST(DateTimeTest, ReadsTheShortAndOlderStoredForms)
{
    // Slash dates with the year at the end are read month first, so 01/02/2027 is 2 January. With
    // a 12-hour marker, 12 AM becomes hour 0, 12 pm stays 12 and 7 PM becomes 19. A fraction is
    // read by place value: .5 is 500 ms.
    const std::vector<ParseCase> cases = {
        {"2026-12-23T07:30:00.000", DateTime(2026, 12, 23, 7, 30, 0)},
        {"2026-12-23 07:30:00", DateTime(2026, 12, 23, 7, 30, 0)},
        {"2026-12-23T07:30", DateTime(2026, 12, 23, 7, 30, 0)},
        {"2026-12-23T07:30:05.5", DateTime(2026, 12, 23, 7, 30, 5, 500)},
        {"2026-12-23", DateTime(2026, 12, 23)},
        {"  2026-12-23T07:30:00  ", DateTime(2026, 12, 23, 7, 30, 0)},
        {"12/23/2026 7:30:00", DateTime(2026, 12, 23, 7, 30, 0)},
        {"01/02/2027 23:05:09", DateTime(2027, 1, 2, 23, 5, 9)},
        {"12/23/2026 7:30:00 PM", DateTime(2026, 12, 23, 19, 30, 0)},
        {"12/23/2026 12:10:00 AM", DateTime(2026, 12, 23, 0, 10, 0)},
        {"12/23/2026 12:10:00 pm", DateTime(2026, 12, 23, 12, 10, 0)},
        {"2026/12/23 7:30:00", DateTime(2026, 12, 23, 7, 30, 0)},
        {"1/1/1970", DateTime::Epoch()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // These texts name no kind, so the one passed in is used; the trailing Z further down sets
        // Utc by itself.
        const auto parsed = DateTime::Parse(c.text, DateTimeKind::Local);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks());
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    }
    const auto utc = DateTime::Parse("2026-12-23T07:30:00Z");
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, MalformedTextsFailCleanly)
{
    // A text is refused as a whole, even where its beginning would make a valid date. Eight
    // decimals are finer than a tick, and an offset such as +02:00 is refused rather than dropped.
    // The last entry needs its explicit length of 17: without it the string would end at the nul
    // and be a valid date.
    const std::vector<std::string> texts = {
        "",
        "   ",
        "garbage",
        "2026",
        "2026-12",
        "2026-13-01",
        "2026-02-29",
        "2024-02-30T00:00:00",
        "2026-00-10",
        "0000-01-01",
        "2026-1-01",
        "2026-12-23T",
        "2026-12-23T24:00:00",
        "2026-12-23T07:60:00",
        "2026-12-23T07:30:60",
        "2026-12-23T7",
        "2026-12-23T07:30:00.",
        "2026-12-23T07:30:00.12345678",
        "2026-12-23T07:30:00Zjunk",
        "2026-12-23X07:30:00",
        "2026-12-23T07:30:00+02:00",
        "12/23/26 7:30:00",
        "123/1/2026",
        "12/23/2026 13:00:00 PM",
        "12/23/2026 0:00:00 AM",
        "12/23/2026 7:30:00 XM",
        "-2026-12-23",
        "20261-12-23",
        "99999999999999999999",
        std::string("2026-12-23\0T07:30", 17),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::Parse(text).has_value());
    }
}

TEST(DateTimeTest, BinaryFormKeepsTicksAndKind)
{
    const std::vector<DateTime> values = {
        DateTime(2026, 12, 23, 7, 30, 0, 125, DateTimeKind::Local),
        DateTime(2026, 12, 23, 7, 30, 0, 0, DateTimeKind::Utc),
        DateTime(1, 1, 1),
        DateTime::FromTicks(DateTime::MaxTicks, DateTimeKind::Local),
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value.ToString());
        // The kind travels inside the number, since ParseBinary gets nothing else to take it from.
        const auto back = DateTime::ParseBinary(std::to_string(value.ToBinary()));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Ticks(), value.Ticks());
        EXPECT_EQ(back->Kind(), value.Kind());
    }
    // Being a well-formed integer is not enough: -1 and the last entry are refused too.
    for (const char* bad : {"", "abc", "12x", "1.5", "99999999999999999999", "-1", "4611686018427387903"})
        EXPECT_FALSE(DateTime::ParseBinary(bad).has_value()) << bad;
}

TEST(DateTimeTest, UnixMillisecondsRoundTrip)
{
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0), DateTime::Epoch());
    const DateTime t(2026, 12, 23, 7, 30, 0, 42);
    // The value has whole milliseconds, so nothing is lost; ticks below a millisecond have no
    // place in this form.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(t.ToUnixMilliseconds()), t);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999).ToUnixMilliseconds(), -1);
}

} // namespace
} // namespace pairwell::platform
