#pragma once

#include <string>

namespace pairwell::platform {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

// "Interstitial", "Rewarded", "Banner", "MRec".
const char* AdFormatName(AdFormat format);

// What the mediation SDK tells about one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0.0; // US dollars of one impression
};

enum class AdErrorCode {
    NoFill = 204,
    NotInitialized = -1,
    NotReady = -2,
    AlreadyShowing = -3,
    DisplayFailed = -4,
};

struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class AdViewPosition { TopCenter, Centered, BottomCenter };

} // namespace pairwell::platform
