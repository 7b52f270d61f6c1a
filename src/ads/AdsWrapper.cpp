#include "ads/AdsWrapper.h"

#include "ads/ALAdsImpl.h"
#include "ads/AdEndGuard.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/resources/JsonValue.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AnalyticsServices.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace pairwell {

using platform::Log;

namespace {

constexpr const char* IsRemoveAdKey = "IsRemoveAd";
constexpr const char* ShowInterstitialAdNumKey = "ShowInterstitialAdNum";
constexpr const char* ShowVideoAdNumKey = "ShowVideoAdNum";
constexpr const char* DayRevenueValueKey = "DayRevenueValue";
constexpr const char* RevenueDateKey = "RevenueDayOfYear";
constexpr const char* RevenueYearKey = "RevenueYear";
constexpr const char* PreviousEventIndexKey = "PreviousEventIndex";
constexpr const char* tROASRevenueValueKey = "tROASRevenueValue";
constexpr const char* RevenueValueKey = "RevenueValue";
constexpr const char* TotoalRevenueValueKey = "TotoalRevenueValue";
constexpr const char* ValueParameter = "value";
constexpr const char* TotalAdRevenueEvent = "Total Ad Revenue";
constexpr int ThresholdCount = 5;

constexpr std::array<const char*, ThresholdCount> OneTimeEvents = {
    "aeo_ltv_oneday_top50percent", "aeo_ltv_oneday_top40percent", "aeo_ltv_oneday_top30percent",
    "aeo_ltv_oneday_top20percent", "aeo_ltv_oneday_top10percent"};
constexpr std::array<const char*, ThresholdCount> RepeatEvents = {
    "aeo_ltv_oneday_top50percent_repeat", "aeo_ltv_oneday_top40percent_repeat",
    "aeo_ltv_oneday_top30percent_repeat", "aeo_ltv_oneday_top20percent_repeat",
    "aeo_ltv_oneday_top10percent_repeat"};

struct Registry {
    AdsWrapper::AdapterFactory factory;
    AdsSettings settings;
    AdsWrapper::AttributionEventSender attribution;
    AdsWrapper::AttributionStandardEventSender attributionStandard;
};

Registry& Shared()
{
    static Registry registry;
    return registry;
}

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

// 8-4-4-4-12 hexadecimal digits in either case, as devices report their advertising ids.
bool IsDeviceId(const std::string& id)
{
    constexpr std::size_t Length = 36;
    const auto isDash = [](std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; };
    if (id.size() != Length)
        return false;
    for (std::size_t i = 0; i < Length; ++i)
        if (isDash(i) ? id[i] != '-' : std::isxdigit(static_cast<unsigned char>(id[i])) == 0)
            return false;
    return true;
}

// Only ids in the device-id form are kept; the ids themselves never reach the log.
std::vector<std::string> WellFormedDeviceIds(const std::vector<std::string>& ids)
{
    std::vector<std::string> kept;
    for (const auto& id : ids)
        if (IsDeviceId(id))
            kept.push_back(id);
    if (kept.size() != ids.size())
        Log::Warning("AdsWrapper ignored {} test-device id(s) not in the 8-4-4-4-12 hexadecimal form",
                     ids.size() - kept.size());
    return kept;
}

// Money is never negative and always a number; anything else would corrupt the totals for good.
bool IsRevenue(double value) { return std::isfinite(value) && value >= 0.0; }

// A total an earlier build stored as "nan" or below zero starts over rather than silencing
// every value event from then on.
double ReadRevenue(const char* key)
{
    const double value = PlayerPrefsUtil::GetDecimal(key, 0.0);
    if (IsRevenue(value))
        return value;
    Log::Warning("AdsWrapper {} held {}, which is not an amount of money; counting from 0", key, value);
    return 0.0;
}

// The one-day value thresholds. Absent with a reason when the text is not a JSON array of
// numbers; an array of another length is valid but switches the events off.
std::optional<std::vector<double>> ParseThresholds(const std::string& text, std::string& error)
{
    std::string parseError;
    const auto json = platform::JsonValue::Parse(text, &parseError);
    if (!json) {
        error = "tCPA is not JSON: " + parseError;
        return std::nullopt;
    }
    if (!json->IsArray()) {
        error = "tCPA is not an array of numbers";
        return std::nullopt;
    }
    std::vector<double> thresholds;
    for (std::size_t i = 0; i < json->Size(); ++i) {
        const platform::JsonValue element = (*json)[i];
        if (!element.IsNumber() || !std::isfinite(element.AsDouble())) {
            error = "tCPA element " + std::to_string(i) + " is not a number";
            return std::nullopt;
        }
        thresholds.push_back(element.AsDouble());
    }
    return thresholds;
}

void SendValueEvent(const char* name, double value)
{
    AnalyticsManager::Instance().SendEvent(std::string(name), AnalyticsParameters{{ValueParameter, value}});
}

// A new revenue day (by year and day of the year) starts the day value and milestones over.
void RollRevenueDay()
{
    const platform::DateTime today = platform::Clock::Now();
    if (AdsWrapper::RevenueDate() != today.DayOfYear() || AdsWrapper::RevenueYear() != today.Year()) {
        AdsWrapper::SetRevenueDate(today.DayOfYear());
        AdsWrapper::SetRevenueYear(today.Year());
        AdsWrapper::SetDayRevenueValue(0.0);
        AdsWrapper::SetPreviousEventIndex(0);
    } else if (!PlayerPrefsUtil::Exists(RevenueYearKey)) {
        // Pinned now, so the same day a year on is seen as a new day.
        AdsWrapper::SetRevenueYear(today.Year());
    }
}

void SendOneTimeEvents(const std::vector<double>& thresholds, double dayValue)
{
    int index = std::max(0, AdsWrapper::PreviousEventIndex());
    while (index < ThresholdCount && thresholds[index] <= dayValue) {
        SendValueEvent(OneTimeEvents[index], thresholds[index]);
        AnalyticsManager::Instance().SendtCPAEvent(index);
        ++index;
        AdsWrapper::SetPreviousEventIndex(index);
    }
}

void SendRepeatEvents(const std::vector<double>& thresholds, double dayValue)
{
    for (int i = 0; i < ThresholdCount && thresholds[i] <= dayValue; ++i)
        SendValueEvent(RepeatEvents[i], thresholds[i]);
}

// The day value and its milestones (non-banner impressions). False, with the reason in
// error, when the milestones could not be worked out.
bool AddDayRevenue(double revenue, std::string& error)
{
    RollRevenueDay();
    const double dayValue = AdsWrapper::DayRevenueValue() + revenue;
    AdsWrapper::SetDayRevenueValue(dayValue);

    // Read as it came: the checked getter hides a malformed setting, which must be reported.
    const std::string text = platform::AnalyticsServices::FirebaseRemoteConfig()
                                 .GetValue(FirebaseRemoteConfig::aeo_tcpa)
                                 .StringValue();
    if (text.empty())
        return true;
    const auto thresholds = ParseThresholds(text, error);
    if (!thresholds)
        return false;
    if (thresholds->size() != ThresholdCount)
        return true;
    if (AdsWrapper::PreviousEventIndex() < ThresholdCount)
        SendOneTimeEvents(*thresholds, dayValue);
    SendRepeatEvents(*thresholds, dayValue);
    return true;
}

void AddTroasRevenue(double revenue)
{
    const double total = AdsWrapper::tROASRevenueValue() + revenue;
    AdsWrapper::SettROASRevenueValue(total);
    const double target = FirebaseRemoteConfig::Instance().tROAS();
    if (target > 0.0 && total >= target) {
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_troas, AnalyticsParameters{{ValueParameter, total}});
        AdsWrapper::SettROASRevenueValue(0.0);
    }
}

