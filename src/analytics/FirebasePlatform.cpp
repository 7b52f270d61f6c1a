/*
 * Reports events, user properties, currency changes and purchases to Firebase Analytics. Init
 * starts an asynchronous dependency check, OnDependencies takes its answer, and InitializeFirebase
 * sets the service up and marks the adapter ready. Each reporting method tests IsReady first or
 * goes through one that does, so reports made before that point are dropped, not queued.
 */
#include "analytics/FirebasePlatform.h"

#include "analytics/FirebaseRemoteConfig.h"
#include "analytics/ParameterForms.h"
#include "analytics/PurchasePrice.h"
#include "platform/core/Log.h"
#include "platform/core/WeakRef.h"
#include "platform/sdk/AnalyticsServices.h"

namespace pairwell {

namespace {

using platform::FirebaseAnalyticsService;
using platform::Log;

FirebaseAnalyticsService& Service()
{
    return platform::AnalyticsServices::FirebaseAnalytics();
}

} // namespace

// Repeated calls are harmless while a check is running or after set-up has finished. After a
// failed check both flags are false, so another call starts a new check.
void FirebasePlatform::Init()
{
    if (isInit || m_Checking)
        return;
    // Set before the request, so that an answer given during the call itself can clear it. Set
    // afterwards, it would stay true and block later attempts.
    m_Checking = true;
    // The answer may come after the component is destroyed; the weak reference then gives null and
    // the answer is ignored.
    platform::WeakRef<FirebasePlatform> self = this;
    Service().CheckAndFixDependenciesAsync([self](platform::FirebaseDependencyStatus status) {
        if (FirebasePlatform* adapter = self.Get())
            adapter->OnDependencies(status);
    });
}

// The running flag is cleared whatever the answer, which is what makes a retry possible. The
// status is stored before set-up because IsReady reads it.
void FirebasePlatform::OnDependencies(platform::FirebaseDependencyStatus status)
{
    m_Checking = false;
    dependencyStatus = status;
    if (status == platform::FirebaseDependencyStatus::Available)
        InitializeFirebase();
    else
        Log::Error("Could not resolve all Firebase dependencies: {}", platform::ToString(status));
}

void FirebasePlatform::InitializeFirebase()
{
    Log::Info("Firebase Enabling data collection.");
    Service().SetAnalyticsCollectionEnabled(true);
    Log::Info("Firebase Set user properties.");
    Service().SetUserProperty(FirebaseAnalyticsService::UserPropertySignUpMethod, "Google");
    Service().SetUserId(userId);
    Log::Info("Firebase user id = {}", userId);
    FirebaseRemoteConfig::Instance().FetchDataAsync();
    // Set last, so IsReady stays false until collection, user properties and the fetch request are
    // done. If one of those steps throws, the adapter stays silent.
    isInit = true;
}

void FirebasePlatform::SetUserId(const std::string& id)
{
    if (IsReady())
        Service().SetUserId(id);
}

void FirebasePlatform::SendEvent(AnalyticsEvents eventType)
{
    if (!IsReady())
        return;
    const std::string name = ToString(eventType);
    Log::Debug("FirebasePlatform :  {}", name);
    Service().LogEvent(name);
}

// The enum form only supplies the name; the readiness test is in the text form.
void FirebasePlatform::SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters)
{
    SendEvent(ToString(eventType), parameters);
}

// Typed is given the event name along with the parameters, unlike the Dictionary form used by
// other adapters.
void FirebasePlatform::SendEvent(const std::string& eventType, const AnalyticsParameters& parameters)
{
    if (IsReady())
        Service().LogEvent(eventType, ParameterForms::Typed(eventType, parameters));
}

void FirebasePlatform::SendIAPLevelEvent(AnalyticsEvents eventType)
{
    SendEvent(eventType);
}

void FirebasePlatform::UserProperty(const std::string& name, const std::string& value)
{
    if (IsReady())
        Service().SetUserProperty(name, value);
}

// Shared by earning and spending, which differ only in the event sent and in operation, a label
// used for the debug log alone. The amount is widened to 64 bits because the width of an integer
// affects how it is sent.
void FirebasePlatform::LogCurrency(const char* event, const char* operation, const std::string& currency, int value,
                                   const std::string& type, const std::string& cart)
{
    if (!IsReady())
        return;
    Log::Debug("FirebasePlatform :  {}", operation);
    Service().LogEvent(event, {{FirebaseAnalyticsService::ParameterVirtualCurrencyName, currency},
                               {FirebaseAnalyticsService::ParameterCurrency, std::int64_t{value}},
                               {"cart", cart},
                               {"type", type}});
}

void FirebasePlatform::EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                            const std::string& cart)
{
    LogCurrency(FirebaseAnalyticsService::EventEarnVirtualCurrency, "EarnVirturalCurrency", currency, value, type,
                cart);
}

void FirebasePlatform::SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                                             const std::string& cart)
{
    LogCurrency(FirebaseAnalyticsService::EventSpendVirtualCurrency, "SpendVirturalCurrency", currency, value, type,
                cart);
}

// The price goes through PurchasePrice::Exact, as in the Facebook adapter, so both services are
// given the same figure. The currency is fixed to USD.
void FirebasePlatform::Purchase(const std::string& transactionId, const std::string& productId,
                                const std::string& productName, float price, const std::string& cart)
{
    if (!IsReady())
        return;
    Log::Debug("FirebasePlatform :  Purchase");
    Service().LogEvent(FirebaseAnalyticsService::EventPurchase,
                       {{FirebaseAnalyticsService::ParameterItemId, productId},
                        {FirebaseAnalyticsService::ParameterItemName, productName},
                        {FirebaseAnalyticsService::ParameterPrice, PurchasePrice::Exact(price)},
                        {FirebaseAnalyticsService::ParameterCurrency, std::string("USD")},
                        {FirebaseAnalyticsService::ParameterTransactionId, transactionId},
                        {"cart", cart}});
}

} // namespace pairwell
