/*
 * Translates markers to and from their saved names through one table indexed by the enum's value.
 */
#include "rules/FindType.h"

#include "rules/SavedTextFormat.h"

#include <array>

namespace pairwell {

namespace {

constexpr std::array<std::string_view, 8> kNames = {"None", "Undo", "Shuffle", "Swap", "Hint", "Egg", "TenPass", "Hole"};

} // namespace

std::string_view FindTypeName(FindType type)
{
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index in the cast, so this one test covers both ends.
    return index < kNames.size() ? kNames[index] : std::string_view("None");
}

std::optional<FindType> ParseFindType(std::string_view text)
{
    const auto index = SavedTextFormat::ParseEnumIndex(text, kNames);
    if (!index)
        return std::nullopt;
    return static_cast<FindType>(*index);
}

} // namespace pairwell
