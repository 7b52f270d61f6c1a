#pragma once

#include <cstdint>
#include <functional>

namespace pairwell::platform {

// How one ad format of the mediation stand-in behaves.
struct AdFormatSettings {
    double fillRate = 1.0;          // chance that a load fills, 0..1
    double minLoadSeconds = 0.5;    // a load takes a uniform time in [min, max] of real time
    double maxLoadSeconds = 2.0;
    double revenue = 0.0;           // US dollars paid per impression
};

// Settings of the ad-mediation stand-in. Draws come from random (uniform in [0, 1)) when set,
// so the game can drive them from its own seedable source; otherwise from a generator of the
// stand-in's own seeded with seed.
struct AdMediationSettings {
    double initSeconds = 0.5; // from InitializeSdk to the "initialised" answer
    AdFormatSettings interstitial{1.0, 0.5, 2.0, 0.012};
    AdFormatSettings rewarded{1.0, 0.5, 3.0, 0.025};
    AdFormatSettings banner{1.0, 0.5, 2.0, 0.0006};
    AdFormatSettings mrec{1.0, 0.5, 2.0, 0.0015};
    double displayFailureRate = 0.0;  // chance that showing a loaded full-screen ad fails
    float interstitialSeconds = 5.0f; // length of a full-screen ad
    float rewardedSeconds = 15.0f;    // a rewarded ad must run this long to pay its reward
    float adViewRefreshSeconds = 30.0f; // a shown banner or rectangle loads a new ad this often
    std::function<double()> random;
    std::uint64_t seed = 0;
};

} // namespace pairwell::platform
