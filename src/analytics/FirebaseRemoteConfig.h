#pragma once

#include "shell/Singleton.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pairwell {

namespace platform {
enum class RemoteFetchTaskStatus;
}

// The game's tunables from the Firebase remote-config service, each with a built-in default.
// Nothing is cached: every getter asks the service, so values activated later apply at the next
// read. A remote value that does not read as its getter's type, or does not fit it, gives the
// default (with a log line).
class FirebaseRemoteConfig : public Singleton<FirebaseRemoteConfig> {
public:
    static constexpr const char* config_arpdau = "tp_config_arpdau";
    static constexpr const char* config_iap_revenue_large = "tp_iap_revenue_large";
    static constexpr const char* config_iap_revenue_medium = "tp_iap_revenue_medium";
    static constexpr const char* config_iap_revenue_small = "tp_iap_revenue_small";
    static constexpr const char* config_guide_score_level = "tp_config_guide_score_level";
    static constexpr const char* config_sale_remove_ads_level = "tp_config_sale_remove_ads_level";
    static constexpr const char* config_good_user = "tp_config_good_user";
    static constexpr const char* config_will_purchase = "tp_config_will_purchase";
    static constexpr const char* prediction_keys = "tp_prediction_keys";
    static constexpr const char* aeo_day_interstitial = "tp_aeo_day_interstitial";
    static constexpr const char* aeo_day_rewarded = "tp_aeo_day_rewarded";
    static constexpr const char* aeo_begin_days = "tp_aeo_begin_days";
    static constexpr const char* review_show_state = "tp_review_show_state";
    static constexpr const char* aeo_tcpa = "tp_aeo_tcpa";
    static constexpr const char* aeo_troas = "tp_aeo_troas";
    static constexpr const char* aeo_daily_purchase_value_top50 = "tp_aeo_daily_purchase_value_top50";
    static constexpr const char* aeo_daily_purchase_value_top30 = "tp_aeo_daily_purchase_value_top30";
    static constexpr const char* default_ga_home_button = "tp_default_ga_home_button";

    // Prediction keys become event and preference names, so only short plain names count,
    // and only the first few of them.
    static constexpr std::size_t MaxPredictionKeyLength = 40;
    static constexpr std::size_t MaxPredictionKeys = 16;

    void Initialization();
    void FetchDataAsync();
    void FetchComplete(platform::RemoteFetchTaskStatus status);
    void DisplayAllKeys();

    double LargeIAPUser();
    double MediumIAPUser();
    double SmallIAPUser();
    int GuideScoreLevel();
    int RemoveAdsLevel();
    bool IsGoodUser();
    bool IsWillPurchase();
    std::string PredictionKeys();
    int AeoDayInterstitial();
    int AeoDayRewarded();
    int InDays();
    bool IsShowReview();
    // A JSON array of exactly five numbers, else empty (the feature is off).
    std::string tCPA();
    double tROAS();
    double DailyPurchaseValueTop50();
    double DailyPurchaseValueTop30();
    std::string DefaultHomeButton();

    bool GetPredictionResult(const std::string& key);
    // Sends each prediction key that holds a remote value as an event, once ever per key.
    void SendPredictionEvents();

    static bool IsPredictionKey(const std::string& key);

private:
    int ReadInt(const char* key, int fallback);
    double ReadDouble(const char* key, double fallback);
    bool ReadBool(const char* key, bool fallback);
    std::string ReadText(const char* key);
    // The keys of PredictionKeys that may be used, or false when it is not a JSON array of texts.
    bool ReadPredictionKeys(std::vector<std::string>& keys);
};

} // namespace pairwell
