#pragma once

#include "platform/sdk/CountryBridge.h"

#include <string>
#include <string_view>

namespace pairwell::platform {

// The country bridge on a machine that has no phone's region: it answers the country it was
// given (a setting), or the default when that is not a two-letter region code.
class SimulatedCountryBridge : public CountryBridge {
public:
    static constexpr const char* DefaultCountry = "US";

    // Two ASCII letters, taken in either case.
    static bool IsRegionCode(std::string_view text);

    explicit SimulatedCountryBridge(std::string country = DefaultCountry);

    std::string getCountry() override { return m_Country; }

private:
    std::string m_Country;
};

} // namespace pairwell::platform
