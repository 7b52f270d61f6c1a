#pragma once

#include "platform/sdk/AnalyticsBackends.h"

#include <memory>

namespace pairwell::platform {

class WebRequests;

// The analytics and remote-configuration services the platform started with. Install and Start
// replace them all (tests start fresh or scripted ones); a service asked for before either runs
// simulated on defaults: no logs, no remote source.
class AnalyticsServices {
public:
    // Takes over the services handed in; empty ones are simulated on defaults and ask through
    // the installed web requests.
    static void Install(AnalyticsBackends backends);
    // Installs the simulated services. The remote configuration asks through the installed web
    // requests, or through http, which must outlive these services.
    static void Start(const AnalyticsServiceSettings& settings);
    static void Start(const AnalyticsServiceSettings& settings, WebRequests& http);
    static void Stop();
    // Changes with every Install, Start and Stop, so a subscriber can tell whether its service is
    // still the one.
    static int Generation() { return s_Generation; }

    static EngineAnalyticsService& Engine();
    static FlurryService& Flurry();
    static FacebookService& Facebook();
    static FirebaseAnalyticsService& FirebaseAnalytics();
    static FirebaseRemoteConfigService& FirebaseRemoteConfig();
    static GameAnalyticsService& GameAnalytics();
    static GameAnalyticsRemoteConfigs& GameAnalyticsRemoteConfig();
    static AttributionService& Attribution();

private:
    static AnalyticsBackends& Current();
    static std::unique_ptr<AnalyticsBackends>& Slot();
    static inline int s_Generation = 0;
};

} // namespace pairwell::platform
