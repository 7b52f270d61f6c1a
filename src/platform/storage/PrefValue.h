#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace pairwell::platform {

// One stored preference: its kind travels with it, so a key read as another kind gives the
// caller's default instead of a converted value.
using PrefValue = std::variant<std::int32_t, float, std::string>;

enum class PrefKind { Int = 0, Float = 1, String = 2 };

inline PrefKind KindOf(const PrefValue& value)
{
    return static_cast<PrefKind>(value.index());
}

} // namespace pairwell::platform