void SendRevenueError(const std::string& message)
{
    platform::AnalyticsServices::GameAnalytics().AddErrorEvent(platform::GAErrorSeverity::Error,
                                                               "revenue event error : " + message);
}

void StoreAdvertiserId(const std::string& advertisingId, bool trackingEnabled, const std::string& error)
{
    // Identifiers never reach the log: only whether one came.
    Log::Info("AdsWrapper advertisingId {} {} {}", advertisingId.empty() ? "missing" : "obtained",
              FlagText(trackingEnabled), error);
    const bool fromDevice = advertisingId.empty();
    PlayerPrefsUtil::SetString(AdsWrapper::AD_ID,
                               fromDevice ? platform::Device::DeviceUniqueIdentifier() : advertisingId);
    Log::Info("AdsWrapper deviceId stored from the {}", fromDevice ? "device id" : "advertising id");
}

} // namespace

void AdsWrapper::SetAdapterFactory(AdapterFactory factory) { Shared().factory = std::move(factory); }
void AdsWrapper::SetSettings(AdsSettings settings) { Shared().settings = std::move(settings); }
const AdsSettings& AdsWrapper::Settings() { return Shared().settings; }
void AdsWrapper::SetAttributionEventSender(AttributionEventSender sender)
{
    Shared().attribution = std::move(sender);
}
void AdsWrapper::SetAttributionStandardEventSender(AttributionStandardEventSender sender)
{
    Shared().attributionStandard = std::move(sender);
}
void AdsWrapper::SendAttributionStandardEvent(const std::string& type)
{
    if (const auto& sender = Shared().attributionStandard)
        sender(type);
}

