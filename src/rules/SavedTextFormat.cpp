/*
 * Turns 32-bit numbers into decimal text and back with the locale-independent charconv calls.
 */
#include "rules/SavedTextFormat.h"

#include <charconv>

namespace pairwell::SavedTextFormat {

std::optional<std::int32_t> ParseDecimal(std::string_view text, std::int32_t min, std::int32_t max)
{
    if (text.empty())
        return std::nullopt;
    // from_chars would accept a leading minus, so the characters are tested first.
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for 32 bits, such as 2147483648, is reported as an error and refused.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

void AppendDecimal(std::string& out, std::int32_t value)
{
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    (void)error; // 16 characters hold every 32-bit value
    out.append(buffer, end);
}

} // namespace pairwell::SavedTextFormat
