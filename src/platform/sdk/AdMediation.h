#pragma once

#include "platform/core/Color.h"
#include "platform/sdk/AdMediationSettings.h"
#include "platform/sdk/AdMediationTypes.h"

#include <functional>
#include <string>

namespace pairwell::platform {

class AdMediationWindow;

// Callbacks of a full-screen format; onAdReceivedReward is for rewarded ads only.
struct FullscreenAdListener {
    std::function<void(const std::string& adUnitId, const AdInfo&)> onAdLoaded;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&)> onAdLoadFailed;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&, const AdInfo&)> onAdDisplayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onAdDisplayed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onAdClicked;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onAdHidden;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onAdRevenuePaid;
    std::function<void(const std::string& adUnitId, const AdReward&, const AdInfo&)> onAdReceivedReward;
};

// Callbacks of a banner or medium rectangle.
struct AdViewListener {
    std::function<void(const std::string& adUnitId, const AdInfo&)> onAdLoaded;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&)> onAdLoadFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onAdClicked;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onAdRevenuePaid;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onAdExpanded;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onAdCollapsed;
};

// Stand-in of an ad-mediation SDK: interstitials, rewarded ads, banners and medium rectangles
// by ad unit. Loads take time and may not fill; a full-screen ad is a window over the game with
// a countdown and a close button; a rewarded ad pays its reward only when it ran to its end;
// every impression reports what it paid. Every callback comes on the main thread in the Tasks
// phase of a frame, never inside the call that caused it. Listeners that capture an object are
// cleared (set to {}) by it before it goes.
class AdMediation {
public:
    // A fresh SDK with these settings (not yet initialised).
    static void Start(AdMediationSettings settings = {});
    // Back to nothing: no ads, no listeners, not initialised (also on Engine::Reset).
    static void Reset();
    // Tests change fill rates and lengths here between calls.
    static AdMediationSettings& Settings();

    static void SetSdkKey(const std::string& sdkKey);
    static void SetVerboseLogging(bool enabled);
    static void SetExceptionHandlerEnabled(bool enabled);
    static void SetUserId(const std::string& userId);
    static void SetHasUserConsent(bool consent);
    static bool HasUserConsent();
    static void SetSdkInitializedListener(std::function<void()> listener);
    // Needs an SDK key; answers through the initialised listener.
    static void InitializeSdk();
    static bool IsInitialized();

    static void SetInterstitialListener(FullscreenAdListener listener);
    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {});

    static void SetRewardedListener(FullscreenAdListener listener);
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {});

    // A banner loads as soon as it is created and shows only when asked.
    static void SetBannerListener(AdViewListener listener);
    static void CreateBanner(const std::string& adUnitId, AdViewPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static void DestroyBanner(const std::string& adUnitId);
    static bool IsBannerShowing(const std::string& adUnitId);

    static void SetMRecListener(AdViewListener listener);
    static void CreateMRec(const std::string& adUnitId, AdViewPosition position);
    static void ShowMRec(const std::string& adUnitId);
    static void HideMRec(const std::string& adUnitId);
    static void DestroyMRec(const std::string& adUnitId);
    static bool IsMRecShowing(const std::string& adUnitId);

    // The full-screen ad on screen, or null.
    static AdMediationWindow* ShowingWindow();
};

} // namespace pairwell::platform
