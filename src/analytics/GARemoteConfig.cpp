/*
 * Reads three tunables as text from the GameAnalytics remote-config service and logs its whole
 * content when the service reports an update. OnInit subscribes and Destroy unsubscribes, linked
 * by the listener id and the generation of the services that issued it. No value is kept here, so
 * each getter asks the service again.
 */
#include "analytics/GARemoteConfig.h"

#include "analytics/FirebaseRemoteConfig.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsServices.h"

#include <algorithm>
#include <cctype>

namespace pairwell {

using platform::Log;

namespace {

platform::GameAnalyticsRemoteConfigs& Service()
{
    return platform::AnalyticsServices::GameAnalyticsRemoteConfig();
}

// Reads like a boolean parse: "true" or "false" in any case, blanks around allowed.
bool IsTrueText(std::string text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // The reverse search's base() is the position just past the last non-blank, so " True " ends
    // up as "True". An all-blank text is already empty here and the erased range is empty too.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

} // namespace

void GARemoteConfig::OnInit()
{
    Singleton<GARemoteConfig>::OnInit();
    m_ListenerId = Service().AddRemoteConfigsListener([this] { OnRemoteConfigsUpdate(); });
    m_ServiceGeneration = platform::AnalyticsServices::Generation();
}

void GARemoteConfig::Destroy()
{
    // The services may have been started anew since; only the one subscribed to is told.
    if (m_ServiceGeneration == platform::AnalyticsServices::Generation())
        Service().RemoveRemoteConfigsListener(m_ListenerId);
    m_ServiceGeneration = -1;
    Singleton<GARemoteConfig>::Destroy();
}

void GARemoteConfig::OnRemoteConfigsUpdate()
{
    Log::Info("GARemoteConfig OnRemoteConfigsUpdate : {}", Service().GetRemoteConfigsContentAsString());
}

std::string GARemoteConfig::FirstSaleCommon()
{
    return Service().GetRemoteConfigsValueAsString(config_first_sale_common, "10");
}

std::string GARemoteConfig::FirstSalePurchase()
{
    return Service().GetRemoteConfigsValueAsString(config_first_sale_purchase, "18");
}

std::string GARemoteConfig::GetFirstSale(bool purchased)
{
    return purchased ? FirstSalePurchase() : FirstSaleCommon();
}

bool GARemoteConfig::IsDynamicFirst()
{
    // The fallback is an ordinary argument, so the Firebase config is read on each call, even when
    // GameAnalytics has its own value.
    return IsTrueText(
        Service().GetRemoteConfigsValueAsString(home_button, FirebaseRemoteConfig::Instance().DefaultHomeButton()));
}

} // namespace pairwell
