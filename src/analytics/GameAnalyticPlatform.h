#pragma once

#include "analytics/AnalyticsPlatform.h"

namespace pairwell {

// GameAnalytics: design events whose id carries the first five parameters, progression,
// resource and business events. Starting it starts its remote configs too.
class GameAnalyticPlatform : public AnalyticsPlatform {
public:
    void Init() override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(AnalyticsEvents eventType) override;
    void SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters) override;
    void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) override;
    void SendIAPLevelEvent(AnalyticsEvents eventType) override;
    void ProgressionEvent(AnalyticStatus name, const std::string& step1, const std::string& step2,
                          const std::string& step3, int score) override;
    void EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                              const std::string& cart) override;
    void SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                               const std::string& cart) override;
    void Purchase(const std::string& transactionId, const std::string& productId, const std::string& productName,
                  float price, const std::string& cart) override;
};

} // namespace pairwell
