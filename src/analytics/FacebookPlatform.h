#pragma once

#include "analytics/FacebookMilestonePlatform.h"

#include <string>

namespace pairwell {

namespace platform {
struct FacebookAppLink;
}

// Facebook app events: the game's events and milestones (as the service's standard events)
// once its SDK is initialised, purchases at any time, and the deferred app link the install
// came with.
class FacebookPlatform : public FacebookMilestonePlatform {
public:
    void Init() override;
    void SetUserId(const std::string&) override {}
    void SendEvent(AnalyticsEvents eventType) override;
    void SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters) override;
    void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) override;
    void SendIAPLevelEvent(AnalyticsEvents) override {}
    void Purchase(const std::string& transactionId, const std::string& productId, const std::string& productName,
                  float price, const std::string& cart) override;

    void SendAchievedLevelEvent() override;
    void SendAchievedPlaytimeEvent() override;
    void SendDailyRewardVideoEvent() override;
    void SendDailyInterstitialEvent() override;
    void SendSevenDayOpenEvent() override;
    // Only the top-30 threshold (index 2) is a Facebook event.
    void SendtCPAEvent(int topIndex) override;
    void SendRemoveAdEvent() override;
    void SendTotalPurchase5Event() override;
    void SendTotalPurchase10Event() override;
    void SendPurchaseTop50Event() override;
    void SendPurchaseTop30Event() override;
    void SendHint3Event() override;

    // The query pairs of a deferred link's target that are reported; none for a link without
    // exactly one "?".
    static AnalyticsParameters DeepLinkParameters(const std::string& targetUrl);

private:
    void OnInitComplete();
    void Activate();
    void OnDeferredAppLink(const platform::FacebookAppLink& link);
    void LogAppEvent(const std::string& name, const AnalyticsParameters* parameters = nullptr);
};

} // namespace pairwell
