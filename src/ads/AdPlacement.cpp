#include "ads/AdPlacement.h"

namespace pairwell {

std::string ToString(AdPlacement::Reward placement)
{
    switch (placement) {
    case AdPlacement::Reward::GetProp: return "GetProp";
    case AdPlacement::Reward::ShopGetProp: return "ShopGetProp";
    case AdPlacement::Reward::SurvivalRevive: return "SurvivalRevive";
    }
    return std::to_string(static_cast<std::int32_t>(placement));
}

std::string ToString(AdPlacement::Interstitital placement)
{
    switch (placement) {
    case AdPlacement::Interstitital::Add: return "Add";
    case AdPlacement::Interstitital::Level_Start: return "Level_Start";
    }
    return std::to_string(static_cast<std::int32_t>(placement));
}

} // namespace pairwell
