#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

namespace pairwell {

// Whole-text number reading for the command line and scripts: no sign tricks, no trailing junk.
class NumberText {
public:
    template <typename T>
    static std::optional<T> Integer(std::string_view text)
    {
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc() || stop != end)
            return std::nullopt;
        return value;
    }

    static std::optional<double> Decimal(std::string_view text)
    {
        double value = 0.0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
        if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
            return std::nullopt;
        return value;
    }
};

} // namespace pairwell
