#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pairwell {

// How the facade and its network adapter are set up; the app hands these in before the
// facade is created.
struct AdsSettings {
    // The network's forms: an SDK key of 86 letters, digits and hyphens, ad unit ids of 16
    // hexadecimal digits.
    static constexpr std::size_t SdkKeyLength = 86;
    static constexpr std::size_t AdUnitIdLength = 16;
    static bool IsSdkKey(std::string_view text);
    static bool IsAdUnitId(std::string_view text);

    bool Enable = true;
    // Test-device ids for the ad network (8-4-4-4-12 hex form); a placeholder until real
    // test devices are listed.
    std::vector<std::string> WhiteList = {"00000000-0000-0000-0000-000000000000"};
    // The house key and units of the simulated network; a release build takes its own from
    // the settings file.
    std::string SdkKey = "pairwell-house-ads-0000000000000000000000000000000000000000000000000000000000000000000";
    std::string InterstitialAdUnitId = "7a1c3e5f0b2d4c6e";
    std::string RewardedAdUnitId = "8b2d4f60c1e3a5b7";
    std::string BannerAdUnitId = "9c3e5071d2f4b6c8";
    // No medium rectangle is ever set up: its unit stays a placeholder.
    std::string MRecAdUnitId = "1111111111111111";
};

} // namespace pairwell
