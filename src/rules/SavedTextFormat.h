#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell::SavedTextFormat {

// A plain decimal without sign or spaces, within [min, max]; none otherwise.
inline std::optional<std::int32_t> ParseDecimal(std::string_view text, std::int32_t min = 0,
                                                std::int32_t max = std::numeric_limits<std::int32_t>::max())
{
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < min || value > max)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// An enumeration value written by its name, or by its decimal value; names are case-sensitive.
template <std::size_t N>
std::optional<std::size_t> ParseEnumIndex(std::string_view text, const std::array<std::string_view, N>& names)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text)
            return i;
    }
    const auto value = ParseDecimal(text, 0, static_cast<std::int32_t>(N) - 1);
    if (!value)
        return std::nullopt;
    return static_cast<std::size_t>(*value);
}

} // namespace pairwell::SavedTextFormat
