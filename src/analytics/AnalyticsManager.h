#pragma once

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsParameters.h"
#include "analytics/AnalyticsPlatform.h"
#include "analytics/FacebookMilestonePlatform.h"
#include "shell/ComponentSingleton.h"

#include <functional>
#include <string>
#include <vector>

namespace pairwell {

// The one dispatcher every part of the game reports to. It hands each report to every service
// adapter in order: engine analytics, Flurry, Facebook, Firebase, GameAnalytics.
//
// Parameters: pass AnalyticsParameters{{"key", value}, ...}; a bare {} is ambiguous with the
// one-parameter form.
class AnalyticsManager : public ComponentSingleton<AnalyticsManager> {
public:
    // How each service's adapter is added to the dispatcher's object at start-up. A service
    // without a factory is left out; without a Facebook adapter the milestones go nowhere.
    struct AdapterFactories {
        std::function<AnalyticsPlatform*(platform::GameObject&)> engine;
        std::function<AnalyticsPlatform*(platform::GameObject&)> flurry;
        std::function<FacebookMilestonePlatform*(platform::GameObject&)> facebook;
        std::function<AnalyticsPlatform*(platform::GameObject&)> firebase;
        std::function<AnalyticsPlatform*(platform::GameObject&)> gameAnalytics;
    };
    static void SetAdapterFactories(AdapterFactories factories);

    void SendEvent(AnalyticsEvents events);
    void SendEvent(AnalyticsEvents events, const AnalyticsParameters& parameters);
    // Sent as the parameters {"param": param}.
    void SendEvent(AnalyticsEvents events, const std::string& param);
    void SendEvent(const std::string& key, const AnalyticsParameters& parameters);
    void SendIAPLevelEvent(AnalyticsEvents events);
    void SendProgressionEvent(AnalyticStatus name, const std::string& step1, const std::string& step2,
                              const std::string& step3, int score);
    void UserProperty(AnalyticsEvents name, const std::string& value);
    void SetUserId(const std::string& userId);
    void EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                              const std::string& cart);
    void SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                               const std::string& cart);
    void Purchase(const std::string& transactionId, const std::string& productId, const std::string& productName,
                  float price, const std::string& cart);
    void SendOneDayRetain();

    // Milestones for the Facebook adapter alone.
    void SendAchievedLevelEvent();
    void SendAchievedPlaytimeEvent();
    void SendDailyRewardVideoEvent();
    void SendDailyInterstitialEvent();
    void SendSevenDayOpenEvent();
    void SendtCPAEvent(int topIndex);
    void SendRemoveAdEvent();
    void SendTotalPurchase5Event();
    void SendTotalPurchase10Event();
    void SendPurchaseTop50Event();
    void SendPurchaseTop30Event();
    void SendHint3Event();

    const std::vector<AnalyticsPlatform*>& Platforms() const { return m_platforms; }
    FacebookMilestonePlatform* FacebookPlatform() const { return m_facebookPlatform; }

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    // A failure in one adapter is logged and the next adapter still gets the report.
    void ForEachGuarded(const char* operation, const std::function<void(AnalyticsPlatform&)>& report);
    // A failure ends the fan-out.
    void ForEachUntilFailure(const char* operation, const std::function<void(AnalyticsPlatform&)>& report);
    void ToFacebook(const char* operation, const std::function<void(FacebookMilestonePlatform&)>& report);
    void AddPlatform(const std::function<AnalyticsPlatform*(platform::GameObject&)>& factory);

    std::vector<AnalyticsPlatform*> m_platforms;
    FacebookMilestonePlatform* m_facebookPlatform = nullptr;
};

} // namespace pairwell
