/*
 * Pins the text form in which typed values are stored, and what is read back when that text is
 * missing, old or damaged. Each test runs on a new in-memory store, while the fixture's log sink
 * collects warnings. Most tests write either a typed value or raw text, read it through the
 * matching getter, and compare value and warnings. The pattern for damaged numbers, dates and
 * records is a fallback plus a warning, whereas an absent decimal or record stays silent.
 */
#include "data/PlayerPrefsUtil.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using platform::DateTime;
using platform::PlayerPrefs;

// Covers one field of each kind the record tests need. Level and name have defaults other than
// zero and empty, so a field left untouched by reading can be told from one that was cleared.
struct PassRecord {
    int m_Level = 1;
    std::string m_Name = "none";
    std::vector<int> m_Claimed;
    double m_Revenue = 0.0;
    bool m_Paid = false;

    // Self is a template parameter so that the same field list serves a const record and one being
    // filled. The strings are the names used in the stored JSON, so changing one cuts the field
    // off from text already saved.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit& visit)
    {
        visit("m_Level", self.m_Level);
        visit("m_Name", self.m_Name);
        visit("m_Claimed", self.m_Claimed);
        visit("m_Revenue", self.m_Revenue);
        visit("m_Paid", self.m_Paid);
    }
};

struct SeasonRecord {
    PassRecord m_Pass;

    // Passes a whole record to the visitor, which then has to go through that record's own
    // VisitFields.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit& visit)
    {
        visit("m_Pass", self.m_Pass);
    }
};

class PlayerPrefsUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new store for each test, so no key survives from the test before.
        PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        // Only warnings are kept. The line arrives as a view, so emplace_back makes a string of
        // its own that outlives the logging call.
        m_PreviousSink = platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Warning)
                m_Warnings.emplace_back(line);
        });
    }
    // The sink captures this fixture, so the earlier sink must be back before the fixture is
    // destroyed. The clock is reset because one test pins it, and later tests would otherwise see
    // that time.
    void TearDown() override
    {
        platform::Log::SetSink(std::move(m_PreviousSink));
        PlayerPrefs::Uninstall();
        platform::Clock::UseSystem();
    }

    std::vector<std::string> m_Warnings;
    platform::Log::Sink m_PreviousSink;
};

TEST_F(PlayerPrefsUtilTest, ExistsDeleteKeyAndClearSeeEveryKind)
{
    PlayerPrefsUtil::SetInt("i", 1);
    PlayerPrefsUtil::SetFloat("f", 1.0f);
    PlayerPrefsUtil::SetBool("b", true);
    EXPECT_TRUE(PlayerPrefsUtil::Exists("i"));
    EXPECT_TRUE(PlayerPrefsUtil::Exists("f"));
    EXPECT_TRUE(PlayerPrefsUtil::Exists("b"));
    // One key is removed by name and the other two by Clear, so both ways of deleting are seen to
    // work on their own.
    PlayerPrefsUtil::DeleteKey("i");
    EXPECT_FALSE(PlayerPrefsUtil::Exists("i"));
    PlayerPrefsUtil::Clear();
    EXPECT_FALSE(PlayerPrefsUtil::Exists("f"));
    EXPECT_FALSE(PlayerPrefsUtil::Exists("b"));
}

TEST_F(PlayerPrefsUtilTest, BooleansAreStoredAsOneAndZero)
{
    PlayerPrefsUtil::SetBool("on", true);
    PlayerPrefsUtil::SetBool("off", false);
    EXPECT_EQ(PlayerPrefsUtil::GetString("on"), "1");
    EXPECT_EQ(PlayerPrefsUtil::GetString("off"), "0");
}

struct BoolCase {
    const char* stored; // nullptr: key missing
    bool defaultValue;
    bool expected;
};

TEST_F(PlayerPrefsUtilTest, GetBoolIsTrueExactlyForTheTextOne)
{
    // The default counts only when the key is missing. Every stored text other than "1" is paired
    // with the default true and must still give false, including empty text, "01" and a "1" with a
    // trailing space.
    const BoolCase cases[] = {
        {nullptr, true, true}, {nullptr, false, false}, {"1", false, true},  {"0", true, false},
        {"true", true, false}, {"", true, false},       {"1 ", true, false}, {"01", true, false},
    };
    for (const auto& c : cases) {
        // Without this, a row for a missing key would read the text of the row before it.
        PlayerPrefsUtil::DeleteKey("flag");
        if (c.stored != nullptr)
            PlayerPrefsUtil::SetString("flag", c.stored);
        EXPECT_EQ(PlayerPrefsUtil::GetBool("flag", c.defaultValue), c.expected)
            << (c.stored ? c.stored : "(missing)") << " default " << c.defaultValue;
    }
}

