#pragma once

#include "shell/NativeUtil.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pairwell {

// Settings of the platform's services that a player or tester may change without a rebuild,
// read from "settings.json" in the data folder. Every field has a default that plays fully
// offline; a missing file gives the defaults, a malformed one too, with a log line.
struct AppSettings {
    std::string firebaseRemoteConfigUrl;      // file:// or http(s)://; empty: defaults only
    std::string gameAnalyticsRemoteConfigUrl; // likewise
    bool adsEnabled = true;
    double adFillRate = 1.0;                  // chance that an ad load fills, 0..1
    // Test-device ids handed to the ad network, 8-4-4-4-12 hex form.
    std::vector<std::string> adTestDevices = {"00000000-0000-0000-0000-000000000000"};
    // The privacy-policy and terms-of-service pages ("privacyPolicyUrl", "termsOfUseUrl");
    // only http and https addresses are taken.
    NativeUtil::Addresses legalPages;

    static constexpr const char* FileName = "settings.json";
    static AppSettings Load(const std::filesystem::path& dataDir);
    static AppSettings Parse(const std::string& text);
};

} // namespace pairwell
