#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pairwell {

// The reward or prop marker lying on a cell; the names are part of the saved text.
enum class FindType : std::int32_t {
    None = 0,
    Undo = 1,
    Shuffle = 2,
    Swap = 3,
    Hint = 4,
    Egg = 5,
    TenPass = 6,
    Hole = 7,
};

// Which values may pair.
enum class MergeType : std::int32_t {
    Freedom = 0,   // equal or adding up to 10
    Equal = 1,
    AndForTen = 2,
};

std::string_view FindTypeName(FindType type);
// Reads a marker by its name or its decimal value; none for anything else.
std::optional<FindType> ParseFindType(std::string_view text);

} // namespace pairwell