TEST_F(PlayerPrefsUtilTest, GetBoolOfAnIntegerKeyGivesTheDefault)
{
    // A key holding an integer is treated as having no boolean: the stored 1 is not taken as true,
    // which the call with default false shows.
    PlayerPrefsUtil::SetInt("flag", 1);
    EXPECT_FALSE(PlayerPrefsUtil::GetBool("flag", false));
    EXPECT_TRUE(PlayerPrefsUtil::GetBool("flag", true));
}

// Written and read are separate because joining loses information; they differ where an item is
// empty or contains a comma.
struct StringListCase {
    std::vector<std::string> written;
    std::string stored;
    std::vector<std::string> read;
};

TEST_F(PlayerPrefsUtilTest, StringListsAreJoinedWithCommasAndLoseEmptyPieces)
{
    // Items are joined without escaping, so {"a,b", "c"} is stored as a,b,c and comes back as
    // three items. Empty items vanish on reading, and spaces are kept. Items that must survive the
    // round trip need to be non-empty and free of commas.
    const StringListCase cases[] = {
        {{}, "", {}},
        {{"tp_pass"}, "tp_pass", {"tp_pass"}},
        {{"a", "b", "c"}, "a,b,c", {"a", "b", "c"}},
        {{"a,b", "c"}, "a,b,c", {"a", "b", "c"}},
        {{"a", "", "b"}, "a,,b", {"a", "b"}},
        {{"", ""}, ",", {}},
        {{" x ", "y"}, " x ,y", {" x ", "y"}},
    };
    for (const auto& c : cases) {
        PlayerPrefsUtil::SetStringList("list", c.written);
        // The default "missing" separates an empty list, stored as empty text, from a key that was
        // never written.
        EXPECT_EQ(PlayerPrefsUtil::GetString("list", "missing"), c.stored);
        EXPECT_EQ(PlayerPrefsUtil::GetStringList("list"), c.read) << c.stored;
    }
    EXPECT_TRUE(PlayerPrefsUtil::GetStringList("absent").empty());
}

struct IntListCase {
    const char* stored;
    std::vector<int> read;
    bool warns;
};

TEST_F(PlayerPrefsUtilTest, IntListsKeepEveryReadableNumberAndWarnOfTheRest)
{
    // A bad piece costs only itself, not the list: "1,x,3" gives 1 and 3 with a warning. Empty
    // pieces are dropped silently. 2147483648 is one above the largest int and counts as
    // unreadable, as does a number followed by a space.
    const IntListCase cases[] = {
        {"", {}, false},
        {"1,-2,3", {1, -2, 3}, false},
        {"4,,5", {4, 5}, false},
        {",7,", {7}, false},
        {"2147483647,-2147483648", {2147483647, -2147483648}, false},
        {"1,x,3", {1, 3}, true},
        {"x,9", {9}, true},
        {"2147483648,6", {6}, true},
        {"1.5", {}, true},
        {"1 ,2", {2}, true},
        {"a,b", {}, true},
    };
    for (const auto& c : cases) {
        m_Warnings.clear();
        PlayerPrefsUtil::SetString("ints", c.stored);
        EXPECT_EQ(PlayerPrefsUtil::GetIntList("ints"), c.read) << c.stored;
        // Checks only whether there was a warning, not how many, since "a,b" holds two bad pieces.
        EXPECT_EQ(!m_Warnings.empty(), c.warns) << c.stored;
    }
    EXPECT_TRUE(PlayerPrefsUtil::GetIntList("absent").empty());
}

TEST_F(PlayerPrefsUtilTest, IntListsAreWrittenInDecimalJoinedWithCommas)
{
    PlayerPrefsUtil::SetIntList("ints", {3, -1, 0, 12});
    EXPECT_EQ(PlayerPrefsUtil::GetString("ints"), "3,-1,0,12");
    // An empty list is written as empty text and the key is not removed, so reading with a default
    // does not give "missing".
    PlayerPrefsUtil::SetIntList("ints", {});
    EXPECT_EQ(PlayerPrefsUtil::GetString("ints", "missing"), "");
}

