/*
 * Passes reports to the engine's analytics service, one custom event for each. Init switches the
 * service on, enum events are named through ToString, and parameters are converted by
 * ParameterForms::Dictionary. The adapter keeps no state of its own and asks for the service on
 * each call.
 */
#include "analytics/EngineAnalyticsPlatform.h"

#include "analytics/ParameterForms.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsServices.h"

namespace pairwell {

namespace {

platform::EngineAnalyticsService& Service()
{
    return platform::AnalyticsServices::Engine();
}

} // namespace

void EngineAnalyticsPlatform::Init()
{
    Service().SetEnabled(true);
}

void EngineAnalyticsPlatform::SetUserId(const std::string& userId)
{
    Service().SetUserId(userId);
}

void EngineAnalyticsPlatform::SendEvent(AnalyticsEvents eventType)
{
    const std::string name = ToString(eventType);
    platform::Log::Debug("EngineAnalyticsPlatform {}", name);
    Service().CustomEvent(name);
}

void EngineAnalyticsPlatform::SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters)
{
    Service().CustomEvent(ToString(eventType), ParameterForms::Dictionary(parameters));
}

void EngineAnalyticsPlatform::SendEvent(const std::string& eventType, const AnalyticsParameters& parameters)
{
    platform::Log::Debug("EngineAnalyticsPlatform {}", eventType);
    Service().CustomEvent(eventType, ParameterForms::Dictionary(parameters));
}

// In-app purchase levels get no special form here: they go out as an event without parameters.
void EngineAnalyticsPlatform::SendIAPLevelEvent(AnalyticsEvents eventType)
{
    SendEvent(eventType);
}

} // namespace pairwell
