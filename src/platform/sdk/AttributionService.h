#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell::platform {

// The install-attribution service's standard event types.
enum class AttributionEventType { Achievement, AdClick, AdView, Purchase, Rating, Search, TutorialComplete };
std::string ToString(AttributionEventType type);
// The type of that name; none for a name that is no type.
std::optional<AttributionEventType> AttributionEventTypeNamed(std::string_view name);

// The install-attribution SDK: it learns where the install came from and answers with the
// attribution text (JSON as its servers send it), and it takes standard and custom events.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    // The attribution text; empty until it has arrived, or when the install has none.
    virtual std::string GetAttribution() const = 0;
    // Called on the main thread in a later frame once the attribution has arrived (every time
    // it arrives anew); a listener set after that is called in the next frame.
    virtual void SetAttributionListener(std::function<void()> listener) = 0;

    virtual void SendEvent(AttributionEventType type, const std::string& name = {},
                           std::optional<double> price = std::nullopt) = 0;
    virtual void SendCustomEvent(const std::string& name, std::optional<double> price = std::nullopt) = 0;
};

} // namespace pairwell::platform