struct Vector2Case {
    const char* stored;
    float x;
    float y;
};

TEST_F(PlayerPrefsUtilTest, GetVector2NeedsExactlyTwoNumbers)
{
    // The parts are separated by underscores and empty parts are ignored, so "_4_5_" reads as 4
    // and 5, while "5_" has one number left and gives the zero vector. A decimal comma, as in
    // "1,5_2", is refused too.
    const Vector2Case cases[] = {
        {"1.5_2", 1.5f, 2.0f}, {"-3.25_-0.5", -3.25f, -0.5f}, {"_4_5_", 4.0f, 5.0f}, {"5_", 0.0f, 0.0f},
        {"5", 0.0f, 0.0f},     {"1_2_3", 0.0f, 0.0f},         {"", 0.0f, 0.0f},      {"a_b", 0.0f, 0.0f},
        {"1,5_2", 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        PlayerPrefsUtil::SetString("pos", c.stored);
        EXPECT_EQ(PlayerPrefsUtil::GetVector2("pos"), platform::Vector2(c.x, c.y)) << c.stored;
    }
    EXPECT_EQ(PlayerPrefsUtil::GetVector2("absent"), platform::Vector2());
}

TEST_F(PlayerPrefsUtilTest, Vector2ReadsBackExactlyAsWritten)
{
    // Chosen to strain the text form: 0.1 has no exact binary value, -1e-7 is very small, and the
    // last pair holds the largest finite float and the smallest normal one, negated.
    const float values[][2] = {{-3.5f, 2.0f}, {0.1f, -1e-7f}, {123456.79f, -0.0f}, {3.4028235e38f, -1.17549435e-38f}};
    for (const auto& v : values) {
        PlayerPrefsUtil::SetVector2("pos", v[0], v[1]);
        std::string text = PlayerPrefsUtil::GetString("pos");
        // A decimal comma, as some locales write it, would make the text unreadable for
        // GetVector2.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(PlayerPrefsUtil::GetVector2("pos"), platform::Vector2(v[0], v[1])) << text;
    }
    PlayerPrefsUtil::SetVector2("pos", -3.5f, 2.0f);
    EXPECT_EQ(PlayerPrefsUtil::GetString("pos"), "-3.5_2");
}

TEST_F(PlayerPrefsUtilTest, DecimalsReadBackExactlyAndBadTextGivesTheDefault)
{
    for (double value : {0.1, -0.5, 1e300, 123456789.125, 0.0}) {
        PlayerPrefsUtil::SetDecimal("revenue", value);
        EXPECT_EQ(PlayerPrefsUtil::GetDecimal("revenue", -1.0), value);
    }
    PlayerPrefsUtil::SetDecimal("revenue", 0.1);
    // The text is the short 0.1, not a long expansion of the nearest double, and still reads back
    // to the same value.
    EXPECT_EQ(PlayerPrefsUtil::GetString("revenue"), "0.1");
    EXPECT_EQ(PlayerPrefsUtil::GetDecimal("absent", 2.5), 2.5);
    PlayerPrefsUtil::SetString("revenue", "lots");
    EXPECT_EQ(PlayerPrefsUtil::GetDecimal("revenue", 2.5), 2.5);
    // Exactly one warning, from "lots"; the absent key gave its default silently.
    EXPECT_EQ(m_Warnings.size(), 1u);
}

TEST_F(PlayerPrefsUtilTest, GetDateTimeOfAMissingKeyIsTheEpochOrTheDefault)
{
    EXPECT_EQ(PlayerPrefsUtil::GetDateTime("absent"), DateTime(1970, 1, 1, 0, 0, 0));
    DateTime fallback(2030, 5, 6, 7, 8, 9);
    EXPECT_EQ(PlayerPrefsUtil::GetDateTime("absent", fallback), fallback);
}

TEST_F(PlayerPrefsUtilTest, DateTimesAreWrittenInOneInvariantFormAndReadBackUnchanged)
{
    // A whole second is written without a fraction, year first and with no AM or PM, so the text
    // does not depend on regional settings.
    PlayerPrefsUtil::SetDateTime("day", DateTime(2026, 12, 23, 7, 30, 0));
    EXPECT_EQ(PlayerPrefsUtil::GetString("day"), "2026-12-23T07:30:00");
    EXPECT_EQ(PlayerPrefsUtil::GetDateTime("day"), DateTime(2026, 12, 23, 7, 30, 0));

    // Has a part finer than a millisecond, so a format that stopped at milliseconds would lose the
    // 1234 ticks and fail the comparison.
    DateTime precise = DateTime(2026, 2, 3, 4, 5, 6, 789).AddTicks(1234);
    PlayerPrefsUtil::SetDateTime("day", precise);
    EXPECT_EQ(PlayerPrefsUtil::GetDateTime("day"), precise) << PlayerPrefsUtil::GetString("day");
}

TEST_F(PlayerPrefsUtilTest, SetDateTimeWithoutAValueStoresTheUtcNow)
{
    // With the clock pinned, the time stored and the time UtcNow returns afterwards are the same;
    // on a running clock they could differ.
    platform::Clock::SetNow(DateTime(2026, 3, 4, 5, 6, 7, 0, platform::DateTimeKind::Local));
    PlayerPrefsUtil::SetDateTime("now");
    EXPECT_EQ(PlayerPrefsUtil::GetDateTime("now"), platform::Clock::UtcNow());
}

struct DateCase {
    const char* stored;
    DateTime expected;
};

TEST_F(PlayerPrefsUtilTest, DatesOfOlderFormsAreReadWithoutSwappingDayAndMonth)
{
    // With slashes the month comes first unless that is impossible: 23/12 can only be day first,
    // while 05/06 reads as May 6. With dots the day comes first even when both would fit, so
    // 3.1.2027 is January 3. The suffix may be in either case: 7:30 pm becomes 19:30 and 12:10 am
    // becomes 0:10. Outer spaces are ignored.
    const DateCase cases[] = {
        {"2026-12-23T07:30:00", DateTime(2026, 12, 23, 7, 30, 0)},
        {"2026-12-23 07:30:00", DateTime(2026, 12, 23, 7, 30, 0)},
        {"12/23/2026 7:30:00", DateTime(2026, 12, 23, 7, 30, 0)},
        {"12/23/2026 7:30:00 PM", DateTime(2026, 12, 23, 19, 30, 0)},
        {"2026/12/23 7:30:00", DateTime(2026, 12, 23, 7, 30, 0)},
        {"23/12/2026 07:30:00", DateTime(2026, 12, 23, 7, 30, 0)},
        {"23.12.2026 07:30:00", DateTime(2026, 12, 23, 7, 30, 0)},
        {"23.12.2026 07:30", DateTime(2026, 12, 23, 7, 30, 0)},
        {"23.12.2026", DateTime(2026, 12, 23)},
        {"23-12-2026 07:30:00", DateTime(2026, 12, 23, 7, 30, 0)},
        {"23-12-2026", DateTime(2026, 12, 23)},
        {"23/12/2026 7:30:00 pm", DateTime(2026, 12, 23, 19, 30, 0)},
        {"23/12/2026 7:30:00 PM", DateTime(2026, 12, 23, 19, 30, 0)},
        {"23/12/2026 12:10:00 am", DateTime(2026, 12, 23, 0, 10, 0)},
        {"12/23/2026 7:30:00 pm", DateTime(2026, 12, 23, 19, 30, 0)},
        {" 3.1.2027 9:05:00 ", DateTime(2027, 1, 3, 9, 5, 0)},
        // Both readings are possible: the month-first one, as the older builds wrote it.
        {"05/06/2026 00:00:00", DateTime(2026, 5, 6)},
    };
    for (const auto& c : cases) {
        PlayerPrefsUtil::SetString("day", c.stored);
        EXPECT_EQ(PlayerPrefsUtil::GetDateTime("day").ToString(), c.expected.ToString()) << c.stored;
    }
    // Older forms are accepted as normal input, so none of the rows may log anything.
    EXPECT_TRUE(m_Warnings.empty());
}

TEST_F(PlayerPrefsUtilTest, AnUnreadableDateGivesTheDefaultWithAWarning)
{
    DateTime fallback(2001, 2, 3);
    // None of these may be guessed at: a month 13, day and month both 31, two-digit years, mixed
    // separators, 13 o'clock with pm, a three-digit day and an unknown suffix all fail. Empty text
    // counts as unreadable as well.
    for (const char* stored : {"", "yesterday", "31/31/2026 00:00:00", "2026-13-01", "12/23/26 7:30:00", "99999",
                               "23-12/2026 07:30:00", "23/12/2026 13:00:00 pm", "23-12-26", "123-12-2026",
                               "23/12/2026 7:30:00 xm"}) {
        m_Warnings.clear();
        PlayerPrefsUtil::SetString("day", stored);
        EXPECT_EQ(PlayerPrefsUtil::GetDateTime("day", fallback), fallback) << stored;
        // Exactly one warning per value, however many date forms were tried before giving up.
        EXPECT_EQ(m_Warnings.size(), 1u) << stored;
    }
}

TEST_F(PlayerPrefsUtilTest, RecordsReadBackFromTheirJsonText)
{
    PassRecord record;
    record.m_Level = 12;
    // The quotes need escaping in JSON and the accented letters go beyond ASCII, so both must
    // survive writing and reading.
    record.m_Name = "season \"7\", \u00e9t\u00e9";
    record.m_Claimed = {1, 4, 9};
    record.m_Revenue = 0.125;
    record.m_Paid = true;
    PlayerPrefsUtil::Set("pass", record);
    auto read = PlayerPrefsUtil::Get<PassRecord>("pass");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->m_Level, 12);
    EXPECT_EQ(read->m_Name, record.m_Name);
    EXPECT_EQ(read->m_Claimed, record.m_Claimed);
    EXPECT_EQ(read->m_Revenue, 0.125);
    EXPECT_TRUE(read->m_Paid);
    // Looks at the raw text, because a round trip alone would also pass with other field names.
    EXPECT_NE(PlayerPrefsUtil::GetString("pass").find("\"m_Level\":12"), std::string::npos);
}

