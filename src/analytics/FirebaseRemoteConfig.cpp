/*
 * Reads game settings from Firebase Remote Config and guards callers against values of the wrong
 * type. Initialization registers defaults, a fetch may then bring newer values, and each getter
 * asks the service again, so nothing is cached here. A number or boolean that cannot be read is
 * logged and replaced by the same constant that was registered as its default. The prediction part
 * treats one setting as a JSON list of further keys and reports each key that has a value, using a
 * stored flag to avoid repeats.
 */
#include "analytics/FirebaseRemoteConfig.h"

#include "analytics/AnalyticsManager.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Log.h"
#include "platform/resources/JsonValue.h"
#include "platform/sdk/AnalyticsServices.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pairwell {

using platform::Log;

namespace {

// Constants used by a getter serve twice, as the service's default and as the fallback for
// unreadable text, so one edit changes both. kArpdau and kDefaultGaHomeButton serve only as
// service defaults.
constexpr std::int64_t kArpdau = -1;
constexpr std::int64_t kIapRevenueLarge = 50;
constexpr std::int64_t kIapRevenueMedium = 20;
constexpr double kIapRevenueSmall = 0.5;
constexpr std::int64_t kGuideScoreLevel = 20;
constexpr std::int64_t kSaleRemoveAdsLevel = 100;
constexpr bool kGoodUser = false;
constexpr bool kWillPurchase = false;
constexpr std::int64_t kAeoDayInterstitial = 10;
constexpr std::int64_t kAeoDayRewarded = 2;
constexpr std::int64_t kAeoBeginDays = 2;
constexpr bool kReviewShowState = false;
constexpr double kAeoTroas = 0.01;
constexpr std::int64_t kDailyPurchaseTop50 = -1;
constexpr std::int64_t kDailyPurchaseTop30 = -1;
constexpr bool kDefaultGaHomeButton = false;
constexpr std::size_t kShownTextLength = 64;

platform::FirebaseRemoteConfigService& Service()
{
    return platform::AnalyticsServices::FirebaseRemoteConfig();
}

std::string Shown(const std::string& text)
{
    // Keeps long remote text from flooding the log: 64 characters are shown whole, while 65 become
    // the first 64 plus "...".
    return text.size() <= kShownTextLength ? text : text.substr(0, kShownTextLength) + "...";
}

template <typename T>
T Fallback(const char* key, const std::string& text, const char* kind, T fallback)
{
    // Returns the fallback after logging, so a reader can warn and return in one statement. The
    // warning repeats on each read of a bad value.
    Log::Warning("FirebaseRemoteConfig {} = \"{}\" is not a valid {}; using the default {}", key, Shown(text), kind,
                 fallback);
    return fallback;
}

bool IsFiveNumbers(const std::string& text)
{
    const auto value = platform::JsonValue::Parse(text);
    // Checked in this order because Size and the index below make sense only for a parsed array.
    // "[1,2,3,4,5]" passes, while "[1,2,3,4]" and plain text do not.
    if (!value || !value->IsArray() || value->Size() != 5)
        return false;
    for (std::size_t i = 0; i < 5; ++i)
        if (!(*value)[i].IsNumber() || !std::isfinite((*value)[i].AsDouble()))
            return false;
    return true;
}

} // namespace

void FirebaseRemoteConfig::Initialization()
{
    using D = platform::FirebaseRemoteConfigService::DefaultValue;
    // The explicit D(...) wraps each constant in the service's own value type. A key missing from
    // this list would have no default of its own in the service.
    Service().SetDefaults({
        {config_arpdau, D(kArpdau)},
        {config_iap_revenue_large, D(kIapRevenueLarge)},
        {config_iap_revenue_medium, D(kIapRevenueMedium)},
        {config_iap_revenue_small, D(kIapRevenueSmall)},
        {config_guide_score_level, D(kGuideScoreLevel)},
        {config_sale_remove_ads_level, D(kSaleRemoveAdsLevel)},
        {config_good_user, D(kGoodUser)},
        {config_will_purchase, D(kWillPurchase)},
        {prediction_keys, D(std::string())},
        {aeo_day_interstitial, D(kAeoDayInterstitial)},
        {aeo_day_rewarded, D(kAeoDayRewarded)},
        {aeo_begin_days, D(kAeoBeginDays)},
        {review_show_state, D(kReviewShowState)},
        {aeo_tcpa, D(std::string())},
        {aeo_troas, D(kAeoTroas)},
        {aeo_daily_purchase_value_top50, D(kDailyPurchaseTop50)},
        {aeo_daily_purchase_value_top30, D(kDailyPurchaseTop30)},
        {default_ga_home_button, D(kDefaultGaHomeButton)},
    });
}

