#include "analytics/FlurryPlatform.h"

#include "analytics/ParameterForms.h"
#include "analytics/PurchasePrice.h"
#include "platform/sdk/AnalyticsServices.h"

namespace pairwell {

namespace {

platform::FlurryService& Service()
{
    return platform::AnalyticsServices::Flurry();
}

std::string& ApiKey()
{
    static std::string key;
    return key;
}

} // namespace

void FlurryPlatform::SetApiKey(std::string key)
{
    ApiKey() = std::move(key);
}

const std::string& FlurryPlatform::FLURRY_API_KEY()
{
    return ApiKey();
}

void FlurryPlatform::Init()
{
    platform::FlurryAgentSettings agent;
    agent.apiKey = ApiKey();
    agent.crashReporting = true;
    agent.logEnabled = true;
    agent.logLevel = platform::FlurryLogLevel::Verbose;
    Service().Build(agent);
    Service().SetIAPReportingEnabled(true);
}

void FlurryPlatform::SetUserId(const std::string& userId)
{
    Service().SetUserId(userId);
}

void FlurryPlatform::SendEvent(AnalyticsEvents eventType)
{
    Service().LogEvent(ToString(eventType));
}

void FlurryPlatform::SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters)
{
    SendEvent(ToString(eventType), parameters);
}

void FlurryPlatform::SendEvent(const std::string& eventType, const AnalyticsParameters& parameters)
{
    Service().LogEvent(eventType, ParameterForms::Text(parameters));
}

void FlurryPlatform::SendIAPLevelEvent(AnalyticsEvents eventType)
{
    SendEvent(eventType);
}

void FlurryPlatform::UserProperty(const std::string& name, const std::string& value)
{
    Service().AddUserProperty(name, value);
}

void FlurryPlatform::Purchase(const std::string& transactionId, const std::string& productId,
                              const std::string& productName, float price, const std::string&)
{
    Service().LogPayment(productName, productId, 1, PurchasePrice::Exact(price), "USD", transactionId);
}

} // namespace pairwell