AdsWrapper::AdsWrapper() : Enable(Settings().Enable), WhiteList(WellFormedDeviceIds(Settings().WhiteList)) {}

void AdsWrapper::Awake()
{
    PersistentInstance<AdsWrapper>::Awake();
    gameObject()->AddComponent<AdEndGuard>();
    GetAdvertiserId();
}

void AdsWrapper::Start() { Init(); }

AdsImpl* AdsWrapper::Adapter() const { return Enable ? AdsImpl::Instance() : nullptr; }

void AdsWrapper::Init()
{
    if (!Enable || IsInitiated)
        return;
    const AdapterFactory& factory = Shared().factory;
    AdsImpl* adapter = factory ? factory(*gameObject()) : gameObject()->AddComponent<ALAdsImpl>();
    if (adapter == nullptr) {
        Log::Warning("AdsWrapper has no ad network adapter; ads stay off");
        return;
    }
    adapter->Init();
    IsInitiated = true;
}

void AdsWrapper::SetUserID(int uid)
{
    if (AdsImpl* adapter = Adapter())
        adapter->SetUserID(uid);
}

void AdsWrapper::OnConsentUpdate(bool state)
{
    if (AdsImpl* adapter = Adapter())
        adapter->OnConsentUpdate(state);
}

bool AdsWrapper::ShowInter(const std::string& placement, AdsImpl::CloseCallback closeHandler)
{
    if (IsRemoveAd()) {
        Log::Info("AdsWrapper No Ads");
        if (closeHandler)
            closeHandler();
        return false;
    }
    AdsImpl* adapter = Adapter();
    if (adapter != nullptr && adapter->IsInterstitialReady())
        return adapter->ShowInterstitial(placement, std::move(closeHandler));
    return false;
}

void AdsWrapper::RequestInterstitial()
{
    if (IsRemoveAd())
        return;
    if (AdsImpl* adapter = Adapter())
        adapter->RequestInterstitial();
}

bool AdsWrapper::IsInterstitialAdReady()
{
    AdsImpl* adapter = Adapter();
    return adapter != nullptr && adapter->IsInterstitialReady();
}

void AdsWrapper::ShowVideo(AdsImpl::RewardCallback rewardHandler, AdsImpl::CloseCallback closeHandler,
                           const std::string& placement)
{
    AdsImpl* adapter = Adapter();
    if (adapter != nullptr && adapter->IsRewardedAvailable())
        adapter->ShowRewardedVideo(placement, std::move(rewardHandler), std::move(closeHandler));
}

bool AdsWrapper::IsRewardAdReady()
{
    AdsImpl* adapter = Adapter();
    return adapter != nullptr && adapter->IsRewardedAvailable();
}

void AdsWrapper::ShowBanner(bool show)
{
    if (IsRemoveAd())
        return;
    Log::Info("AdsWrapper ShowBanner {}", FlagText(show));
    if (AdsImpl* adapter = Adapter())
        adapter->ShowBanner(show);
}

void AdsWrapper::ShowMRec(bool show)
{
    if (IsRemoveAd())
        return;
    Log::Info("AdsWrapper ShowMRec {}", FlagText(show));
    if (AdsImpl* adapter = Adapter())
        adapter->ShowMRec(show);
}

bool AdsWrapper::IsMRecReady()
{
    AdsImpl* adapter = Adapter();
    return adapter != nullptr && adapter->IsMRecReady();
}

void AdsWrapper::RemoveAds()
{
    Log::Info("AdsWrapper RemoveAds");
    if (AdsImpl* adapter = Adapter()) {
        adapter->RemoveBanner();
        adapter->RemoveMRec();
    }
}

