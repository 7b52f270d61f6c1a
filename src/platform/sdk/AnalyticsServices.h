#pragma once

#include "platform/sdk/EngineAnalyticsService.h"
#include "platform/sdk/FacebookService.h"
#include "platform/sdk/FirebaseAnalyticsService.h"
#include "platform/sdk/FirebaseRemoteConfigService.h"
#include "platform/sdk/FlurryService.h"
#include "platform/sdk/GameAnalyticsRemoteConfigs.h"
#include "platform/sdk/GameAnalyticsService.h"

#include <filesystem>
#include <memory>

namespace pairwell::platform {

class WebRequests;

struct AnalyticsServiceSettings {
    // Where the services write their logs and keep activated remote values; empty: nowhere.
    std::filesystem::path dataDir;
    // An empty activeFile is placed in dataDir.
    RemoteConfigSettings firebaseRemoteConfig;
    RemoteConfigSettings gameAnalyticsRemoteConfig;
    FacebookSettings facebook;
    FirebaseDependencyStatus firebaseDependencies = FirebaseDependencyStatus::Available;
};

// The analytics and remote-configuration services the platform started with. Start replaces
// them all (tests start fresh ones); a service asked for before any Start runs on defaults:
// no logs, no remote source.
class AnalyticsServices {
public:
    // The remote configuration asks through the installed web requests, or through http,
    // which must outlive these services.
    static void Start(AnalyticsServiceSettings settings);
    static void Start(AnalyticsServiceSettings settings, WebRequests& http);
    static void Stop();
    // Changes with every Start, so a subscriber can tell whether its service is still the one.
    static int Generation() { return s_Generation; }

    static EngineAnalyticsService& Engine();
    static FlurryService& Flurry();
    static FacebookService& Facebook();
    static FirebaseAnalyticsService& FirebaseAnalytics();
    static FirebaseRemoteConfigService& FirebaseRemoteConfig();
    static GameAnalyticsService& GameAnalytics();
    static GameAnalyticsRemoteConfigs& GameAnalyticsRemoteConfig();

private:
    struct Set;
    static Set& Current();
    static std::unique_ptr<Set>& Slot();
    static inline int s_Generation = 0;
};

} // namespace pairwell::platform
