/*
 * Defines the text forms of stored values and reads them back. Numbers are written with fmt and
 * read with from_chars, both independent of the locale, so a changed device language does not
 * alter their meaning. Readers of a single value give an empty optional on bad text and leave the
 * fallback to the caller, while the int list reader skips bad pieces and counts them. One splitter
 * serves both the lists and the float pairs. Dates go to the platform's reader first and to a
 * day-first rearrangement after that.
 */
#include "data/PrefsText.h"

#include <fmt/format.h>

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
    // Both tests are needed: from_chars succeeds on "12abc" and stops after 12, which the end
    // pointer reveals, while a number too large for the type shows up in the error code.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// How many decimal digits the text starts with.
std::size_t DigitRun(std::string_view text)
{
    std::size_t count = 0;
    // The size test comes first so that a text made of digits alone does not read past its end.
    while (count < text.size() && text[count] >= '0' && text[count] <= '9')
        ++count;
    return count;
}

template <typename T>
std::string Join(const std::vector<T>& list)
{
    // The separator is a single char without a terminator, so the view is built with an explicit
    // length of 1.
    return fmt::format("{}", fmt::join(list, std::string_view(&PrefsText::ListSeparator, 1)));
}

} // namespace

std::string PrefsText::FormatBool(bool value)
{
    return std::string(value ? True : False);
}

std::string PrefsText::FormatFloat(float value)
{
    // fmt writes the shortest text that reads back as the same float, so a stored value survives a
    // round trip unchanged.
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
        // Without a separator, at is npos and the piece is the whole rest. Empty pieces are
        // dropped: "a,,b," gives "a" and "b".
        auto piece = text.substr(0, at);
        if (!piece.empty())
            pieces.emplace_back(piece);
        // Must leave before the prefix is removed: npos + 1 wraps to 0, which would remove nothing
        // and loop forever.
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

std::vector<int> PrefsText::ParseIntList(std::string_view text, std::size_t* unreadablePieces)
{
    std::vector<int> list;
    std::size_t unreadable = 0;
    for (const auto& piece : Split(text, ListSeparator)) {
        // A piece must be a whole int, so "1.5", " 7" and a number beyond the int range count as
        // unreadable. Order and duplicates are kept.
        if (auto value = ParseInt(piece))
            list.push_back(*value);
        else
            ++unreadable;
    }
    if (unreadablePieces != nullptr)
        *unreadablePieces = unreadable;
    return list;
}

std::string PrefsText::FormatVector2(float x, float y)
{
    // The underscore must stay equal to PairSeparator. It cannot occur inside a formatted float,
    // unlike "-" or ".", so "-1.5_2" splits cleanly.
    return fmt::format("{0}_{1}", x, y);
}

std::optional<platform::Vector2> PrefsText::ParseVector2(std::string_view text)
{
    auto pieces = Split(text, PairSeparator);
    // Counts non-empty pieces, so "1__2" still passes as a pair.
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

// "23/12/2026 7:30:00 pm", "23.12.2026 07:30" or "23-12-2026 07:30:00": forms of day-first
// cultures, read only where the month-first reading failed, so an ambiguous date keeps the
// month-first meaning. Day and month change places and the one date reader does the rest.
std::optional<platform::DateTime> PrefsText::ParseDayFirst(std::string_view text)
{
    constexpr std::string_view Separators = "/.-";
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(begin);
    const std::size_t dayDigits = DigitRun(text);
    // The length test has to precede the look at the next character, which would otherwise lie
    // past the end. A text that starts with a four-digit year drops out here.
    if (dayDigits < 1 || dayDigits > 2 || dayDigits == text.size() ||
        Separators.find(text[dayDigits]) == std::string_view::npos)
        return std::nullopt;
    const char separator = text[dayDigits];
    const std::string_view rest = text.substr(dayDigits + 1);
    const std::size_t monthDigits = DigitRun(rest);
    // The second separator must equal the first, so "23/12-2026" is refused.
    if (monthDigits < 1 || monthDigits > 2 || monthDigits == rest.size() || rest[monthDigits] != separator)
        return std::nullopt;
    // "23.12.2026 07:30" becomes "12/23/2026 07:30"; what follows the second separator is copied
    // as it stands. Ranges are not checked here, so 45/12/2026 goes on as 12/45/2026 and the
    // reader decides.
    const std::string monthFirst = fmt::format("{}/{}/{}", rest.substr(0, monthDigits), text.substr(0, dayDigits),
                                               rest.substr(monthDigits + 1));
    return platform::DateTime::Parse(monthFirst);
}

} // namespace pairwell
