#pragma once

#include "shell/NativeUtil.h"
#include "ads/AdsSettings.h"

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
    // The region check of ad consent: https, or http on a loopback address; empty: not asked,
    // and no consent is assumed.
    std::string consentConfigUrl;
    // The attribution the attribution service answers (its JSON text); empty: an organic install
    // with no attribution at all.
    std::string attribution;
    // The deferred app link the Facebook service answers; empty: none.
    std::string facebookDeferredLink;
    std::string facebookAppId = "0000000000000000";
    bool facebookInitSucceeds = true;
    bool firebaseAvailable = true;            // false: its dependency check answers unavailable
    std::string flurryApiKey = "PAIRWELLFLURRYKEY000"; // 20 upper-case letters and digits
    // The ad network's SDK key (86 letters, digits, hyphens) and ad unit ids (16 hex digits).
    std::string adSdkKey = AdsSettings{}.SdkKey;
    std::string interstitialAdUnitId = AdsSettings{}.InterstitialAdUnitId;
    std::string rewardedAdUnitId = AdsSettings{}.RewardedAdUnitId;
    std::string bannerAdUnitId = AdsSettings{}.BannerAdUnitId;
    std::string mrecAdUnitId = AdsSettings{}.MRecAdUnitId;
    std::string deviceCountry = "US";        // what the device-country bridge answers
    // The local store.
    std::string storeCurrency = "USD";        // price texts in this currency: USD, EUR, GBP or another code
    bool storeInitFails = false;              // initialisation fails ("purchasing unavailable")
    double storeInitSeconds = 0.5;            // how long the store takes to answer initialisation
    std::string storeOutcome = "sheet";       // sheet, success, cancel, failure or pending
    double storePendingSeconds = 10.0;        // a pending purchase completes after this; < 0: at the next start
    std::vector<std::string> storeUnavailableProducts; // listed but not for sale
    // Receipts are checked with this key (base64 Ed25519); empty: the local store's own key.
    std::string storePublicKey;

    static constexpr const char* FileName = "settings.json";
    static AppSettings Load(const std::filesystem::path& dataDir);
    static AppSettings Parse(const std::string& text);
};

} // namespace pairwell
