/*
 * Hands callbacks to the dispatcher, the ads and store wrappers, the session manager and the
 * attribution handler, so that the links between them are made in one place. Register must run
 * before the dispatcher is created, because its adapters are built from the factories set here.
 * Unregister puts empty callbacks in their place and removes the window's template.
 */
#include "analytics/AnalyticsStartup.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/EngineAnalyticsPlatform.h"
#include "analytics/FacebookPlatform.h"
#include "analytics/FirebasePlatform.h"
#include "analytics/FlurryPlatform.h"
#include "analytics/GDPRDialog.h"
#include "analytics/GameAnalyticPlatform.h"
#include "analytics/KochavaAttributionHandler.h"
#include "analytics/SessionManager.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "shop/IapWrapper.h"

namespace pairwell {

namespace {

// One instance per adapter type gives a plain function whose address fits a factory slot. The
// returned pointer converts to the slot's base type, so Adapter must derive from it.
template <typename Adapter>
Adapter* Add(platform::GameObject& object)
{
    return object.AddComponent<Adapter>();
}

} // namespace

void AnalyticsStartup::Register()
{
    AnalyticsManager::AdapterFactories factories;
    factories.engine = &Add<EngineAnalyticsPlatform>;
    factories.flurry = &Add<FlurryPlatform>;
    factories.facebook = &Add<FacebookPlatform>;
    factories.firebase = &Add<FirebasePlatform>;
    factories.gameAnalytics = &Add<GameAnalyticPlatform>;
    AnalyticsManager::SetAdapterFactories(std::move(factories));
    AdsWrapper::SetAttributionEventSender(
        [](const std::string& name, double price) { KochavaAttributionHandler::SendCustomEvent(name, price); });
    // The gateway gives the price first and the handler takes it last, so the lambda swaps them:
    // (4.99, "gems") becomes SendEvent(Purchase, "gems", 4.99).
    IapWrapper::SetAttributionPurchaseSender([](double price, const std::string& name) {
        KochavaAttributionHandler::SendEvent(platform::AttributionEventType::Purchase, name, price);
    });
    AdsWrapper::SetAttributionStandardEventSender(&KochavaAttributionHandler::SendStandardEvent);
    SessionManager::SetAttributionEventSender(&KochavaAttributionHandler::SendStandardEvent);
    // The session is looked up on each call, not captured, so it need not exist yet at start-up;
    // without one the country is empty text.
    KochavaAttributionHandler::SetCountrySource([] {
        SessionManager* session = SessionManager::Instance();
        return session != nullptr ? session->GetCountry() : std::string();
    });
    KochavaAttributionHandler::Listen();
    // At the top of the resources, where the consent window has always been.
    platform::Resources::Register(GDPRDialog::Name, [](platform::GameObject* parent) { return GDPRDialog::Build(parent); });
}

void AnalyticsStartup::Unregister()
{
    // With empty factories, a dispatcher created afterwards gets no adapters.
    AnalyticsManager::SetAdapterFactories({});
    AdsWrapper::SetAttributionEventSender({});
    IapWrapper::SetAttributionPurchaseSender({});
    AdsWrapper::SetAttributionStandardEventSender({});
    SessionManager::SetAttributionEventSender({});
    KochavaAttributionHandler::SetCountrySource({});
    platform::Resources::Unregister(GDPRDialog::Name);
}

} // namespace pairwell
