#include "platform/sdk/RemoteConfigValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <string_view>

namespace pairwell::platform {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <typename Number>
std::optional<Number> ReadWhole(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

template <std::size_t N>
bool IsOneOf(std::string_view text, const std::array<std::string_view, N>& words)
{
    return std::any_of(words.begin(), words.end(), [text](std::string_view w) { return EqualsIgnoringCase(text, w); });
}

// -2^63 and 2^63: every double in [low, high) converts to a 64-bit integer exactly.
constexpr double kLowestLong = -9223372036854775808.0;
constexpr double kBeyondLargestLong = 9223372036854775808.0;

constexpr std::array<std::string_view, 6> kTrueWords = {"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 7> kFalseWords = {"0", "false", "f", "no", "n", "off", ""};

} // namespace

std::optional<std::int64_t> RemoteConfigValue::LongValue() const
{
    if (const auto whole = ReadWhole<std::int64_t>(m_Text))
        return whole;
    // JSON writers may give a whole number a fraction or an exponent ("1000.0", "1e3").
    const auto number = DoubleValue();
    if (!number || std::trunc(*number) != *number || *number < kLowestLong || *number >= kBeyondLargestLong)
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<double> RemoteConfigValue::DoubleValue() const
{
    const auto value = ReadWhole<double>(m_Text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<bool> RemoteConfigValue::BooleanValue() const
{
    const std::string_view text = Trimmed(m_Text);
    if (IsOneOf(text, kTrueWords))
        return true;
    if (IsOneOf(text, kFalseWords))
        return false;
    return std::nullopt;
}

} // namespace pairwell::platform
