#include "platform/sdk/AnalyticsServices.h"

#include "platform/net/WebRequests.h"

namespace pairwell::platform {

std::unique_ptr<AnalyticsBackends>& AnalyticsServices::Slot()
{
    static std::unique_ptr<AnalyticsBackends> backends;
    return backends;
}

void AnalyticsServices::Install(AnalyticsBackends backends)
{
    backends.Complete(WebRequests::Instance());
    Slot().reset(); // the old services let go of their files first
    Slot() = std::make_unique<AnalyticsBackends>(std::move(backends));
    ++s_Generation;
}

void AnalyticsServices::Start(const AnalyticsServiceSettings& settings)
{
    Start(settings, WebRequests::Instance());
}

void AnalyticsServices::Start(const AnalyticsServiceSettings& settings, WebRequests& http)
{
    Slot().reset(); // before the new ones open the same files
    Install(AnalyticsBackends::Simulated(settings, http));
}

void AnalyticsServices::Stop()
{
    Slot().reset();
    ++s_Generation;
}

AnalyticsBackends& AnalyticsServices::Current()
{
    if (!Slot())
        Start({});
    return *Slot();
}

EngineAnalyticsService& AnalyticsServices::Engine() { return *Current().engine; }
FlurryService& AnalyticsServices::Flurry() { return *Current().flurry; }
FacebookService& AnalyticsServices::Facebook() { return *Current().facebook; }
FirebaseAnalyticsService& AnalyticsServices::FirebaseAnalytics() { return *Current().firebaseAnalytics; }
FirebaseRemoteConfigService& AnalyticsServices::FirebaseRemoteConfig() { return *Current().firebaseRemoteConfig; }
GameAnalyticsService& AnalyticsServices::GameAnalytics() { return *Current().gameAnalytics; }
GameAnalyticsRemoteConfigs& AnalyticsServices::GameAnalyticsRemoteConfig()
{
    return *Current().gameAnalyticsRemoteConfig;
}

AttributionService& AnalyticsServices::Attribution() { return *Current().attribution; }

} // namespace pairwell::platform
