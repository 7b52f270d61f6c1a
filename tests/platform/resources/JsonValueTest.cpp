/*
 * Checks how JsonValue parses text and how values are read from it. Lookups by key or index can be
 * chained, and a read that finds nothing fitting returns the caller's fallback, so only Parse
 * itself reports failure, as an empty result with a reason.
 */
#include "platform/resources/JsonValue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pairwell::platform::JsonValue;

TEST(JsonValue, ReadsMembersElementsAndKinds)
{
    const auto value = JsonValue::Parse(
        R"({"id":"tp_pass","price":4.99,"count":3,"big":18446744073709551615,"on":true,
            "props":[1,2,3],"none":null,"nested":{"a":{"b":"deep"}}})");
    ASSERT_TRUE(value);
    const JsonValue& v = *value;
    EXPECT_TRUE(v.IsObject());
    EXPECT_EQ(v["id"].AsString(), "tp_pass");
    EXPECT_DOUBLE_EQ(v["price"].AsDouble(), 4.99);
    // The fraction is cut off, not rounded: 4.99 gives 4.
    EXPECT_EQ(v["price"].AsInt(), 4);
    EXPECT_EQ(v["count"].AsInt(), 3);
    EXPECT_EQ(v["big"].AsInt(-1), -1); // does not fit
    EXPECT_TRUE(v["on"].AsBool());
    EXPECT_EQ(v["props"].Size(), 3u);
    EXPECT_EQ(v["props"][2].AsInt(), 3);
    EXPECT_TRUE(v["none"].IsNull());
    EXPECT_TRUE(v.Has("none"));
    EXPECT_EQ(v["nested"]["a"]["b"].AsString(), "deep");
    // Keys come in alphabetical order, not in the order of the text, which starts with "id".
    EXPECT_EQ(v.Keys().front(), "big");
    EXPECT_EQ(v["props"].Dump(), "[1,2,3]");
}

// Reading what is not there never fails; the caller's fallback comes back.
TEST(JsonValue, MissingOrMismatchedReadsGiveTheFallback)
{
    const auto value = JsonValue::Parse(R"({"name":"x","list":[1],"n":5})");
    ASSERT_TRUE(value);
    const JsonValue& v = *value;
    EXPECT_TRUE(v["absent"].IsNull());
    EXPECT_FALSE(v.Has("absent"));
    // Looking into a missing value gives another null value, so the chain runs to its end and
    // AsString falls back.
    EXPECT_EQ(v["absent"]["deeper"][7].AsString("fb"), "fb");
    EXPECT_EQ(v["name"].AsInt(9), 9);
    EXPECT_EQ(v["n"].AsString("fb"), "fb");
    EXPECT_FALSE(v["n"].AsBool(false));
    EXPECT_EQ(v["list"][1].AsInt(-2), -2);
    EXPECT_EQ(v["list"]["key"].AsInt(-3), -3);
    EXPECT_EQ(v["name"][0].AsInt(-4), -4);
    EXPECT_EQ(v["name"].Size(), 0u);
    EXPECT_TRUE(v["list"].Keys().empty());
    EXPECT_TRUE(JsonValue().IsNull());
}

TEST(JsonValue, ViewsOutliveTheValueTheyCameFrom)
{
    JsonValue inner;
    {
        const auto value = JsonValue::Parse(R"({"a":{"b":[10,20]}})");
        ASSERT_TRUE(value);
        // inner must keep alive what it refers to, since the parsed value is destroyed at the end
        // of this block.
        inner = (*value)["a"]["b"];
    }
    EXPECT_EQ(inner[1].AsInt(), 20);
}

TEST(JsonValue, TextThatIsNotJsonIsRefusedWithAReason)
{
    // Properly closed, but one level beyond the limit; the next text sits exactly on it and must
    // pass. Brackets inside a string are not nesting and do not count.
    const std::string deep = std::string(JsonValue::MaxDepth + 1, '[') + std::string(JsonValue::MaxDepth + 1, ']');
    const std::string shallowEnough = std::string(JsonValue::MaxDepth, '[') + std::string(JsonValue::MaxDepth, ']');
    const std::string bracketsInString = "[\"" + std::string(500, '[') + "\"]";
    // The last text is closed properly, but its bytes FF and FE cannot occur in UTF-8.
    const char* malformed[] = {"", "{", "{\"a\":}", "[1,2,]", "nul", "{\"a\" 1}", "\"unterminated", "[1] trailing",
                               "\"\xff\xfe\""};
    for (const char* text : malformed) {
        // Fresh for each text, so a reason left by the one before cannot pass for a new one.
        std::string error;
        EXPECT_FALSE(JsonValue::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(JsonValue::Parse(deep, &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
    EXPECT_TRUE(JsonValue::Parse(shallowEnough));
    EXPECT_TRUE(JsonValue::Parse(bracketsInString));
}

} // namespace
