#include "data/PrefsText.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace pairwell {

namespace {

// Whole text or nothing: no leading sign other than "-", no spaces, no trailing bytes.
template <typename T>
std::optional<T> ParseWhole(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <typename T>
std::string Join(const std::vector<T>& list)
{
    return fmt::format("{}", fmt::join(list, std::string_view(&PrefsText::ListSeparator, 1)));
}

} // namespace

std::string PrefsText::FormatBool(bool value)
{
    return std::string(value ? True : False);
}

std::string PrefsText::FormatFloat(float value)
{
    return fmt::format("{}", value);
}

std::string PrefsText::FormatDecimal(double value)
{
    return fmt::format("{}", value);
}

std::optional<float> PrefsText::ParseFloat(std::string_view text)
{
    return ParseWhole<float>(text);
}

std::optional<double> PrefsText::ParseDecimal(std::string_view text)
{
    return ParseWhole<double>(text);
}

std::optional<int> PrefsText::ParseInt(std::string_view text)
{
    return ParseWhole<int>(text);
}

std::vector<std::string> PrefsText::Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    while (!text.empty()) {
        auto at = text.find(separator);
        auto piece = text.substr(0, at);
        if (!piece.empty())
            pieces.emplace_back(piece);
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + 1);
    }
    return pieces;
}

std::string PrefsText::JoinStrings(const std::vector<std::string>& list)
{
    return Join(list);
}

std::string PrefsText::JoinInts(const std::vector<int>& list)
{
    return Join(list);
}

std::optional<std::vector<int>> PrefsText::ParseIntList(std::string_view text)
{
    std::vector<int> list;
    for (const auto& piece : Split(text, ListSeparator)) {
        auto value = ParseInt(piece);
        if (!value)
            return std::nullopt;
        list.push_back(*value);
    }
    return list;
}

std::string PrefsText::FormatVector2(float x, float y)
{
    return fmt::format("{0}_{1}", x, y);
}

std::optional<platform::Vector2> PrefsText::ParseVector2(std::string_view text)
{
    auto pieces = Split(text, PairSeparator);
    if (pieces.size() != 2)
        return std::nullopt;
    auto x = ParseFloat(pieces[0]);
    auto y = ParseFloat(pieces[1]);
    if (!x || !y)
        return std::nullopt;
    return platform::Vector2(*x, *y);
}

std::string PrefsText::FormatDateTime(const platform::DateTime& value)
{
    std::string text = value.ToString();
    // "yyyy-MM-ddTHH:mm:ss" is 19 characters; the fraction only when there is one.
    if (value.Ticks() % platform::DateTime::TicksPerSecond == 0 && text.size() > 19)
        text.resize(19);
    return text;
}

std::optional<platform::DateTime> PrefsText::ParseDateTime(std::string_view text)
{
    if (auto value = platform::DateTime::Parse(text))
        return value;
    return ParseDayFirst(text);
}

// "23/12/2026 7:30:00" or "23.12.2026 07:30": forms of day-first cultures, read only where the
// month-first reading failed, so an ambiguous date keeps the month-first meaning.
std::optional<platform::DateTime> PrefsText::ParseDayFirst(std::string_view text)
{
    std::array<int, 6> fields{};
    std::size_t count = 0;
    std::size_t digits = 0;
    const std::string_view separators[] = {"/.", "/.", " ", ":", ":"};
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (++digits > 4)
                return std::nullopt;
            fields[count] = fields[count] * 10 + (c - '0');
            continue;
        }
        if (digits == 0 || count >= 5 || separators[count].find(c) == std::string_view::npos)
            return std::nullopt;
        digits = 0;
        ++count;
    }
    if (digits == 0 || (count != 2 && count != 4 && count != 5))
        return std::nullopt;
    if (count >= 2 && fields[2] < 1000)
        return std::nullopt;
    return platform::DateTime::TryMake(fields[2], fields[1], fields[0], fields[3], fields[4], fields[5]);
}

} // namespace pairwell
