#include "platform/sdk/AnalyticsBackends.h"

#include "platform/sdk/SimulatedAttributionService.h"
#include "platform/sdk/SimulatedEngineAnalyticsService.h"
#include "platform/sdk/SimulatedFacebookService.h"
#include "platform/sdk/SimulatedFirebaseAnalyticsService.h"
#include "platform/sdk/SimulatedFirebaseRemoteConfigService.h"
#include "platform/sdk/SimulatedFlurryService.h"
#include "platform/sdk/SimulatedGameAnalyticsRemoteConfigs.h"
#include "platform/sdk/SimulatedGameAnalyticsService.h"

namespace pairwell::platform {

namespace {

RemoteConfigSettings WithActiveFile(RemoteConfigSettings settings, const std::filesystem::path& dataDir,
                                    const char* fileName)
{
    if (settings.activeFile.empty() && !dataDir.empty())
        settings.activeFile = dataDir / fileName;
    return settings;
}

} // namespace

AnalyticsBackends AnalyticsBackends::Simulated(const AnalyticsServiceSettings& s, WebRequests& http)
{
    AnalyticsBackends backends;
    backends.engine = std::make_unique<SimulatedEngineAnalyticsService>(s.dataDir);
    backends.flurry = std::make_unique<SimulatedFlurryService>(s.dataDir);
    backends.facebook = std::make_unique<SimulatedFacebookService>(s.dataDir, s.facebook);
    backends.firebaseAnalytics = std::make_unique<SimulatedFirebaseAnalyticsService>(s.dataDir, s.firebaseDependencies);
    backends.firebaseRemoteConfig = std::make_unique<SimulatedFirebaseRemoteConfigService>(
        WithActiveFile(s.firebaseRemoteConfig, s.dataDir, "remote_config_firebase.json"), http);
    backends.gameAnalyticsRemoteConfig = std::make_unique<SimulatedGameAnalyticsRemoteConfigs>(
        WithActiveFile(s.gameAnalyticsRemoteConfig, s.dataDir, "remote_config_gameanalytics.json"), http);
    backends.gameAnalytics =
        std::make_unique<SimulatedGameAnalyticsService>(s.dataDir, *backends.gameAnalyticsRemoteConfig);
    backends.attribution = std::make_unique<SimulatedAttributionService>(s.dataDir, s.attribution);
    return backends;
}

void AnalyticsBackends::Complete(WebRequests& http)
{
    if (!engine)
        engine = std::make_unique<SimulatedEngineAnalyticsService>();
    if (!flurry)
        flurry = std::make_unique<SimulatedFlurryService>();
    if (!facebook)
        facebook = std::make_unique<SimulatedFacebookService>();
    if (!firebaseAnalytics)
        firebaseAnalytics = std::make_unique<SimulatedFirebaseAnalyticsService>();
    if (!firebaseRemoteConfig)
        firebaseRemoteConfig = std::make_unique<SimulatedFirebaseRemoteConfigService>(RemoteConfigSettings{}, http);
    if (!gameAnalyticsRemoteConfig)
        gameAnalyticsRemoteConfig = std::make_unique<SimulatedGameAnalyticsRemoteConfigs>(RemoteConfigSettings{}, http);
    if (!gameAnalytics)
        gameAnalytics =
            std::make_unique<SimulatedGameAnalyticsService>(std::filesystem::path{}, *gameAnalyticsRemoteConfig);
    if (!attribution)
        attribution = std::make_unique<SimulatedAttributionService>();
}

} // namespace pairwell::platform
