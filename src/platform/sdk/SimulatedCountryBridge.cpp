/*
 * Answers a fixed region code, checked and put into capitals once, at construction, so that
 * readers get a uniform value.
 */
#include "platform/sdk/SimulatedCountryBridge.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace pairwell::platform {

bool SimulatedCountryBridge::IsRegionCode(std::string_view text)
{
    return text.size() == 2 && std::all_of(text.begin(), text.end(), [](char c) {
               // The cast matters: isalpha is undefined for a negative char.
               return std::isalpha(static_cast<unsigned char>(c)) != 0;
           });
}

SimulatedCountryBridge::SimulatedCountryBridge(std::string country)
{
    if (!IsRegionCode(country)) {
        Log::Warning("CountryBridge the country set is not a two-letter region code; answering {}", DefaultCountry);
        country = DefaultCountry;
    }
    // Runs after the check, so "gb" is accepted and stored as "GB".
    std::transform(country.begin(), country.end(), country.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    m_Country = std::move(country);
}

} // namespace pairwell::platform
