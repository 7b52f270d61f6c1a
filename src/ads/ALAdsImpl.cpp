#include "ads/ALAdsImpl.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "analytics/SessionManager.h"
#include "data/GameManager.h"
#include "data/PlayerDataModule.h"
#include "data/SaturatingInt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/WeakRef.h"
#include "platform/sdk/AdMediation.h"
#include "platform/tasks/Wait.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pairwell {

using platform::AdErrorInfo;
using platform::AdInfo;
using platform::Log;

namespace {

constexpr const char* AdClickType = "AdClick";
constexpr const char* AdViewType = "AdView";

using Self = platform::WeakRef<ALAdsImpl>;

// A listener that reaches the adapter while it lives and ignores what the SDK hands over.
template <typename Handler>
auto Reach(Self self, Handler handler)
{
    return [self, handler](const auto&...) {
        if (ALAdsImpl* adapter = self.Get())
            (adapter->*handler)();
    };
}

// The same for the failures, which are told their error.
template <typename Handler>
auto ReachWithError(Self self, Handler handler)
{
    return [self, handler](const std::string&, const AdErrorInfo& error, const auto&...) {
        if (ALAdsImpl* adapter = self.Get())
            (adapter->*handler)(error);
    };
}

void Raise(const char* event) { EventManager::Instance().TriggerEvent(event); }

int Code(const AdErrorInfo& error) { return static_cast<int>(error.code); }

// The ad on screen has ended: a later trip to the background is the player's own.
void AdEnded()
{
    if (SessionManager* session = SessionManager::Instance())
        session->adShow = false;
}

void AdStarts()
{
    if (SessionManager* session = SessionManager::Instance())
        session->adShow = true;
}

void ReportView()
{
    AdsWrapper::SendAttributionStandardEvent(AdViewType);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::AdView);
}

void ReportClick()
{
    AdsWrapper::SendAttributionStandardEvent(AdClickType);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::AdClick);
}

// One more displayed interstitial; past the day's threshold a player new enough (or known
// already) counts as a quality ad-revenue user.
void CountDisplayedInterstitial()
{
    const int shown = SaturatingInt::Add(AdsWrapper::ShowInterstitialAdNum(), 1);
    AdsWrapper::SetShowInterstitialAdNum(shown);
    GameManager* manager = GameManager::Instance();
    if (manager != nullptr)
        manager->AddTodayShowInterstitialNum();
    FirebaseRemoteConfig& remote = FirebaseRemoteConfig::Instance();
    if (shown < remote.AeoDayInterstitial())
        return;
    PlayerDataModule& profile = PlayerDataModule::Instance();
    const bool newPlayer = manager != nullptr && manager->ActiveDay() < remote.InDays();
    if (newPlayer || profile.QualityAdRevenueUser()) {
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_begin_daily_interstital);
        profile.SetQualityAdRevenueUser(true);
    }
}

void CountDisplayedVideo()
{
    AdsWrapper::SetShowVideoAdNum(SaturatingInt::Add(AdsWrapper::ShowVideoAdNum(), 1));
    if (GameManager* manager = GameManager::Instance())
        manager->AddTodayShowRewardedNum();
}

// Every paid impression of every format goes to the facade's bookkeeping.
void PaidImpression(const std::string& adUnitId, const AdInfo& adInfo)
{
    if (AdsWrapper* facade = AdsWrapper::Instance())
        facade->CalculateUserRevenue(adUnitId, adInfo);
}

// Runs a stored one-shot callback and forgets it first, so it can never run twice.
template <typename Callback, typename... Args>
void RunOnce(Callback& callback, Args... args)
{
    if (!callback)
        return;
    Callback taken = std::exchange(callback, {});
    taken(args...);
}

} // namespace

double ALAdsImpl::RetryDelaySeconds(int attempt)
{
    return std::pow(2.0, std::clamp(attempt, 0, MaxRetryExponent));
}

ALAdsImpl::ALAdsImpl()
    : interstitialAdUnitId(AdsWrapper::Settings().InterstitialAdUnitId),
      rewardedAdUnitId(AdsWrapper::Settings().RewardedAdUnitId),
      bannerAdUnitId(AdsWrapper::Settings().BannerAdUnitId),
      mrecAdUnitId(AdsWrapper::Settings().MRecAdUnitId)
{
}

