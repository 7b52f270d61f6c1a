#pragma once

#include <cstdint>
#include <string_view>

namespace pairwell {

enum class GameMode : std::int32_t { Classic = 0, Dynamic = 1, Survival = 2, Guide = 3, FirstGuide = 4 };

enum class PropType : std::int32_t { Undo = 0, Shuffle = 1, Swap = 2, Hint = 3 };

// Keys and texts use the value's name, never its number; "" for a value outside the enumeration.
constexpr std::string_view GameModeName(GameMode mode)
{
    switch (mode) {
    case GameMode::Classic: return "Classic";
    case GameMode::Dynamic: return "Dynamic";
    case GameMode::Survival: return "Survival";
    case GameMode::Guide: return "Guide";
    case GameMode::FirstGuide: return "FirstGuide";
    }
    return {};
}

constexpr std::string_view PropTypeName(PropType type)
{
    switch (type) {
    case PropType::Undo: return "Undo";
    case PropType::Shuffle: return "Shuffle";
    case PropType::Swap: return "Swap";
    case PropType::Hint: return "Hint";
    }
    return {};
}

} // namespace pairwell
