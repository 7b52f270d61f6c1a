#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pairwell {

// Same order as PropType, so a reward type converts to the prop it grants.
enum class RewardType : std::int32_t { Undo = 0, Shuffle = 1, Swap = 2, Hint = 3 };

enum class PassRewardState : std::int32_t { Locked = 0, Unlocked = 1, Awarded = 2 };

// What one reward slot holds. The name is the contents ("Prop_a_b_c_d": a Undo, b Shuffle,
// c Swap, d Hint; "Random_n": n props drawn at claim time), so the names are part of the format.
enum class PassRewardType : std::int32_t {
    Prop_1_0_0_0,
    Prop_3_0_0_0,
    Prop_0_2_0_0,
    Prop_0_0_1_0,
    Prop_0_0_2_0,
    Prop_0_0_3_0,
    Prop_0_0_0_1,
    Prop_0_0_0_3,
    Prop_0_0_0_4,
    Prop_1_1_0_0,
    Prop_1_0_1_0,
    Prop_1_0_2_0,
    Prop_2_0_1_0,
    Prop_2_0_2_0,
    Prop_3_0_1_0,
    Prop_1_0_0_2,
    Prop_0_1_0_1,
    Prop_0_0_1_1,
    Prop_0_0_1_2,
    Prop_0_0_1_3,
    Prop_0_0_2_2,
    Prop_1_2_0_2,
    Prop_0_2_2_2,
    Prop_0_2_2_4,
    Prop_1_1_1_1,
    Prop_1_1_1_3,
    Prop_2_1_3_3,
    Prop_2_2_2_3,
    Prop_3_3_2_4,
    Prop_5_4_3_6,
    Random_2,
    Random_4,
};

inline constexpr std::array<std::string_view, 32> PassRewardTypeNames = {
    "Prop_1_0_0_0", "Prop_3_0_0_0", "Prop_0_2_0_0", "Prop_0_0_1_0", "Prop_0_0_2_0", "Prop_0_0_3_0",
    "Prop_0_0_0_1", "Prop_0_0_0_3", "Prop_0_0_0_4", "Prop_1_1_0_0", "Prop_1_0_1_0", "Prop_1_0_2_0",
    "Prop_2_0_1_0", "Prop_2_0_2_0", "Prop_3_0_1_0", "Prop_1_0_0_2", "Prop_0_1_0_1", "Prop_0_0_1_1",
    "Prop_0_0_1_2", "Prop_0_0_1_3", "Prop_0_0_2_2", "Prop_1_2_0_2", "Prop_0_2_2_2", "Prop_0_2_2_4",
    "Prop_1_1_1_1", "Prop_1_1_1_3", "Prop_2_1_3_3", "Prop_2_2_2_3", "Prop_3_3_2_4", "Prop_5_4_3_6",
    "Random_2",     "Random_4",
};

// The value's name, or "" for a value outside the enumeration.
constexpr std::string_view PassRewardTypeName(PassRewardType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < PassRewardTypeNames.size() ? PassRewardTypeNames[index] : std::string_view{};
}

constexpr std::string_view RewardTypeName(RewardType type)
{
    switch (type) {
    case RewardType::Undo: return "Undo";
    case RewardType::Shuffle: return "Shuffle";
    case RewardType::Swap: return "Swap";
    case RewardType::Hint: return "Hint";
    }
    return {};
}

} // namespace pairwell
