/*
 * Fans each game report out to a list of service adapters and keeps an adapter's exception from
 * reaching the caller. Factories are stored first, OnInit builds the adapters from them, and later
 * reports walk the list in the order it was built. Before OnInit and after OnDestroy the list is
 * empty, so reports do nothing. Ordinary reports carry on past a failing adapter, while the user
 * id and user properties stop at it. Milestones bypass the list and use a separate pointer to the
 * Facebook adapter, which is also in the list.
 */
#include "analytics/AnalyticsManager.h"

#include "analytics/FirebaseRemoteConfig.h"
#include "platform/core/Log.h"

#include <exception>

namespace pairwell {

using platform::Log;

namespace {

// A function-local static is built on first use, so factories can be stored before a dispatcher
// exists and whatever the order of static initialisation.
AnalyticsManager::AdapterFactories& Factories()
{
    static AnalyticsManager::AdapterFactories factories;
    return factories;
}

// Runs one report; false when it failed, after logging why.
template <typename Target>
bool Report(const char* operation, Target& target, const std::function<void(Target&)>& report)
{
    // Both handlers are needed: the first can log the exception's text, the second catches thrown
    // objects that do not derive from std::exception.
    try {
        report(target);
        return true;
    } catch (const std::exception& e) {
        Log::Error("AnalyticsManager {} : {}", operation, e.what());
    } catch (...) {
        Log::Error("AnalyticsManager {} : unknown failure", operation);
    }
    return false;
}

} // namespace

void AnalyticsManager::SetAdapterFactories(AdapterFactories factories)
{
    // Replaces the whole set, so a service left empty here is dropped even if an earlier call had
    // supplied it. OnInit is the only reader, so a later call does not change a dispatcher that is
    // already set up.
    Factories() = std::move(factories);
}

void AnalyticsManager::OnInit()
{
    ComponentSingleton<AnalyticsManager>::OnInit();
    const auto& factories = Factories();
    // The Facebook adapter is created before the others but joins the list third, so creation
    // order and report order differ. It is kept in its own typed pointer because milestones need
    // the derived interface.
    if (factories.facebook && gameObject())
        m_facebookPlatform = factories.facebook(*gameObject());
    AddPlatform(factories.engine);
    AddPlatform(factories.flurry);
    // The same object now sits in both members, so it receives the shared reports as well as the
    // milestones.
    if (m_facebookPlatform)
        m_platforms.push_back(m_facebookPlatform);
    AddPlatform(factories.firebase);
    AddPlatform(factories.gameAnalytics);

    // Remote defaults are registered before any adapter's Init runs, so an Init that reads a
    // setting finds them in place.
    FirebaseRemoteConfig::Instance().Initialization();
    ForEachGuarded("Init", [](AnalyticsPlatform& p) { p.Init(); });
}

void AnalyticsManager::OnDestroy()
{
    // Adapters are told first, while the list still holds them. Afterwards the pointers are only
    // dropped, not deleted, because the adapters are components of the game object. Both members
    // must be cleared, or milestones would still reach the old Facebook adapter.
    ForEachGuarded("Destory", [](AnalyticsPlatform& p) { p.Destory(); });
    m_platforms.clear();
    m_facebookPlatform = nullptr;
    ComponentSingleton<AnalyticsManager>::OnDestroy();
}

void AnalyticsManager::AddPlatform(const std::function<AnalyticsPlatform*(platform::GameObject&)>& factory)
{
    // An unset std::function would throw when called, so a service without a factory is skipped
    // here. A factory may also return null, which keeps its service out of the list.
    if (!factory || !gameObject())
        return;
    if (AnalyticsPlatform* adapter = factory(*gameObject()))
        m_platforms.push_back(adapter);
}

void AnalyticsManager::ForEachGuarded(const char* operation, const std::function<void(AnalyticsPlatform&)>& report)
{
    const auto platforms = m_platforms; // a report may not change whom this one reaches
    for (AnalyticsPlatform* platform : platforms)
        Report(operation, *platform, report);
}

void AnalyticsManager::ForEachUntilFailure(const char* operation,
                                           const std::function<void(AnalyticsPlatform&)>& report)
{
    // Iterates over a copy for the same reason as ForEachGuarded. Adapters before the failing one
    // have already taken the report and are not undone: if the third of five throws, the first two
    // keep it and the last two never see it.
    const auto platforms = m_platforms;
    for (AnalyticsPlatform* platform : platforms)
        if (!Report(operation, *platform, report))
            return;
}

void AnalyticsManager::ToFacebook(const char* operation,
                                  const std::function<void(FacebookMilestonePlatform&)>& report)
{
    // Without a Facebook adapter the milestone is dropped silently, with no log line.
    if (m_facebookPlatform)
        Report(operation, *m_facebookPlatform, report);
}

void AnalyticsManager::SendEvent(AnalyticsEvents events)
{
    ForEachGuarded("SendEvent", [&](AnalyticsPlatform& p) { p.SendEvent(events); });
}

void AnalyticsManager::SendEvent(AnalyticsEvents events, const AnalyticsParameters& parameters)
{
    ForEachGuarded("SendEvent", [&](AnalyticsPlatform& p) { p.SendEvent(events, parameters); });
}

void AnalyticsManager::SendEvent(AnalyticsEvents events, const std::string& param)
{
    ForEachGuarded("SendEvent", [&](AnalyticsPlatform& p) {
        // Built inside the lambda, so each adapter gets its own fresh set, and a failure while
        // building it is caught like any other.
        const AnalyticsParameters parameters{{AnalyticsNames::Param, param}};
        p.SendEvent(events, parameters);
    });
}

void AnalyticsManager::SendEvent(const std::string& key, const AnalyticsParameters& parameters)
{
    ForEachGuarded("SendEvent", [&](AnalyticsPlatform& p) { p.SendEvent(key, parameters); });
}

void AnalyticsManager::SendIAPLevelEvent(AnalyticsEvents events)
{
    ForEachGuarded("SendIAPLevelEvent", [&](AnalyticsPlatform& p) { p.SendIAPLevelEvent(events); });
}

void AnalyticsManager::SendProgressionEvent(AnalyticStatus name, const std::string& step1, const std::string& step2,
                                            const std::string& step3, int score)
{
    ForEachGuarded("SendProgressionEvent",
                   [&](AnalyticsPlatform& p) { p.ProgressionEvent(name, step1, step2, step3, score); });
}

void AnalyticsManager::UserProperty(AnalyticsEvents name, const std::string& value)
{
    // Adapters take the property name as text, so the member is converted once, before the
    // fan-out.
    const std::string property = ToString(name);
    ForEachUntilFailure("UserProperty", [&](AnalyticsPlatform& p) { p.UserProperty(property, value); });
}

void AnalyticsManager::SetUserId(const std::string& userId)
{
    ForEachUntilFailure("SetUserId", [&](AnalyticsPlatform& p) { p.SetUserId(userId); });
}

void AnalyticsManager::EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                            const std::string& cart)
{
    ForEachGuarded("EarnVirturalCurrency",
                   [&](AnalyticsPlatform& p) { p.EarnVirturalCurrency(currency, value, type, cart); });
}

