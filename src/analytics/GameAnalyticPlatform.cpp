#include "analytics/GameAnalyticPlatform.h"

#include "analytics/GARemoteConfig.h"
#include "analytics/ParameterForms.h"
#include "analytics/PurchasePrice.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsServices.h"

namespace pairwell {

namespace {

using platform::GAProgressionStatus;
using platform::GAResourceFlowType;
using platform::Log;

platform::GameAnalyticsService& Service()
{
    return platform::AnalyticsServices::GameAnalytics();
}

GAProgressionStatus StatusOf(AnalyticStatus status)
{
    switch (status) {
    case AnalyticStatus::Start: return GAProgressionStatus::Start;
    case AnalyticStatus::Fail: return GAProgressionStatus::Fail;
    case AnalyticStatus::Complete: return GAProgressionStatus::Complete;
    }
    return GAProgressionStatus::Start;
}

} // namespace

void GameAnalyticPlatform::Init()
{
    GARemoteConfig::Instance(); // listens for the configs before the SDK fetches them
    Service().Initialize();
}

void GameAnalyticPlatform::SetUserId(const std::string& userId)
{
    Service().SetCustomId(userId);
}

void GameAnalyticPlatform::SendEvent(AnalyticsEvents eventType)
{
    SendEvent(ToString(eventType), AnalyticsParameters{});
}

void GameAnalyticPlatform::SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters)
{
    SendEvent(ToString(eventType), parameters);
}

void GameAnalyticPlatform::SendEvent(const std::string& eventType, const AnalyticsParameters& parameters)
{
    if (const auto id = ParameterForms::DesignId(eventType, parameters))
        Service().AddDesignEvent(*id);
}

void GameAnalyticPlatform::SendIAPLevelEvent(AnalyticsEvents eventType)
{
    SendEvent(eventType);
}

void GameAnalyticPlatform::ProgressionEvent(AnalyticStatus name, const std::string& step1, const std::string& step2,
                                            const std::string& step3, int score)
{
    Service().AddProgressionEvent(StatusOf(name), step1, step2, step3,
                                  score >= 0 ? std::optional<int>(score) : std::nullopt);
}

void GameAnalyticPlatform::EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                                const std::string& cart)
{
    Log::Debug("GameAnalyticPlatform currency = {}, type = {}, cart = {}", currency, type, cart);
    Service().AddResourceEvent(GAResourceFlowType::Source, currency, static_cast<float>(value), type, cart);
}

void GameAnalyticPlatform::SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                                 const std::string& cart)
{
    Service().AddResourceEvent(GAResourceFlowType::Sink, currency, static_cast<float>(value), type, cart);
}

void GameAnalyticPlatform::Purchase(const std::string&, const std::string& productId, const std::string& productName,
                                    float price, const std::string& cart)
{
    Log::Info("GameAnalyticPlatform productName = {}, productId = {}, cart = {}", productName, productId, cart);
    Service().AddBusinessEvent("USD", PurchasePrice::Cents(price), productName, productId, cart);
}

} // namespace pairwell
