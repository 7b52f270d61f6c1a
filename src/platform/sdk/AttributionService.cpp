/*
 * Translates attribution event types to their names and back through one table, with the enum
 * value as the index.
 */
#include "platform/sdk/AttributionService.h"

#include <array>

namespace pairwell::platform {

namespace {

// Must keep the order of the enum: Purchase is 3 there, so its name is the entry at index 3.
constexpr std::array<const char*, 7> Names = {"Achievement", "AdClick", "AdView",          "Purchase",
                                              "Rating",      "Search",  "TutorialComplete"};

} // namespace

std::string ToString(AttributionEventType type)
{
    // A negative value turns into a huge index, so one comparison catches both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : "Undefined";
}

std::optional<AttributionEventType> AttributionEventTypeNamed(std::string_view name)
{
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (name == Names[i])
            return static_cast<AttributionEventType>(i);
    return std::nullopt;
}

} // namespace pairwell::platform
