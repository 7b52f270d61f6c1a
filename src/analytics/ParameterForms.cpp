/*
 * Turns one report's parameters into the shapes the analytics services accept, keeping their
 * order. The text-based forms share one conversion helper, whose exception ends the whole
 * conversion, so a caller gets a full result or none. The dictionary form bypasses that helper and
 * hands over the held values themselves.
 */
#include "analytics/ParameterForms.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace pairwell {

using platform::Log;

std::string ParameterForms::TextOf(const std::string& key, const AnalyticsValue& value)
{
    auto text = AnalyticsValueText(value);
    // The key goes into the message because the exception leaves the converter, where the failing
    // entry can no longer be told.
    if (!text)
        throw std::invalid_argument("the parameter " + key + " has no value");
    return std::move(*text);
}

platform::SdkParameters ParameterForms::Dictionary(const AnalyticsParameters& parameters)
{
    platform::SdkParameters converted;
    converted.reserve(parameters.size());
    for (const auto& entry : parameters)
        std::visit([&](const auto& v) { converted.emplace_back(entry.first, v); }, entry.second);
    return converted;
}

platform::SdkTextParameters ParameterForms::Text(const AnalyticsParameters& parameters)
{
    platform::SdkTextParameters converted;
    converted.reserve(parameters.size());
    for (const auto& [key, value] : parameters)
        converted.emplace_back(key, TextOf(key, value));
    return converted;
}

std::vector<platform::FirebaseParameter> ParameterForms::Typed(const std::string& eventName,
                                                               const AnalyticsParameters& parameters)
{
    std::vector<platform::FirebaseParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        // Exact alternatives are tested, with no widening: a 32-bit integer matches neither branch
        // and ends up as text.
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            Log::Debug("FirebasePlatform long :  {}", eventName);
            converted.push_back({key, *number});
        } else if (const auto* real = std::get_if<double>(&value)) {
            Log::Debug("FirebasePlatform double :  {}", eventName);
            converted.push_back({key, *real});
        } else {
            Log::Debug("FirebasePlatform string :  {}", eventName);
            converted.push_back({key, TextOf(key, value)});
        }
    }
    return converted;
}

std::optional<std::string> ParameterForms::DesignId(const std::string& eventName,
                                                    const AnalyticsParameters& parameters)
{
    std::string id = eventName;
    std::size_t taken = 0;
    for (const auto& [key, value] : parameters) {
        // The count is compared before it grows, so 0 to 4 pass and the sixth entry stops the
        // loop; its value is never converted and cannot throw.
        if (taken++ == DesignParameters)
            break;
        std::string part = key;
        std::replace(part.begin(), part.end(), ',', '.');
        // Event "level" with key "a,b" and text "x" gives "level-a.b_x"; commas in the value stay.
        id += "-" + part + "_" + TextOf(key, value);
    }
    // The size counts bytes: 63 still pass, 64 do not.
    if (id.size() >= DesignIdLimit)
        return std::nullopt;
    return id;
}

} // namespace pairwell
