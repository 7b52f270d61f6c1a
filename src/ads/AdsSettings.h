#pragma once

#include <string>
#include <vector>

namespace pairwell {

// How the facade is set up; the app hands these in before the facade is created.
struct AdsSettings {
    bool Enable = true;
    // Test-device ids for the ad network (8-4-4-4-12 hex form); a placeholder until real
    // test devices are listed.
    std::vector<std::string> WhiteList = {"00000000-0000-0000-0000-000000000000"};
};

} // namespace pairwell
