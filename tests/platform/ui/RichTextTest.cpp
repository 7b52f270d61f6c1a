/*
 * Checks how marked-up text is split into runs of one style and how the same markup is stripped to
 * plain text. A table of input strings and expected runs drives one parameterized test, and a
 * separate test covers stripping. The common rule is that a tag counts only when it is well formed
 * and properly paired; otherwise its characters stay in the text.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pairwell::platform {
namespace {

using Run = RichText::Run;
using Style = RichText::Style;

// Leaves the size unset and bold off, so a run compares equal only if the colour tag changed
// nothing else.
Style Colored(std::uint32_t rgb)
{
    return Style{Color::FromHex(rgb), std::nullopt, false};
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters and digits.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<Run> expected;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns)
{
    EXPECT_EQ(RichText::Parse(GetParam().text), GetParam().expected);
}

// Unset style fields are inherited from the enclosing tag: in Nested, "b" has its own colour but
// keeps size 50. In the crossed case the size pair matches, so the bold tags on either side of its
// opening become text, the second one inside the size 20 run. An empty pair leaves no run and no
// split: "a" and "b" share a style and join into "ab".
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"Plain", "12 + 8", {{"12 + 8", {}}}},
        ParseCase{"Empty", "", {}},
        ParseCase{"Color", "a<color=#FF0000>b</color>c", {{"a", {}}, {"b", Colored(0xFF0000)}, {"c", {}}}},
        ParseCase{"ColorWithAlpha", "<color=#00FF0080>x</color>",
                  {{"x", Style{Color::FromHex(0x00FF0080, true), std::nullopt, false}}}},
        ParseCase{"SingleQuoted", "<color='#0000ff'>x</color>", {{"x", Colored(0x0000FF)}}},
        ParseCase{"DoubleQuoted", "<color=\"#0000FF\">x</color>", {{"x", Colored(0x0000FF)}}},
        ParseCase{"CaseInsensitive", "<COLOR=#ff0000>x</Color>", {{"x", Colored(0xFF0000)}}},
        ParseCase{"Size", "<size=60>Big</size> small", {{"Big", Style{std::nullopt, 60.0f, false}}, {" small", {}}}},
        ParseCase{"Nested",
                  "<size=50>a<color=#112233>b</color>c</size>",
                  {{"a", Style{std::nullopt, 50.0f, false}},
                   {"b", Style{Color::FromHex(0x112233), 50.0f, false}},
                   {"c", Style{std::nullopt, 50.0f, false}}}},
        ParseCase{"Bold", "<b>x</b>", {{"x", Style{std::nullopt, std::nullopt, true}}}},
        ParseCase{"ShortHexIsText", "<color=#FFF>x</color>", {{"<color=#FFF>x</color>", {}}}},
        ParseCase{"BadHexIsText", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", {}}}},
        ParseCase{"NamedColourIsText", "<color=red>x</color>", {{"<color=red>x</color>", {}}}},
        ParseCase{"UnclosedQuoteIsText", "<color='#FF0000>x</color>", {{"<color='#FF0000>x</color>", {}}}},
        ParseCase{"UnclosedTagIsText", "<color=#FF0000>x", {{"<color=#FF0000>x", {}}}},
        ParseCase{"StrayCloseIsText", "x</size>", {{"x</size>", {}}}},
        ParseCase{"UnknownTagIsText", "<i>x</i>", {{"<i>x</i>", {}}}},
        ParseCase{"SizeNotNumberIsText", "<size=big>x</size>", {{"<size=big>x</size>", {}}}},
        ParseCase{"ZeroSizeIsText", "<size=0>x</size>", {{"<size=0>x</size>", {}}}},
        ParseCase{"OpenBracketOnly", "a < b", {{"a < b", {}}}},
        ParseCase{"CrossedTagsKeepTheMatchingPair",
                  "<b><size=20>x</b></size>",
                  {{"<b>", {}}, {"x</b>", Style{std::nullopt, 20.0f, false}}}},
        ParseCase{"EmptyTagPair", "a<color=#FF0000></color>b", {{"ab", {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Stripping follows the same validity rule as parsing: the two nested pairs vanish to give "Score
// 120!", while the three-digit colour is no tag and stays whole, closing part included.
TEST(RichTextStrip, LeavesWhatThePlayerReads)
{
    EXPECT_EQ(RichText::Strip("Score <color=#FFCC00><size=60>120</size></color>!"), "Score 120!");
    EXPECT_EQ(RichText::Strip("<color=#FFF>odd</color>"), "<color=#FFF>odd</color>");
}

} // namespace
} // namespace pairwell::platform
