#pragma once

#include <cstdint>
#include <string>

namespace pairwell {

// The placements the game shows ads at. Member names go to the SDK as placement strings.
class AdPlacement {
public:
    enum class Reward : std::int32_t { GetProp = 0, ShopGetProp = 1, SurvivalRevive = 2 };
    enum class Interstitital : std::int32_t { Add = 0, Level_Start = 1 };
};

// The member's name; a value outside the enumeration reads as its number.
std::string ToString(AdPlacement::Reward placement);
std::string ToString(AdPlacement::Interstitital placement);

} // namespace pairwell
