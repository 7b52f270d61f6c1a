#include "platform/sdk/FirebaseAnalyticsService.h"

#include <array>

namespace pairwell::platform {

std::string ToString(FirebaseDependencyStatus status)
{
    static constexpr std::array<const char*, 8> names = {
        "Available",          "UnavailableDisabled",       "UnavailableInvalid",  "UnavailableMissing",
        "UnavailablePermission", "UnavailableUpdaterequired", "UnavailableUpdating", "UnavailableOther"};
    const auto index = static_cast<std::size_t>(status);
    return index < names.size() ? names[index] : "UnavailableOther";
}

} // namespace pairwell::platform
