#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Vector2.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell {

// The text forms of stored values that the preference store cannot hold natively. Every reader
// answers nothing for text it cannot read; none of them throws.
class PrefsText {
public:
    static constexpr std::string_view True = "1";
    static constexpr std::string_view False = "0";
    static constexpr char ListSeparator = ',';
    static constexpr char PairSeparator = '_';

    static std::string FormatBool(bool value);
    // Shortest text that reads back as the same number; never holds "," or "_".
    static std::string FormatFloat(float value);
    static std::string FormatDecimal(double value);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDecimal(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);

    // The pieces between separators, empty ones dropped.
    static std::vector<std::string> Split(std::string_view text, char separator);
    static std::string JoinStrings(const std::vector<std::string>& list);
    static std::string JoinInts(const std::vector<int>& list);
    // The pieces that are 32-bit decimal integers, in order; the others are skipped and counted
    // in unreadablePieces when it is given.
    static std::vector<int> ParseIntList(std::string_view text, std::size_t* unreadablePieces = nullptr);

    static std::string FormatVector2(float x, float y);
    // Exactly two pieces that are numbers; anything else gives nothing.
    static std::optional<platform::Vector2> ParseVector2(std::string_view text);

    // One culture-invariant form, "2026-12-23T07:30:00" (with a fraction only when the value
    // holds one), so a change of the device's language cannot swap day and month.
    static std::string FormatDateTime(const platform::DateTime& value);
    // The invariant form first, then the general forms older builds wrote.
    static std::optional<platform::DateTime> ParseDateTime(std::string_view text);

private:
    static std::optional<platform::DateTime> ParseDayFirst(std::string_view text);
};

} // namespace pairwell
