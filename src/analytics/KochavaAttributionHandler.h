#pragma once

#include "platform/sdk/AttributionService.h"

#include <functional>
#include <optional>
#include <string>

namespace pairwell {

class AttributionText;
class AnalyticsParameters;

// Takes the install attribution the attribution service delivers, caches its fields in the
// preference store and reports them as analytics user properties and one Campaign event. Also
// the game's one way to the attribution service's events. Keeps no state of its own: every
// delivery overwrites the keys.
class KochavaAttributionHandler {
public:
    static constexpr const char* Organic = "Organic";

    // Runs when the attribution service has delivered the install's attribution.
    static void OnAttribution();
    // Connects the installed attribution service to OnAttribution.
    static void Listen();

    // Standard events (Purchase with the product's title and price, AdClick, AdView, ...).
    static void SendEvent(platform::AttributionEventType type, const std::string& name = {},
                          std::optional<double> price = std::nullopt);
    static void SendCustomEvent(const std::string& name, std::optional<double> price = std::nullopt);
    // A standard event by its type's name ("AdView"); an unknown name is logged and dropped.
    static void SendStandardEvent(const std::string& type);

    // "SessionInstallNetwork": the install's network, "Organic" until an attribution says more.
    static std::string InstallNetwork();

    // Where the device's country comes from when the attribution does not say; none: "".
    using CountrySource = std::function<std::string()>;
    static void SetCountrySource(CountrySource source);

private:
    static void StoreSession(const AttributionText& attribution);
    static void ReportAttributed(const AttributionText& attribution, AnalyticsParameters& parameters);
    static void ReportOrganic(AnalyticsParameters& parameters);
    static void ReportRequestCampaign(const AttributionText& attribution, AnalyticsParameters& parameters);
    static void ReportCampaign(const std::string& campaign, AnalyticsParameters& parameters);
};

} // namespace pairwell