TEST_F(PlayerPrefsUtilTest, AMissingRecordIsAbsentAndBadJsonTooWithAWarning)
{
    EXPECT_FALSE(PlayerPrefsUtil::Get<PassRecord>("pass").has_value());
    EXPECT_TRUE(m_Warnings.empty());
    // Broken text is refused, and so is valid JSON that is not an object, such as an array, null
    // or a string. The result is empty and not a record full of defaults, so a caller can tell the
    // two apart.
    for (const char* stored : {"", "{", "[1,2]", "null", "\"text\""}) {
        m_Warnings.clear();
        PlayerPrefsUtil::SetString("pass", stored);
        EXPECT_FALSE(PlayerPrefsUtil::Get<PassRecord>("pass").has_value()) << stored;
        EXPECT_FALSE(m_Warnings.empty()) << stored;
    }
}

TEST_F(PlayerPrefsUtilTest, FieldsMissingOrOfAnotherTypeKeepTheirDefaults)
{
    // Each field is judged on its own. The level is text and stays 1, the absent name stays
    // "none", and the whole number 3 is accepted for a double. One wrong element discards the
    // whole claimed list, unlike GetIntList, which keeps the readable ones. The unknown field is
    // ignored.
    PlayerPrefsUtil::SetString("pass", R"({"m_Level":"high","m_Claimed":[1,"2"],"m_Revenue":3,"extra":1})");
    auto read = PlayerPrefsUtil::Get<PassRecord>("pass");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->m_Level, 1);
    EXPECT_EQ(read->m_Name, "none");
    EXPECT_TRUE(read->m_Claimed.empty());
    EXPECT_EQ(read->m_Revenue, 3.0);
}

TEST_F(PlayerPrefsUtilTest, NestedRecordsReadBackAndDeepTextDoesNotExhaustTheStack)
{
    SeasonRecord season;
    season.m_Pass.m_Level = 5;
    PlayerPrefsUtil::Set("season", season);
    EXPECT_EQ(PlayerPrefsUtil::Get<SeasonRecord>("season")->m_Pass.m_Level, 5);

    // Builds 100000 nested objects around a single 1, with as many closing braces as opening ones,
    // so the text is valid JSON. A reader that called itself once per level could run out of stack
    // here.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "{\"m_Pass\":";
    deep += "1" + std::string(100000, '}');
    // The deep part sits in a field the record does not know, beside one it does.
    PlayerPrefsUtil::SetString("season", R"({"m_Pass":{"m_Level":7,"m_Deep":)" + deep + "}}");
    auto read = PlayerPrefsUtil::Get<SeasonRecord>("season");
    ASSERT_TRUE(read.has_value());
    // Skipping the deep value must not cost the known field beside it, so the level still arrives
    // as 7.
    EXPECT_EQ(read->m_Pass.m_Level, 7);
}

} // namespace
} // namespace pairwell