void ALAdsImpl::Awake()
{
    AdsImpl::Awake();
    // The adapter outlives every scene, whatever object it was put on.
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

platform::AdMediation& ALAdsImpl::Sdk() { return platform::AdMediation::Instance(); }

bool ALAdsImpl::SdkReady() { return Sdk().IsInitialized(); }

void ALAdsImpl::OnDestroy()
{
    platform::AdMediation& sdk = Sdk();
    sdk.SetSdkInitializedListener({});
    sdk.SetInterstitialListener({});
    sdk.SetRewardedListener({});
    sdk.SetBannerListener({});
    sdk.SetMRecListener({});
}

// ---- Start ----------------------------------------------------------------------------------

void ALAdsImpl::Init()
{
    platform::AdMediation& sdk = Sdk();
    sdk.SetVerboseLogging(true);
    sdk.SetExceptionHandlerEnabled(true);
    sdk.SetSdkInitializedListener(Reach(Self(this), &ALAdsImpl::OnSdkInitialized));
    sdk.SetSdkKey(AdsWrapper::Settings().SdkKey);
    // An SDK someone else started answers no second start.
    if (sdk.IsInitialized())
        OnSdkInitialized();
    else
        sdk.InitializeSdk();
}

void ALAdsImpl::OnSdkInitialized()
{
    Log::Info("ALAdsImpl SDK initialised");
    if (!AdsWrapper::IsRemoveAd()) {
        InitializeInterstitialAds();
        InitializeBannerAds();
    }
    InitializeRewardedAds();
}

void ALAdsImpl::InitializeInterstitialAds()
{
    const Self self(this);
    platform::FullscreenAdListener listener;
    listener.onAdLoaded = Reach(self, &ALAdsImpl::OnInterstitialLoaded);
    listener.onAdLoadFailed = ReachWithError(self, &ALAdsImpl::OnInterstitialLoadFailed);
    listener.onAdDisplayFailed = ReachWithError(self, &ALAdsImpl::OnInterstitialDisplayFailed);
    listener.onAdHidden = Reach(self, &ALAdsImpl::OnInterstitialHidden);
    listener.onAdClicked = Reach(self, &ALAdsImpl::OnInterstitialClicked);
    listener.onAdDisplayed = Reach(self, &ALAdsImpl::OnInterstitialDisplayed);
    listener.onAdRevenuePaid = PaidImpression;
    Sdk().SetInterstitialListener(std::move(listener));
    RequestInterstitial();
}

void ALAdsImpl::InitializeRewardedAds()
{
    const Self self(this);
    platform::FullscreenAdListener listener;
    listener.onAdLoaded = Reach(self, &ALAdsImpl::OnRewardedLoaded);
    listener.onAdLoadFailed = ReachWithError(self, &ALAdsImpl::OnRewardedLoadFailed);
    listener.onAdDisplayFailed = ReachWithError(self, &ALAdsImpl::OnRewardedDisplayFailed);
    listener.onAdDisplayed = Reach(self, &ALAdsImpl::OnRewardedDisplayed);
    listener.onAdClicked = Reach(self, &ALAdsImpl::OnRewardedClicked);
    listener.onAdHidden = Reach(self, &ALAdsImpl::OnRewardedHidden);
    listener.onAdReceivedReward = Reach(self, &ALAdsImpl::OnRewardedReceivedReward);
    listener.onAdRevenuePaid = PaidImpression;
    Sdk().SetRewardedListener(std::move(listener));
    RequestRewardedVideo();
}

void ALAdsImpl::InitializeBannerAds()
{
    platform::AdViewListener listener;
    listener.onAdClicked = [](const std::string&, const AdInfo&) { Log::Info("ALAdsImpl OnBannerAdClickedEvent"); };
    listener.onAdLoaded = [](const std::string&, const AdInfo&) { Log::Info("ALAdsImpl OnBannerAdLoadedEvent"); };
    listener.onAdLoadFailed = [](const std::string&, const AdErrorInfo& error) {
        Log::Info("ALAdsImpl OnBannerAdLoadFailedEvent : {}", Code(error));
    };
    listener.onAdRevenuePaid = PaidImpression;
    Sdk().SetBannerListener(std::move(listener));
    // The bottom bar of the game screens keeps the space for it.
    Sdk().CreateBanner(bannerAdUnitId, platform::AdViewPosition::BottomCenter);
    Sdk().SetBannerBackgroundColor(bannerAdUnitId, platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    m_BannerCreated = true;
    // A game screen may have asked for it while the SDK was starting.
    if (m_BannerWanted)
        Sdk().ShowBanner(bannerAdUnitId);
}

// Never run: no medium rectangle is placed anywhere in the game.
void ALAdsImpl::InitializeMRecAds()
{
    const Self self(this);
    platform::AdViewListener listener;
    listener.onAdClicked = [](const std::string&, const AdInfo&) { Log::Info("ALAdsImpl OnMRecAdClickedEvent"); };
    listener.onAdLoaded = Reach(self, &ALAdsImpl::MarkMRecReady);
    listener.onAdLoadFailed = [self](const std::string&, const AdErrorInfo&) {
        if (ALAdsImpl* adapter = self.Get())
            adapter->isMRecReady = false;
    };
    listener.onAdCollapsed = [](const std::string&, const AdInfo&) { Log::Info("ALAdsImpl OnMRecAdCollapsedEvent"); };
    listener.onAdExpanded = [](const std::string&, const AdInfo&) { Log::Info("ALAdsImpl OnMRecAdExpandedEvent"); };
    listener.onAdRevenuePaid = PaidImpression;
    Sdk().SetMRecListener(std::move(listener));
    Sdk().CreateMRec(mrecAdUnitId, platform::AdViewPosition::Centered);
}

void ALAdsImpl::MarkMRecReady() { isMRecReady = true; }

platform::Routine ALAdsImpl::RetryLoad(bool rewarded, double seconds)
{
    // Real time: a paused game must not hold the next ad back.
    co_await platform::Wait::Realtime(static_cast<float>(seconds));
    if (rewarded)
        RequestRewardedVideo();
    else
        RequestInterstitial();
}

platform::Routine ALAdsImpl::DismissInterstitialLater(CloseCallback handler)
{
    co_await platform::Wait::Realtime(InterstitialCloseDelaySeconds);
    handler();
}

// ---- The operations -------------------------------------------------------------------------

void ALAdsImpl::SetUserID(int uid)
{
    if (SdkReady())
        Sdk().SetUserId(std::to_string(uid));
}

// Told at once even before the SDK is up: it must start with the player's choice, not without it.
void ALAdsImpl::OnConsentUpdate(bool status) { Sdk().SetHasUserConsent(status); }

void ALAdsImpl::RequestRewardedVideo()
{
    if (!SdkReady())
        return;
    if (IsRewardedAvailable()) {
        Log::Info("ALAdsImpl rewarded video ready");
        return;
    }
    Log::Info("ALAdsImpl RequestRewardedVideo");
    Sdk().LoadRewardedAd(rewardedAdUnitId);
}

bool ALAdsImpl::IsRewardedAvailable() { return SdkReady() && Sdk().IsRewardedAdReady(rewardedAdUnitId); }

void ALAdsImpl::ShowRewardedVideo(const std::string& placement, RewardCallback rewardCallback,
                                  CloseCallback closeCallback)
{
    if (!SdkReady())
        return;
    if (!IsRewardedAvailable() || m_RewardedOnScreen) {
        Log::Info("ALAdsImpl ShowRewardedVideo not available ");
        return;
    }
    Log::Info("ALAdsImpl ShowRewardedVideo");
    AdStarts();
    // Whatever the last show left behind is dropped here: it never reaches this one.
    adRewardCallback = std::move(rewardCallback);
    adCloseCallback = std::move(closeCallback);
    m_RewardedOnScreen = true;
    Sdk().ShowRewardedAd(rewardedAdUnitId, placement);
}

void ALAdsImpl::RequestInterstitial()
{
    if (!SdkReady())
        return;
    if (IsInterstitialReady()) {
        Log::Info("ALAdsImpl Interstitial ready");
        return;
    }
    Log::Info("ALAdsImpl RequestInterstitial");
    Sdk().LoadInterstitial(interstitialAdUnitId);
}

bool ALAdsImpl::IsInterstitialReady() { return SdkReady() && Sdk().IsInterstitialReady(interstitialAdUnitId); }

bool ALAdsImpl::ShowInterstitial(const std::string& placement, CloseCallback closeHandler)
{
    if (!SdkReady())
        return false;
    if (!IsInterstitialReady()) {
        Log::Info("ALAdsImpl Interstital not ready");
        if (closeHandler)
            closeHandler();
        return false;
    }
    Log::Info("ALAdsImpl ShowInterstitial");
    AdStarts();
    InterstitialAdDismissCallback = std::move(closeHandler);
    Sdk().ShowInterstitial(interstitialAdUnitId, placement);
    return true;
}

void ALAdsImpl::ShowBanner(bool show)
{
    m_BannerWanted = show;
    if (!SdkReady() || !m_BannerCreated)
        return;
    if (show)
        Sdk().ShowBanner(bannerAdUnitId);
    else
        Sdk().HideBanner(bannerAdUnitId);
}

void ALAdsImpl::RemoveBanner()
{
    m_BannerWanted = false;
    if (!SdkReady() || !m_BannerCreated)
        return;
    Sdk().DestroyBanner(bannerAdUnitId);
    m_BannerCreated = false;
}

void ALAdsImpl::ShowMRec(bool show)
{
    if (!SdkReady())
        return;
    Log::Info("ALAdsImpl ShowMRec {}", show ? "True" : "False");
    if (show) {
        isMRecReady = false;
        Sdk().ShowMRec(mrecAdUnitId);
    } else {
        Sdk().HideMRec(mrecAdUnitId);
    }
}

void ALAdsImpl::RemoveMRec()
{
    if (SdkReady())
        Sdk().DestroyMRec(mrecAdUnitId);
}

bool ALAdsImpl::IsMRecReady() { return SdkReady() && isMRecReady; }

// ---- Interstitial callbacks -----------------------------------------------------------------

void ALAdsImpl::OnInterstitialLoaded()
{
    Log::Info("ALAdsImpl OnInterstitialLoadedEvent");
    interstitialRetryAttempt = 0;
    Raise(EventNames::ADS_INTERSTITAL_LOAD_READY);
}

void ALAdsImpl::OnInterstitialLoadFailed(const AdErrorInfo& error)
{
    interstitialRetryAttempt = SaturatingInt::Add(interstitialRetryAttempt, 1);
    StartTask(RetryLoad(false, RetryDelaySeconds(interstitialRetryAttempt)));
    Log::Info("ALAdsImpl OnInterstitialFailedEvent : {}", Code(error));
    Raise(EventNames::ADS_INTERSTITAL_LOAD_FAIL);
}

void ALAdsImpl::OnInterstitialDisplayFailed(const AdErrorInfo& error)
{
    Log::Info("ALAdsImpl InterstitialFailedToDisplayEvent : {}", Code(error));
    // An ad never seen closes nothing.
    InterstitialAdDismissCallback = {};
    AdEnded();
    Raise(EventNames::ADS_INTERSTITAL_SHOW_FAIL);
    RequestInterstitial();
}

void ALAdsImpl::OnInterstitialDisplayed()
{
    Log::Info("ALAdsImpl OnInterstitialDisplayedEvent");
    Raise(EventNames::ADS_INTERSTITAL_OPEN);
    CountDisplayedInterstitial();
}

void ALAdsImpl::OnInterstitialClicked()
{
    Log::Info("ALAdsImpl OnInterstitialClickedEvent");
    ReportClick();
}

void ALAdsImpl::OnInterstitialHidden()
{
    Log::Info("ALAdsImpl OnInterstitialDismissedEvent");
    // The handler goes with its own task, so the next show's handler is never run by it.
    if (InterstitialAdDismissCallback)
        StartTask(DismissInterstitialLater(std::exchange(InterstitialAdDismissCallback, {})));
    AdEnded();
    Raise(EventNames::ADS_INTERSTITAL_CLOSE);
    RequestInterstitial();
    ReportView();
}

// ---- Rewarded video callbacks ---------------------------------------------------------------

void ALAdsImpl::OnRewardedLoaded()
{
    rewardedRetryAttempt = 0;
    if (rewardAdLoadedCallback)
        rewardAdLoadedCallback(true);
    Raise(EventNames::ADS_VIDEO_LOAD_READY);
    Log::Info("ALAdsImpl OnRewardedAdLoadedEvent");
}

void ALAdsImpl::OnRewardedLoadFailed(const AdErrorInfo& error)
{
    rewardedRetryAttempt = SaturatingInt::Add(rewardedRetryAttempt, 1);
    StartTask(RetryLoad(true, RetryDelaySeconds(rewardedRetryAttempt)));
    if (rewardAdLoadedCallback)
        rewardAdLoadedCallback(false);
    Log::Info("ALAdsImpl OnRewardedAdFailedEvent : {}", Code(error));
}

void ALAdsImpl::OnRewardedDisplayFailed(const AdErrorInfo& error)
{
    RequestRewardedVideo();
    Log::Info("ALAdsImpl OnRewardedAdFailedToDisplayEvent : {}", Code(error));
    // A video that never showed pays nothing, and whatever it reports later is not heard.
    adRewardCallback = {};
    adCloseCallback = {};
    m_RewardedOnScreen = false;
    Raise(EventNames::ADS_REWARD_SHOW_FAIL);
    AdEnded();
}

void ALAdsImpl::OnRewardedDisplayed()
{
    Raise(EventNames::ADS_REWARD_OPEN);
    CountDisplayedVideo();
}

void ALAdsImpl::OnRewardedClicked() { ReportClick(); }

// The reward may come before or after the video is hidden; it is paid once either way.
void ALAdsImpl::OnRewardedReceivedReward()
{
    Log::Info("ALAdsImpl OnRewardedAdReceivedRewardEvent");
    RunOnce(adRewardCallback, true);
}

void ALAdsImpl::OnRewardedHidden()
{
    RequestRewardedVideo();
    Log::Info("ALAdsImpl OnRewardedAdDismissedEvent");
    ReportView();
    m_RewardedOnScreen = false;
    AdEnded();
    Raise(EventNames::ADS_REWARD_CLOSE);
    RunOnce(adCloseCallback);
}

} // namespace pairwell
