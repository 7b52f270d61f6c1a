#pragma once

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsParameters.h"
#include "platform/core/Component.h"

#include <string>

namespace pairwell {

// One analytics service behind the dispatcher, a component on the dispatcher's object: turns
// each report into that service's calls. A report an adapter cannot make may throw; the
// dispatcher isolates it.
class AnalyticsPlatform : public platform::Component {
public:

    virtual void Init() {}
    virtual void Destory() {}
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SendEvent(AnalyticsEvents eventType) = 0;
    virtual void SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters) = 0;
    virtual void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) = 0;
    virtual void SendIAPLevelEvent(AnalyticsEvents eventType) = 0;
    virtual void SendUnlockAchievementEvent(const std::string& /*description*/) {}
    virtual void SendAchieveLevelEvent(const std::string& /*level*/) {}
    virtual void SendOneDayRetain() {}
    virtual void UserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void ProgressionEvent(AnalyticStatus /*name*/, const std::string& /*step1*/, const std::string& /*step2*/,
                                  const std::string& /*step3*/, int /*score*/) {}
    virtual void EarnVirturalCurrency(const std::string& /*currency*/, int /*value*/, const std::string& /*type*/,
                                      const std::string& /*cart*/) {}
    virtual void SpendVirturalCurrency(const std::string& /*currency*/, int /*value*/, const std::string& /*type*/,
                                       const std::string& /*cart*/) {}
    virtual void Purchase(const std::string& /*transactionId*/, const std::string& /*productId*/,
                          const std::string& /*productName*/, float /*price*/, const std::string& /*cart*/) {}
};

} // namespace pairwell
