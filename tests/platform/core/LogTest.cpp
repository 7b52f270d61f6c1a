/*
 * Checks how log lines are built from a format text and its arguments. Control characters inside
 * text arguments are escaped, so a value cannot start a new line that looks like a separate entry,
 * while the format text itself is left alone. A LogCapture made before the call collects the
 * lines.
 */
#include "platform/core/Log.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace pairwell::platform {
namespace {

using testsupport::LogCapture;

// Expects exactly one line, and returns an empty string when there is none, so a failed check does
// not read past the end.
std::string Logged(const LogCapture& log)
{
    EXPECT_EQ(log.lines().size(), 1u);
    return log.lines().empty() ? std::string() : log.lines().back().text;
}

struct EscapeCase {
    const char* name;
    std::string value;
    std::string logged;
};

TEST(LogTest, ControlCharactersOfAValueAreEscapedAndEverythingElseIsKept)
{
    // C2 85 encodes a control character and is escaped, but C2 A0 is not one and stays, so the
    // lead byte alone decides nothing.
    const EscapeCase cases[] = {
        {"newline", "key\n[error] forged", "key\\n[error] forged"},
        {"carriage return", "a\rb", "a\\rb"},
        {"tab", "a\tb", "a\\tb"},
        {"nul", std::string("cut\0here", 8), "cut\\0here"},
        {"escape", "\x1B[31mred", "\\x1B[31mred"},
        {"delete", "a\x7F", "a\\x7F"},
        {"C1 next line", "a\xC2\x85z", "a\\u0085z"},
        {"no-break space", "a\xC2\xA0z", "a\xC2\xA0z"},
        {"accents and CJK", "caf\xC3\xA9 \xE4\xB8\xAD", "caf\xC3\xA9 \xE4\xB8\xAD"},
        {"lone lead byte at the end", "a\xC2", "a\xC2"},
        {"backslash", "C:\\data", "C:\\data"},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Log::Warning("value {}", c.value);
        EXPECT_EQ(Logged(log), "value " + c.logged);
    }
}

TEST(LogTest, EveryKindOfTextArgumentIsEscaped)
{
    LogCapture log;
    const std::string text = "s\n";
    const char* pointer = "p\n";
    Log::Info("{} {} {} {} {}", text, std::string_view("v\n"), pointer, "l\n", '\n');
    EXPECT_EQ(Logged(log), "s\\n v\\n p\\n l\\n \\n");
}

TEST(LogTest, TheFormatTextIsWrittenAsTheCallerWroteIt)
{
    LogCapture log;
    Log::Error("first\nsecond {}", "x");
    EXPECT_EQ(Logged(log), "first\nsecond x");
}

TEST(LogTest, FormatSpecificationsStillApply)
{
    LogCapture log;
    // Padding is worked out before escaping: the two characters of "a\n" get three spaces for
    // width 5, and the escape then makes the text six long.
    Log::Info("[{:>5}] [{:<4}] [{:.2}] [{:>{}}] [{:03}] [{:.1f}]", "a\n", "b", "abc", "w", 3, 7, 2.71);
    EXPECT_EQ(Logged(log), "[   a\\n] [b   ] [ab] [  w] [007] [2.7]");
}

TEST(LogTest, NumbersAndFlagsAreWrittenAsThemselves)
{
    LogCapture log;
    Log::Debug("{} {} {} {}", -12, 3000000000LL, true, 0.5f);
    EXPECT_EQ(Logged(log), "-12 3000000000 true 0.5");
}

} // namespace
} // namespace pairwell::platform
