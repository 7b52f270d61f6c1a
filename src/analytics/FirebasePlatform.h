/*
 * Declares the Firebase adapter and the state that decides whether it may report. The dependency
 * status and isInit together form the readiness test, while m_Checking keeps a second check from
 * starting during the first. Init begins the sequence, and the private methods carry it on when
 * the service answers.
 */
#pragma once

#include "analytics/AnalyticsPlatform.h"
#include "platform/sdk/FirebaseAnalyticsService.h"

#include <string>

namespace pairwell {

// Firebase Analytics: events with typed parameters and the standard currency and purchase
// events. Silent until its dependency check answers available; once initialised it starts the
// remote-configuration fetch.
class FirebasePlatform : public AnalyticsPlatform {
public:
    void Init() override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(AnalyticsEvents eventType) override;
    void SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters) override;
    void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) override;
    void SendIAPLevelEvent(AnalyticsEvents eventType) override;
    void UserProperty(const std::string& name, const std::string& value) override;
    void EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                              const std::string& cart) override;
    void SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                               const std::string& cart) override;
    void Purchase(const std::string& transactionId, const std::string& productId, const std::string& productName,
                  float price, const std::string& cart) override;

    // Both parts are needed: the status turns Available before set-up has run, and isInit turns
    // true only at its end.
    bool IsReady() const { return dependencyStatus == platform::FirebaseDependencyStatus::Available && isInit; }

    // Unavailable until the check answers.
    platform::FirebaseDependencyStatus dependencyStatus = platform::FirebaseDependencyStatus::UnavailableOther;
    bool isInit = false;
    // Read when set-up runs and sent to the service then, so a value assigned later is not picked
    // up from here.
    std::string userId;

private:
    void OnDependencies(platform::FirebaseDependencyStatus status);
    void InitializeFirebase();
    void LogCurrency(const char* event, const char* operation, const std::string& currency, int value,
                     const std::string& type, const std::string& cart);

    // True from the request until its answer, whether that is good or bad.
    bool m_Checking = false;
};

} // namespace pairwell
