#pragma once

#include "analytics/AnalyticsPlatform.h"

namespace pairwell {

// The engine's own analytics service: custom events with the parameters as they are.
class EngineAnalyticsPlatform : public AnalyticsPlatform {
public:
    void Init() override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(AnalyticsEvents eventType) override;
    void SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters) override;
    void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) override;
    void SendIAPLevelEvent(AnalyticsEvents eventType) override;
};

} // namespace pairwell
