/*
 * Logs the game's events and milestones with the Facebook SDK and reports the deferred app link.
 * Init leads to Activate, either at once or through OnInitComplete, and Activate then asks for the
 * link. The link's query pairs go back out through the dispatcher, while ordinary events and
 * milestones all pass through LogAppEvent, which drops them until the SDK is initialised.
 */
#include "analytics/FacebookPlatform.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/ParameterForms.h"
#include "analytics/PurchasePrice.h"
#include "analytics/QueryText.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/WeakRef.h"
#include "platform/sdk/AnalyticsServices.h"

namespace pairwell {

namespace {

using platform::Log;

platform::FacebookService& Service()
{
    return platform::AnalyticsServices::Facebook();
}

// While the SDK covers the game, the game's clock stands still.
void OnHideGame(bool isGameShown)
{
    platform::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

} // namespace

// An SDK that is already up gets no second Init, only the activation, so the link is fetched on
// this path too.
void FacebookPlatform::Init()
{
    if (Service().IsInitialized()) {
        Activate();
        return;
    }
    // The SDK may answer after this component is gone. The weak reference then yields null and the
    // callback does nothing, where a captured this would dangle.
    platform::WeakRef<FacebookPlatform> self = this;
    Service().Init(
        [self] {
            if (FacebookPlatform* adapter = self.Get())
                adapter->OnInitComplete();
        },
        &OnHideGame);
    Log::Info("Initialize Facebook SDK : {}", Service().AppId());
}

// Completion does not mean success, so the state is asked again before activating; after a failure
// events stay dropped.
void FacebookPlatform::OnInitComplete()
{
    if (!Service().IsInitialized()) {
        Log::Warning("Failed to Initialize the Facebook SDK");
        return;
    }
    Activate();
}

void FacebookPlatform::Activate()
{
    Service().ActivateApp();
    Log::Info("ActivateApp Facebook SDK");
    platform::WeakRef<FacebookPlatform> self = this;
    Service().FetchDeferredAppLink([self](const platform::FacebookAppLink& link) {
        if (FacebookPlatform* adapter = self.Get())
            adapter->OnDeferredAppLink(link);
    });
}

// An empty target means there is nothing to report. The dispatcher is checked because the answer
// arrives later, when it may no longer exist. Reporting through it, not through LogAppEvent, lets
// the other services receive the deep link as well.
void FacebookPlatform::OnDeferredAppLink(const platform::FacebookAppLink& link)
{
    Log::Info("Facebook link target= {}", link.targetUrl);
    Log::Info("Facebook link Url= {}", link.url);
    if (link.targetUrl.empty())
        return;
    Log::Info("Facebook DeepLinkCallback");
    const AnalyticsParameters parameters = DeepLinkParameters(link.targetUrl);
    if (!parameters.empty() && AnalyticsManager::CheckInstance())
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::FacebookDeepLink, parameters);
}

// Set keeps one entry per key, so a repeated key takes its last value but keeps its first place:
// pairs a=1, b=2, a=3 give a=3, b=2.
AnalyticsParameters FacebookPlatform::DeepLinkParameters(const std::string& targetUrl)
{
    AnalyticsParameters parameters;
    for (auto& [key, value] : QueryText::ParseUrl(targetUrl))
        parameters.Set(std::move(key), std::move(value));
    return parameters;
}

// A null pointer stands for an event without parameters and sends an empty set. Events that come
// before initialisation are not queued for later.
void FacebookPlatform::LogAppEvent(const std::string& name, const AnalyticsParameters* parameters)
{
    if (!Service().IsInitialized())
        return;
    Service().LogAppEvent(name, std::nullopt,
                          parameters ? ParameterForms::Dictionary(*parameters) : platform::SdkParameters{});
}

void FacebookPlatform::SendEvent(AnalyticsEvents eventType)
{
    LogAppEvent(ToString(eventType));
}

void FacebookPlatform::SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters)
{
    LogAppEvent(ToString(eventType), &parameters);
}

void FacebookPlatform::SendEvent(const std::string& eventType, const AnalyticsParameters& parameters)
{
    LogAppEvent(eventType, &parameters);
}

// Calls the service directly, so the initialisation test in LogAppEvent does not apply to
// purchases. The currency is fixed to USD, so price has to be an amount in dollars.
void FacebookPlatform::Purchase(const std::string& transactionId, const std::string& productId,
                                const std::string& productName, float price, const std::string& cart)
{
    Service().LogPurchase(PurchasePrice::Exact(price), "USD",
                          {{"transactionId", transactionId},
                           {"productId", productId},
                           {"productName", productName},
                           {"cart", cart}});
}

// Each milestone borrows a standard event name that need not match its meaning: playtime, for
// example, appears in the service as fb_mobile_add_payment_info. Changing a name here moves that
// milestone to another event in the service's reports.
void FacebookPlatform::SendAchievedLevelEvent() { LogAppEvent("fb_mobile_level_achieved"); }
void FacebookPlatform::SendAchievedPlaytimeEvent() { LogAppEvent("fb_mobile_add_payment_info"); }
void FacebookPlatform::SendDailyRewardVideoEvent() { LogAppEvent("fb_mobile_add_to_cart"); }
void FacebookPlatform::SendDailyInterstitialEvent() { LogAppEvent("fb_mobile_add_to_wishlist"); }
void FacebookPlatform::SendSevenDayOpenEvent() { LogAppEvent("fb_mobile_initiated_checkout"); }
void FacebookPlatform::SendRemoveAdEvent() { LogAppEvent("fb_mobile_complete_registration"); }
void FacebookPlatform::SendTotalPurchase5Event() { LogAppEvent("fb_mobile_content_view"); }
void FacebookPlatform::SendTotalPurchase10Event() { LogAppEvent("fb_mobile_achievement_unlocked"); }
void FacebookPlatform::SendPurchaseTop50Event() { LogAppEvent("fb_mobile_search"); }
void FacebookPlatform::SendPurchaseTop30Event() { LogAppEvent("fb_mobile_spent_credits"); }
void FacebookPlatform::SendHint3Event() { LogAppEvent("fb_mobile_tutorial_completion"); }

// Index 2 logs fb_mobile_rate, a different event from the fb_mobile_spent_credits of
// SendPurchaseTop30Event; 0 or 1 logs nothing.
void FacebookPlatform::SendtCPAEvent(int topIndex)
{
    constexpr int TopThirtyIndex = 2;
    if (topIndex == TopThirtyIndex)
        LogAppEvent("fb_mobile_rate");
}

} // namespace pairwell
