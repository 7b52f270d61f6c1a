#include "platform/sdk/AttributionService.h"

#include <array>

namespace pairwell::platform {

std::string ToString(AttributionEventType type)
{
    static constexpr std::array<const char*, 7> names = {"Achievement", "AdClick", "AdView",          "Purchase",
                                                         "Rating",      "Search",  "TutorialComplete"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : "Undefined";
}

} // namespace pairwell::platform
