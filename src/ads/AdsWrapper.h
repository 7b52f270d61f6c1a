#pragma once

#include "ads/AdsImpl.h"
#include "ads/AdsSettings.h"
#include "platform/sdk/AdMediationTypes.h"
#include "shell/EventNames.h"
#include "shell/PersistentInstance.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pairwell {

// The one entry point for ads: shows and ready checks go to the network adapter, and the
// persistent ad counters (ad removal, daily shows, ad revenue) live here.
//
// Lives for the whole run: created with the loading scene, it keeps its object across loads,
// asks for the advertiser id when created and starts the adapter on its first frame.
class AdsWrapper : public PersistentInstance<AdsWrapper> {
public:
    static constexpr const char* ADS_VIDEO_LOAD_READY = EventNames::ADS_VIDEO_LOAD_READY;
    static constexpr const char* ADS_INTERSTITAL_LOAD_READY = EventNames::ADS_INTERSTITAL_LOAD_READY;
    static constexpr const char* ADS_INTERSTITAL_LOAD_FAIL = EventNames::ADS_INTERSTITAL_LOAD_FAIL;
    static constexpr const char* ADS_INTERSTITAL_SHOW_FAIL = EventNames::ADS_INTERSTITAL_SHOW_FAIL;
    static constexpr const char* ADS_INTERSTITAL_OPEN = EventNames::ADS_INTERSTITAL_OPEN;
    static constexpr const char* ADS_INTERSTITAL_CLOSE = EventNames::ADS_INTERSTITAL_CLOSE;
    static constexpr const char* ADS_REWARD_OPEN = EventNames::ADS_REWARD_OPEN;
    static constexpr const char* ADS_REWARD_CLOSE = EventNames::ADS_REWARD_CLOSE;
    static constexpr const char* ADS_REWARD_SHOW_FAIL = EventNames::ADS_REWARD_SHOW_FAIL;
    static constexpr const char* AD_ID = "AD_ID";

    // Adds the network adapter to the facade's object; returns it, or null when it cannot.
    // Without one set, the facade adds the network adapter of the platform's SDK.
    using AdapterFactory = std::function<AdsImpl*(platform::GameObject&)>;
    static void SetAdapterFactory(AdapterFactory factory);
    // Read when a facade is created.
    static void SetSettings(AdsSettings settings);
    static const AdsSettings& Settings();
    // Where the install-attribution service takes custom events (name, price); none: dropped.
    using AttributionEventSender = std::function<void(const std::string& eventName, double price)>;
    static void SetAttributionEventSender(AttributionEventSender sender);
    // Where it takes its standard events ("AdClick", "AdView"); none: dropped.
    using AttributionStandardEventSender = std::function<void(const std::string& type)>;
    static void SetAttributionStandardEventSender(AttributionStandardEventSender sender);
    static void SendAttributionStandardEvent(const std::string& type);

    AdsWrapper();

    bool Enable = true;
    std::vector<std::string> WhiteList;
    bool IsInitiated = false;

    void Init();
    void SetUserID(int uid);
    void OnConsentUpdate(bool state);
    // False when nothing was shown; with ads removed the close handler still runs.
    bool ShowInter(const std::string& placement, AdsImpl::CloseCallback closeHandler = {});
    void RequestInterstitial();
    bool IsInterstitialAdReady();
    // Ad removal does not stop rewarded videos.
    void ShowVideo(AdsImpl::RewardCallback rewardHandler, AdsImpl::CloseCallback closeHandler,
                   const std::string& placement);
    bool IsRewardAdReady();
    void ShowBanner(bool show);
    void ShowMRec(bool show);
    bool IsMRecReady();
    void RemoveAds();
    // The stored id; none while it is still being asked for.
    std::optional<std::string> GetAdvertiserId();

    // Run by the network adapter for every paid impression of any format.
    void CalculateUserRevenue(const std::string& adUnitId, const platform::AdInfo& adInfo);

    // Counters over the preference store.
    static bool IsRemoveAd(); // also true once the season pass is bought
    static void SetIsRemoveAd(bool value);
    static int ShowInterstitialAdNum();
    static void SetShowInterstitialAdNum(int value);
    static int ShowVideoAdNum();
    static void SetShowVideoAdNum(int value);
    static double DayRevenueValue();
    static void SetDayRevenueValue(double value);
    // Day of the year (1-366) the day revenue belongs to.
    static int RevenueDate();
    static void SetRevenueDate(int value);
    // The year of that day; a missing year counts as the current one.
    static int RevenueYear();
    static void SetRevenueYear(int value);
    static int PreviousEventIndex();
    static void SetPreviousEventIndex(int value);
    static double tROASRevenueValue();
    static void SettROASRevenueValue(double value);
    static double RevenueValue();
    static void SetRevenueValue(double value);
    static double TotoalRevenueValue();
    static void SetTotoalRevenueValue(double value);

protected:
    void Awake() override;
    void Start() override;

private:
    // The adapter when ads are on and one exists.
    AdsImpl* Adapter() const;

    bool m_AdvertiserIdPending = false;
};

} // namespace pairwell