std::optional<std::string> AdsWrapper::GetAdvertiserId()
{
    if (PlayerPrefsUtil::Exists(AD_ID))
        return PlayerPrefsUtil::GetString(AD_ID);
    if (!m_AdvertiserIdPending) {
        m_AdvertiserIdPending = true;
        platform::WeakRef<AdsWrapper> self(this);
        platform::Device::RequestAdvertisingIdentifier(
            [self](const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
                if (AdsWrapper* wrapper = self.Get())
                    wrapper->m_AdvertiserIdPending = false;
                StoreAdvertiserId(advertisingId, trackingEnabled, error);
            });
    }
    return std::nullopt;
}

void AdsWrapper::CalculateUserRevenue(const std::string& adUnitId, const platform::AdInfo& adInfo)
{
    if (!platform::AdMediation::Instance().IsInitialized())
        return;
    const double revenue = adInfo.revenue;
    if (!IsRevenue(revenue)) {
        Log::Warning("AdsWrapper refused the revenue {} of ad unit {}: not an amount of money", revenue, adUnitId);
        return;
    }
    Log::Info("ALAdsImpl {} value : {}", adUnitId, revenue);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::UserRevenueAll,
                                           AnalyticsParameters{{ValueParameter, revenue}});
    if (adInfo.format == platform::AdFormat::Banner) {
        AddTroasRevenue(revenue);
        return;
    }
    if (const auto& attribution = Shared().attribution)
        attribution(TotalAdRevenueEvent, revenue);
    std::string error;
    if (!AddDayRevenue(revenue, error)) {
        // The rest of this report is skipped, as for any failed step.
        SendRevenueError(error);
        return;
    }
    AddTroasRevenue(revenue);
}

bool AdsWrapper::IsRemoveAd()
{
    return PlayerPrefsUtil::GetBool(IsRemoveAdKey, false) || PlayerDataModule::Instance().TenPassIsGetPass();
}
void AdsWrapper::SetIsRemoveAd(bool value) { PlayerPrefsUtil::SetBool(IsRemoveAdKey, value); }

int AdsWrapper::ShowInterstitialAdNum() { return PlayerPrefsUtil::GetInt(ShowInterstitialAdNumKey, 0); }
void AdsWrapper::SetShowInterstitialAdNum(int value) { PlayerPrefsUtil::SetInt(ShowInterstitialAdNumKey, value); }
int AdsWrapper::ShowVideoAdNum() { return PlayerPrefsUtil::GetInt(ShowVideoAdNumKey, 0); }
void AdsWrapper::SetShowVideoAdNum(int value) { PlayerPrefsUtil::SetInt(ShowVideoAdNumKey, value); }

double AdsWrapper::DayRevenueValue() { return ReadRevenue(DayRevenueValueKey); }
void AdsWrapper::SetDayRevenueValue(double value) { PlayerPrefsUtil::SetDecimal(DayRevenueValueKey, value); }
int AdsWrapper::RevenueDate() { return PlayerPrefsUtil::GetInt(RevenueDateKey, 0); }
void AdsWrapper::SetRevenueDate(int value) { PlayerPrefsUtil::SetInt(RevenueDateKey, value); }
int AdsWrapper::RevenueYear() { return PlayerPrefsUtil::GetInt(RevenueYearKey, platform::Clock::Now().Year()); }
void AdsWrapper::SetRevenueYear(int value) { PlayerPrefsUtil::SetInt(RevenueYearKey, value); }
int AdsWrapper::PreviousEventIndex() { return PlayerPrefsUtil::GetInt(PreviousEventIndexKey, 0); }
void AdsWrapper::SetPreviousEventIndex(int value) { PlayerPrefsUtil::SetInt(PreviousEventIndexKey, value); }
double AdsWrapper::tROASRevenueValue() { return ReadRevenue(tROASRevenueValueKey); }
void AdsWrapper::SettROASRevenueValue(double value) { PlayerPrefsUtil::SetDecimal(tROASRevenueValueKey, value); }
double AdsWrapper::RevenueValue() { return ReadRevenue(RevenueValueKey); }
void AdsWrapper::SetRevenueValue(double value) { PlayerPrefsUtil::SetDecimal(RevenueValueKey, value); }
double AdsWrapper::TotoalRevenueValue() { return ReadRevenue(TotoalRevenueValueKey); }
void AdsWrapper::SetTotoalRevenueValue(double value) { PlayerPrefsUtil::SetDecimal(TotoalRevenueValueKey, value); }

} // namespace pairwell
