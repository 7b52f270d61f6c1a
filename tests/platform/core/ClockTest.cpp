/*
 * Checks the clock both when it is held at a set time and when it follows the machine, with or
 * without a shift. The clock and the time zone are shared by the whole process, so the fixture
 * resets both around each test. Local time and UTC differ by two hours here, so mixing them up
 * shows in the results.
 */
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace pairwell::platform {
namespace {

// Runs a test in a fixed time zone two hours east of UTC and puts the clock and zone back.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            m_PreviousZone = tz;
        // POSIX counts the offset westwards, so UTC-2 lies east of Greenwich and local time is UTC
        // plus two hours.
        setenv("TZ", "UTC-2", 1);
        // Makes the C library take up the new TZ value, which setenv alone does not ensure.
        tzset();
        Clock::UseSystem();
    }
    void TearDown() override
    {
        Clock::UseSystem();
        if (m_PreviousZone)
            setenv("TZ", m_PreviousZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_PreviousZone;
};

TEST_F(ClockTest, HeldLocalTimeReadsBackExactly)
{
    Clock::SetNow(DateTime(2026, 12, 23, 7, 30, 0, 0, DateTimeKind::Local));
    EXPECT_TRUE(Clock::IsHeld());
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 23, 7, 30, 0));
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 23, 5, 30, 0));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
}

TEST_F(ClockTest, HeldUtcTimeIsShownOnTheLocalClock)
{
    Clock::SetNow(DateTime(2026, 12, 31, 23, 0, 0, 0, DateTimeKind::Utc));
    // Two hours on from 23:00 crosses midnight, so the day, month and year must all carry over.
    EXPECT_EQ(Clock::Now(), DateTime(2027, 1, 1, 1, 0, 0));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 31, 23, 0, 0));
}

TEST_F(ClockTest, AdvanceMovesAHeldClockAcrossDays)
{
    // No kind is given, and the time is taken as local: Now gives it back without a shift.
    Clock::SetNow(DateTime(2026, 12, 31, 23, 59, 0));
    Clock::Advance(120);
    EXPECT_EQ(Clock::Now(), DateTime(2027, 1, 1, 0, 1, 0));
    // A negative step moves the clock back, here by exactly one day.
    Clock::Advance(-86400);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 31, 0, 1, 0));
}

TEST_F(ClockTest, SystemClockFollowsTheMachineAndCanBeMoved)
{
    // The machine's time is read only once, so the checks below allow 60 s for the time the test
    // itself takes.
    const auto systemMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    const DateTime system = DateTime::FromUnixMilliseconds(systemMs);
    EXPECT_FALSE(Clock::IsHeld());
    EXPECT_LT(std::abs(Clock::UtcNow().SecondsSince(system)), 60.0);
    // The clock must give whole milliseconds, with no finer ticks left over.
    EXPECT_EQ(Clock::UtcNow().Ticks() % DateTime::TicksPerMillisecond, 0);
    EXPECT_LT(std::abs(Clock::Now().SecondsSince(system) - 7200.0), 60.0);

    Clock::Advance(3 * 86400.0);
    // 0.01 day is 864 s, so this allows about 14 minutes around the three days.
    EXPECT_LT(std::abs(Clock::UtcNow().DaysSince(system) - 3.0), 0.01);
    Clock::UseSystem();
    EXPECT_LT(std::abs(Clock::UtcNow().SecondsSince(system)), 60.0);
}

TEST_F(ClockTest, UseSystemReleasesAHeldClock)
{
    Clock::SetNow(DateTime(2001, 1, 1));
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsHeld());
    EXPECT_GT(Clock::Now().Year(), 2001);
}

} // namespace
} // namespace pairwell::platform
