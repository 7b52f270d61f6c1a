#pragma once

#include "analytics/AnalyticsParameters.h"
#include "platform/sdk/FirebaseAnalyticsService.h"
#include "platform/sdk/SdkValue.h"

#include <string>
#include <vector>

namespace pairwell {

// The forms in which the services take a report's parameters. A value with no text cannot be
// put into a text form: that throws, and the dispatcher isolates the failed report.
class ParameterForms {
public:
    // Unchanged, for the services that take the dictionary as it is.
    static platform::SdkParameters Dictionary(const AnalyticsParameters& parameters);
    // Every value as its text.
    static platform::SdkTextParameters Text(const AnalyticsParameters& parameters);
    // 64-bit integers and doubles keep their type; everything else, 32-bit integers and
    // booleans too, goes as text.
    static std::vector<platform::FirebaseParameter> Typed(const std::string& eventName,
                                                          const AnalyticsParameters& parameters);
    // The event name, then "-key_value" for each of the first five parameters (a "," in a key
    // becomes "."); none when the id would be 64 characters or more.
    static std::optional<std::string> DesignId(const std::string& eventName, const AnalyticsParameters& parameters);

    static constexpr std::size_t DesignParameters = 5;
    static constexpr std::size_t DesignIdLimit = 64;

private:
    static std::string TextOf(const std::string& key, const AnalyticsValue& value);
};

} // namespace pairwell