void AnalyticsManager::SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                             const std::string& cart)
{
    ForEachGuarded("SpendVirturalCurrency",
                   [&](AnalyticsPlatform& p) { p.SpendVirturalCurrency(currency, value, type, cart); });
}

void AnalyticsManager::Purchase(const std::string& transactionId, const std::string& productId,
                                const std::string& productName, float price, const std::string& cart)
{
    ForEachGuarded("Purchase",
                   [&](AnalyticsPlatform& p) { p.Purchase(transactionId, productId, productName, price, cart); });
}

void AnalyticsManager::SendOneDayRetain()
{
    ForEachGuarded("SendOneDayRetain", [](AnalyticsPlatform& p) { p.SendOneDayRetain(); });
}

// The name serves three times: as the dispatcher's method, as the log label and as the adapter
// method called. A milestone added here therefore needs the same name in
// FacebookMilestonePlatform. Only methods without arguments fit, which is why SendtCPAEvent is
// written out below.
#define PAIRWELL_FACEBOOK_MILESTONE(name)                                            \
    void AnalyticsManager::name()                                                    \
    {                                                                                \
        ToFacebook(#name, [](FacebookMilestonePlatform& p) { p.name(); });            \
    }
PAIRWELL_FACEBOOK_MILESTONE(SendAchievedLevelEvent)
PAIRWELL_FACEBOOK_MILESTONE(SendAchievedPlaytimeEvent)
PAIRWELL_FACEBOOK_MILESTONE(SendDailyRewardVideoEvent)
PAIRWELL_FACEBOOK_MILESTONE(SendDailyInterstitialEvent)
PAIRWELL_FACEBOOK_MILESTONE(SendSevenDayOpenEvent)
PAIRWELL_FACEBOOK_MILESTONE(SendRemoveAdEvent)
PAIRWELL_FACEBOOK_MILESTONE(SendTotalPurchase5Event)
PAIRWELL_FACEBOOK_MILESTONE(SendTotalPurchase10Event)
PAIRWELL_FACEBOOK_MILESTONE(SendPurchaseTop50Event)
PAIRWELL_FACEBOOK_MILESTONE(SendPurchaseTop30Event)
PAIRWELL_FACEBOOK_MILESTONE(SendHint3Event)
#undef PAIRWELL_FACEBOOK_MILESTONE

void AnalyticsManager::SendtCPAEvent(int topIndex)
{
    // The index is passed on without a range check, so its meaning and limits are up to the
    // adapter.
    ToFacebook("SendtCPAEvent", [topIndex](FacebookMilestonePlatform& p) { p.SendtCPAEvent(topIndex); });
}

} // namespace pairwell
