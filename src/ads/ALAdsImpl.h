#pragma once

#include "ads/AdsImpl.h"
#include "platform/core/ComponentBase.h"
#include "platform/sdk/AdMediationTypes.h"
#include "platform/tasks/Routine.h"

#include <functional>
#include <string>

namespace pairwell {

namespace platform {
class AdMediation;
} // namespace platform

// The ad network adapter on the platform's ad-mediation SDK: interstitials, rewarded videos,
// a banner and a medium rectangle. Keeps each full-screen format loaded (a failed load is
// tried again after 2, 4, 8, 16, 32, then 64 seconds), turns the SDK's callbacks into game
// events, counters and reports, and hands every paid impression to the facade's bookkeeping.
//
// A rewarded video pays its reward at most once and closes once, however the SDK orders its
// callbacks; the callbacks of one show never reach the next. An interstitial's close handler
// runs once, a second after the ad is hidden, and never for one that failed to show.
class ALAdsImpl : public platform::ComponentBase<ALAdsImpl, AdsImpl> {
public:
    static constexpr int MaxRetryExponent = 6;
    static constexpr float InterstitialCloseDelaySeconds = 1.0f;

    // Seconds before the next load after the attempt-th failure in a row.
    static double RetryDelaySeconds(int attempt);

    ALAdsImpl();
    ALAdsImpl(const ALAdsImpl&) = default;

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string mrecAdUnitId;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    RewardCallback adRewardCallback;
    CloseCallback adCloseCallback;
    // Told whether a rewarded video loaded; nobody sets it today.
    std::function<void(bool)> rewardAdLoadedCallback;
    CloseCallback InterstitialAdDismissCallback;
    bool isMRecReady = false;

    void Init() override;
    void SetUserID(int uid) override;
    void OnConsentUpdate(bool status) override;
    void RequestRewardedVideo() override;
    bool IsRewardedAvailable() override;
    void ShowRewardedVideo(const std::string& placement, RewardCallback rewardCallback,
                           CloseCallback closeCallback) override;
    void RequestInterstitial() override;
    bool IsInterstitialReady() override;
    bool ShowInterstitial(const std::string& placement, CloseCallback closeHandler) override;
    void ShowBanner(bool show) override;
    void RemoveBanner() override;
    void ShowMRec(bool show) override;
    void RemoveMRec() override;
    bool IsMRecReady() override;

    // Whether the banner has been asked to show; a request made before it exists is kept.
    bool IsBannerWanted() const { return m_BannerWanted; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::AdMediation& Sdk();
    static bool SdkReady();

    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void MarkMRecReady();
    platform::Routine RetryLoad(bool rewarded, double seconds);
    platform::Routine DismissInterstitialLater(CloseCallback handler);

    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const platform::AdErrorInfo& error);
    void OnInterstitialDisplayFailed(const platform::AdErrorInfo& error);
    void OnInterstitialDisplayed();
    void OnInterstitialClicked();
    void OnInterstitialHidden();
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const platform::AdErrorInfo& error);
    void OnRewardedDisplayFailed(const platform::AdErrorInfo& error);
    void OnRewardedDisplayed();
    void OnRewardedClicked();
    void OnRewardedReceivedReward();
    void OnRewardedHidden();

    bool m_BannerCreated = false;
    bool m_BannerWanted = false;
    // From the show of a rewarded video until its hidden or failed display; another show
    // asked in between would mix the two shows' callbacks and is refused.
    bool m_RewardedOnScreen = false;
};

} // namespace pairwell
