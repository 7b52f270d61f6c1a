#pragma once

#include "platform/core/Color.h"
#include "platform/sdk/AdMediationTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace pairwell::platform {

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

// An ad-mediation SDK: interstitials, rewarded ads, banners and medium rectangles by ad unit.
// The platform installs one at start; tests install scripted or simulated ones. Every callback
// comes on the main thread, never inside the call that caused it. Listeners that capture an
// object are cleared (set to {}) by it before it goes.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    // The installed SDK; a simulated one on default settings until one is installed.
    static AdMediation& Instance();
    // Takes over the SDK; the previous one goes with its ads. Engine::Reset drops it.
    static AdMediation& Install(std::unique_ptr<AdMediation> sdk);
    static void Uninstall();

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetExceptionHandlerEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void SetSdkInitializedListener(std::function<void()> listener) = 0;
    // Needs an SDK key; answers through the initialised listener.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetInterstitialListener(FullscreenAdListener listener) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {}) = 0;

    virtual void SetRewardedListener(FullscreenAdListener listener) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) = 0;

    // A banner loads as soon as it is created and shows only when asked.
    virtual void SetBannerListener(AdViewListener listener) = 0;
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual bool IsBannerShowing(const std::string& adUnitId) const = 0;

    virtual void SetMRecListener(AdViewListener listener) = 0;
    virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    virtual void DestroyMRec(const std::string& adUnitId) = 0;
    virtual bool IsMRecShowing(const std::string& adUnitId) const = 0;

    // Whether a full-screen ad covers the game right now, whatever its callbacks said.
    virtual bool IsFullscreenAdOnScreen() const = 0;
};

} // namespace pairwell::platform
