#pragma once

#include "platform/sdk/AttributionService.h"
#include "platform/sdk/EngineAnalyticsService.h"
#include "platform/sdk/FacebookService.h"
#include "platform/sdk/FirebaseAnalyticsService.h"
#include "platform/sdk/FirebaseRemoteConfigService.h"
#include "platform/sdk/FlurryService.h"
#include "platform/sdk/GameAnalyticsRemoteConfigs.h"
#include "platform/sdk/GameAnalyticsService.h"
#include "platform/sdk/SimulatedAttributionService.h"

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
    AttributionSettings attribution;
};

// The analytics, remote-configuration and install-attribution services handed to the platform
// at start. One left empty is filled with a simulated one on defaults: no logs, no remote source.
struct AnalyticsBackends {
    std::unique_ptr<EngineAnalyticsService> engine;
    std::unique_ptr<FlurryService> flurry;
    std::unique_ptr<FacebookService> facebook;
    std::unique_ptr<FirebaseAnalyticsService> firebaseAnalytics;
    std::unique_ptr<FirebaseRemoteConfigService> firebaseRemoteConfig;
    std::unique_ptr<GameAnalyticsRemoteConfigs> gameAnalyticsRemoteConfig;
    // Declared after its remote configs, which it uses, so it goes first.
    std::unique_ptr<GameAnalyticsService> gameAnalytics;
    std::unique_ptr<AttributionService> attribution;

    // The simulated services, each writing to its own log in settings.dataDir. The remote
    // configuration asks through http, which must outlive them.
    static AnalyticsBackends Simulated(const AnalyticsServiceSettings& settings, WebRequests& http);
    // Fills the empty ones.
    void Complete(WebRequests& http);
};

} // namespace pairwell::platform