void FirebaseRemoteConfig::FetchDataAsync()
{
    Log::Info("Fetching data...");
    // The callback captures this, so the object must still exist when the fetch ends.
    Service().FetchAsync(0.0, [this](platform::RemoteFetchTaskStatus status) { FetchComplete(status); });
}

// Two statuses are in play: the task status passed in only selects the first log line, while the
// service's own last-fetch status decides whether values are activated.
void FirebaseRemoteConfig::FetchComplete(platform::RemoteFetchTaskStatus status)
{
    using platform::RemoteFetchTaskStatus;
    using platform::RemoteLastFetchStatus;
    if (status == RemoteFetchTaskStatus::Canceled)
        Log::Info("Fetch canceled.");
    else if (status == RemoteFetchTaskStatus::Faulted)
        Log::Info("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");

    const auto& info = Service().Info();
    switch (info.lastFetchStatus) {
    case RemoteLastFetchStatus::Pending:
        Log::Info("Latest Fetch call still pending.");
        break;
    case RemoteLastFetchStatus::Failure:
        if (info.lastFetchFailureReason == platform::RemoteFetchFailureReason::Throttled)
            Log::Info("Fetch throttled until {}", info.throttledEndTime.ToString());
        else
            Log::Info("Fetch failed for unknown reason");
        break;
    case RemoteLastFetchStatus::Success:
        // Fetched values are activated only on success; after a pending or failed fetch the values
        // already in use stay.
        Service().ActivateAsync();
        Log::Info("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToString());
        break;
    }
    // Raised whatever the outcome, so code waiting for the settings can go on after a failure too.
    // Listeners must not take it as proof that new values arrived.
    EventManager::Instance().TriggerEvent(EventNames::REMOTESETTING_CALLBACK);
    DisplayAllKeys();
}

void FirebaseRemoteConfig::DisplayAllKeys()
{
    Log::Info("Current Data (keys with prefix \"tp_\"):");
    // Only keys that start with "tp_" are logged, so other settings do not show up here even when
    // they were fetched.
    for (const auto& key : Service().GetKeysByPrefix("tp_"))
        Log::Info("    {}   ===value： {}", key, Service().GetValue(key).StringValue());
}

int FirebaseRemoteConfig::ReadInt(const char* key, int fallback)
{
    const auto value = Service().GetValue(key);
    const auto number = value.LongValue();
    // The range is tested while the number is still 64 bits wide, because the cast would change a
    // value that does not fit. For example, 3000000000 is above 2147483647, so the fallback is
    // returned.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return Fallback(key, value.StringValue(), "32-bit integer", fallback);
    return static_cast<int>(*number);
}

double FirebaseRemoteConfig::ReadDouble(const char* key, double fallback)
{
    const auto value = Service().GetValue(key);
    // Tests whether a number is present, not its value, so a configured 0 is returned and does not
    // trigger the fallback.
    if (const auto number = value.DoubleValue())
        return *number;
    return Fallback(key, value.StringValue(), "number", fallback);
}

bool FirebaseRemoteConfig::ReadBool(const char* key, bool fallback)
{
    const auto value = Service().GetValue(key);
    // The optional is tested before its content, so a configured false is returned as false and is
    // not mistaken for a missing value.
    if (const auto flag = value.BooleanValue())
        return *flag;
    return Fallback(key, value.StringValue(), "boolean", fallback);
}

std::string FirebaseRemoteConfig::ReadText(const char* key)
{
    return Service().GetValue(key).StringValue();
}

// The whole-number constant widens to double for the fallback, so 50 becomes 50.0 and fractional
// thresholds can still be configured remotely.
double FirebaseRemoteConfig::LargeIAPUser() { return ReadDouble(config_iap_revenue_large, kIapRevenueLarge); }
double FirebaseRemoteConfig::MediumIAPUser() { return ReadDouble(config_iap_revenue_medium, kIapRevenueMedium); }
double FirebaseRemoteConfig::SmallIAPUser() { return ReadDouble(config_iap_revenue_small, kIapRevenueSmall); }
int FirebaseRemoteConfig::GuideScoreLevel() { return ReadInt(config_guide_score_level, kGuideScoreLevel); }
int FirebaseRemoteConfig::RemoveAdsLevel() { return ReadInt(config_sale_remove_ads_level, kSaleRemoveAdsLevel); }
bool FirebaseRemoteConfig::IsGoodUser() { return ReadBool(config_good_user, kGoodUser); }
bool FirebaseRemoteConfig::IsWillPurchase() { return ReadBool(config_will_purchase, kWillPurchase); }
std::string FirebaseRemoteConfig::PredictionKeys() { return ReadText(prediction_keys); }
int FirebaseRemoteConfig::AeoDayInterstitial() { return ReadInt(aeo_day_interstitial, kAeoDayInterstitial); }
int FirebaseRemoteConfig::AeoDayRewarded() { return ReadInt(aeo_day_rewarded, kAeoDayRewarded); }
int FirebaseRemoteConfig::InDays() { return ReadInt(aeo_begin_days, kAeoBeginDays); }
bool FirebaseRemoteConfig::IsShowReview() { return ReadBool(review_show_state, kReviewShowState); }
double FirebaseRemoteConfig::tROAS() { return ReadDouble(aeo_troas, kAeoTroas); }

std::string FirebaseRemoteConfig::tCPA()
{
    const std::string text = ReadText(aeo_tcpa);
    // Empty text is passed through without a warning. Other text must be a JSON array of five
    // finite numbers, and it is returned unparsed, so the caller has to parse it again.
    if (text.empty() || IsFiveNumbers(text))
        return text;
    return Fallback(aeo_tcpa, text, "list of five numbers", std::string());
}

double FirebaseRemoteConfig::DailyPurchaseValueTop50()
{
    return ReadDouble(aeo_daily_purchase_value_top50, kDailyPurchaseTop50);
}

double FirebaseRemoteConfig::DailyPurchaseValueTop30()
{
    return ReadDouble(aeo_daily_purchase_value_top30, kDailyPurchaseTop30);
}

std::string FirebaseRemoteConfig::DefaultHomeButton()
{
    // Returned as raw text although its default is a boolean, so there is no type check and no
    // fallback; the caller interprets the text.
    return ReadText(default_ga_home_button);
}

bool FirebaseRemoteConfig::GetPredictionResult(const std::string& key)
{
    // Only the presence of text counts, not its meaning: a value of "0" or "false" also gives
    // true.
    return !Service().GetValue(key).StringValue().empty();
}

bool FirebaseRemoteConfig::IsPredictionKey(const std::string& key)
{
    return !key.empty() && key.size() <= MaxPredictionKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) {
               // Plain ASCII ranges keep the result independent of the locale. "b c" is refused
               // for its space, and so is any name with a hyphen or an accented letter.
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

bool FirebaseRemoteConfig::ReadPredictionKeys(std::vector<std::string>& keys)
{
    const auto list = platform::JsonValue::Parse(PredictionKeys());
    if (!list || !list->IsArray())
        return false;
    // All types are checked before anything is added, so a false result leaves keys untouched. One
    // non-string entry rejects the whole list, whereas a badly formed name below costs only that
    // entry.
    for (std::size_t i = 0; i < list->Size(); ++i)
        if (!(*list)[i].IsString())
            return false;
    for (std::size_t i = 0; i < list->Size(); ++i) {
        std::string key = (*list)[i].AsString();
        if (!IsPredictionKey(key)) {
            Log::Warning("FirebaseRemoteConfig prediction key \"{}\" ignored: not a short plain name", Shown(key));
            continue;
        }
        // Tested after the name check, so ignored names do not use up the limit and the warning
        // appears only when a further valid key is left out. The count includes whatever keys held
        // on entry, so callers should pass an empty vector.
        if (keys.size() == MaxPredictionKeys) {
            Log::Warning("FirebaseRemoteConfig only the first {} prediction keys are used", MaxPredictionKeys);
            break;
        }
        keys.push_back(std::move(key));
    }
    return true;
}

void FirebaseRemoteConfig::SendPredictionEvents()
{
    const std::string setting = PredictionKeys();
    // No setting means no predictions, so it returns before parsing and does not report a format
    // error.
    if (setting.empty())
        return;
    std::vector<std::string> keys;
    if (!ReadPredictionKeys(keys)) {
        // Goes straight to GameAnalytics instead of through the dispatcher, and carries the full
        // setting, not the shortened form used in the log.
        platform::AnalyticsServices::GameAnalytics().AddErrorEvent(platform::GAErrorSeverity::Error,
                                                                    "Json Format : " + setting);
        return;
    }
    for (const auto& key : keys) {
        // The key "a_1" is remembered under "state_a_1". A key listed twice is sent once, because
        // the second pass finds the flag already set.
        const std::string state = "state_" + key;
        // A key without a value is not flagged, so it can still be reported by a later call once
        // the service has text for it.
        if (GetPredictionResult(key) && !PlayerPrefsUtil::GetBool(state, false)) {
            AnalyticsManager::Instance().SendEvent(key, AnalyticsParameters{});
            // Set after the send, so an exception that escapes SendEvent leaves the key unflagged.
            // A failure inside one adapter is caught by the dispatcher and does not prevent the
            // flag.
            PlayerPrefsUtil::SetBool(state, true);
        }
    }
}

} // namespace pairwell
