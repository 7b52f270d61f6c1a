/*
 * Turns enumeration members into report text by using the member's number as an index into a table
 * of names, with one template serving all four enumerations.
 */
#include "analytics/AnalyticsEvents.h"

namespace pairwell {

namespace {

template <typename Enum, std::size_t N>
std::string NameOf(Enum value, const std::array<std::string_view, N>& names)
{
    const auto index = static_cast<std::int32_t>(value);
    // The sign is tested before the cast, because -1 as std::size_t would be a huge index.
    // ResourceType 3 has no entry and comes back as "3".
    if (index >= 0 && static_cast<std::size_t>(index) < N)
        return std::string(names[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

// Lookup is by position, so these tables must keep the order of the enumerators in the header.
constexpr std::array<std::string_view, 3> kResourceTypeNames = {"Reward", "IAP", "Spend"};
constexpr std::array<std::string_view, 3> kAnalyticStatusNames = {"Start", "Fail", "Complete"};
constexpr std::array<std::string_view, 7> kPropCartNames = {
    "IAP", "VideoReward", "DailyReward", "DailyVideoReward", "PairReward", "TenPass", "PauseAdReward"};

} // namespace

std::string ToString(AnalyticsEvents value) { return NameOf(value, kAnalyticsEventNames); }
std::string ToString(ResourceType value) { return NameOf(value, kResourceTypeNames); }
std::string ToString(AnalyticStatus value) { return NameOf(value, kAnalyticStatusNames); }
std::string ToString(AnalyticPropCart value) { return NameOf(value, kPropCartNames); }

} // namespace pairwell
