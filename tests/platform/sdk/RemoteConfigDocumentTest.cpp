/*
 * Checks how a remote config document turns into text values, and how those texts are then read as
 * numbers or booleans. Parse flattens a JSON object into a key-to-text map or refuses it whole
 * with a reason, and Write produces a document that Parse accepts again. RemoteConfigValue
 * converts such a text on demand and answers with an empty optional where the text does not fit
 * the type asked for.
 */
#include "platform/sdk/RemoteConfigDocument.h"
#include "platform/sdk/RemoteConfigValue.h"

#include <gtest/gtest.h>

namespace {

using namespace pairwell::platform;

TEST(RemoteConfigDocumentTest, ReadsTextsNumbersAndBooleansAsText)
{
    const auto values = RemoteConfigDocument::Parse(
        R"({"tp_aeo_troas": 0.05, "tp_aeo_day_rewarded": 3, "tp_config_good_user": true, "tp_aeo_tcpa": "[1,2,3,4,5]"})");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->at("tp_aeo_troas"), "0.05");
    EXPECT_EQ(values->at("tp_aeo_day_rewarded"), "3");
    EXPECT_EQ(values->at("tp_config_good_user"), "true");
    EXPECT_EQ(values->at("tp_aeo_tcpa"), "[1,2,3,4,5]");
}

TEST(RemoteConfigDocumentTest, RefusesABadDocumentAsAWhole)
{
    const char* cases[] = {
        "",
        "not json",
        R"({"tp_aeo_day_rewarded": 3)", // cut off
        R"([1, 2])",
        R"("text")",
        R"({"tp_a": 1, "tp_b": null})",
        R"({"tp_a": 1, "tp_b": {"nested": 1}})",
        R"({"tp_a": [1]})",
        R"({"": 1})",
    };
    for (const char* text : cases) {
        // Declared inside the loop, so a reason left by an earlier case cannot satisfy the check
        // for a later one.
        std::string why;
        EXPECT_FALSE(RemoteConfigDocument::Parse(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(RemoteConfigDocumentTest, WrittenValuesReadBackUnchanged)
{
    const RemoteConfigDocument::Values values{{"a", "1"}, {"b", "quote \" and \\ slash"}, {"c", ""}};
    // A refused document would compare unequal to the values, so this also fails when Parse
    // rejects what Write produced.
    EXPECT_EQ(RemoteConfigDocument::Parse(RemoteConfigDocument::Write(values)), values);
}

TEST(RemoteConfigValueTest, ReadsEachTypeOnlyFromMatchingText)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> asLong;
        std::optional<double> asDouble;
        std::optional<bool> asBool;
    };
    // Whole numbers count as longs however they are spelled: "1e3" gives 1000, while "1.5" gives
    // none. One past INT64_MAX has no long but still has a double. As doubles, both texts near
    // that limit round to the same number.
    const Case cases[] = {
        {"50", 50, 50.0, std::nullopt},
        {" -1 ", -1, -1.0, std::nullopt},
        {"0.5", std::nullopt, 0.5, std::nullopt},
        {"1", 1, 1.0, true},
        {"0", 0, 0.0, false},
        {"TRUE", std::nullopt, std::nullopt, true},
        {"off", std::nullopt, std::nullopt, false},
        {"", std::nullopt, std::nullopt, false},
        {"9223372036854775807", INT64_MAX, 9223372036854775807.0, std::nullopt},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"1e400", std::nullopt, std::nullopt, std::nullopt},
        {"1e3", 1000, 1000.0, std::nullopt},
        {"1000.0", 1000, 1000.0, std::nullopt},
        {"-2.5e1", -25, -25.0, std::nullopt},
        {"-0.0", 0, -0.0, std::nullopt},
        {"1.5", std::nullopt, 1.5, std::nullopt},
        {"1e-3", std::nullopt, 0.001, std::nullopt},
        {"9.3e18", std::nullopt, 9.3e18, std::nullopt},
        {"-9.2233720368547758e18", INT64_MIN, -9223372036854775808.0, std::nullopt},
    };
    for (const auto& c : cases) {
        const RemoteConfigValue value(c.text, RemoteValueSource::Remote);
        EXPECT_EQ(value.LongValue(), c.asLong) << c.text;
        EXPECT_EQ(value.DoubleValue(), c.asDouble) << c.text;
        EXPECT_EQ(value.BooleanValue(), c.asBool) << c.text;
    }
}

} // namespace
