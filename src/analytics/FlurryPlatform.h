#pragma once

#include "analytics/AnalyticsPlatform.h"

#include <string>

namespace pairwell {

// Flurry: events with their parameters as text, user properties and payments.
class FlurryPlatform : public AnalyticsPlatform {
public:
    // The service's API key, 20 upper-case letters and digits; a setting read at start.
    static void SetApiKey(std::string key);
    static const std::string& FLURRY_API_KEY();

    void Init() override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(AnalyticsEvents eventType) override;
    void SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters) override;
    void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) override;
    void SendIAPLevelEvent(AnalyticsEvents eventType) override;
    void UserProperty(const std::string& name, const std::string& value) override;
    void Purchase(const std::string& transactionId, const std::string& productId, const std::string& productName,
                  float price, const std::string& cart) override;
};

} // namespace pairwell
