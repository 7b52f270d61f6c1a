#include "platform/sdk/AnalyticsServices.h"

#include "platform/net/WebRequests.h"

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

struct AnalyticsServices::Set {
    Set(const AnalyticsServiceSettings& s, WebRequests& http)
        : engine(s.dataDir),
          flurry(s.dataDir),
          facebook(s.dataDir, s.facebook),
          firebaseAnalytics(s.dataDir, s.firebaseDependencies),
          firebaseRemoteConfig(WithActiveFile(s.firebaseRemoteConfig, s.dataDir, "remote_config_firebase.json"), http),
          gameAnalyticsRemoteConfig(
              WithActiveFile(s.gameAnalyticsRemoteConfig, s.dataDir, "remote_config_gameanalytics.json"), http),
          gameAnalytics(s.dataDir, gameAnalyticsRemoteConfig)
    {
    }

    EngineAnalyticsService engine;
    FlurryService flurry;
    FacebookService facebook;
    FirebaseAnalyticsService firebaseAnalytics;
    FirebaseRemoteConfigService firebaseRemoteConfig;
    GameAnalyticsRemoteConfigs gameAnalyticsRemoteConfig;
    GameAnalyticsService gameAnalytics;
};

std::unique_ptr<AnalyticsServices::Set>& AnalyticsServices::Slot()
{
    static std::unique_ptr<Set> set;
    return set;
}

void AnalyticsServices::Start(AnalyticsServiceSettings settings)
{
    Start(std::move(settings), WebRequests::Instance());
}

void AnalyticsServices::Start(AnalyticsServiceSettings settings, WebRequests& http)
{
    Slot().reset(); // the old services let go of their files first
    Slot() = std::make_unique<Set>(settings, http);
    ++s_Generation;
}

void AnalyticsServices::Stop()
{
    Slot().reset();
    ++s_Generation;
}

AnalyticsServices::Set& AnalyticsServices::Current()
{
    if (!Slot())
        Start({});
    return *Slot();
}

EngineAnalyticsService& AnalyticsServices::Engine() { return Current().engine; }
FlurryService& AnalyticsServices::Flurry() { return Current().flurry; }
FacebookService& AnalyticsServices::Facebook() { return Current().facebook; }
FirebaseAnalyticsService& AnalyticsServices::FirebaseAnalytics() { return Current().firebaseAnalytics; }
FirebaseRemoteConfigService& AnalyticsServices::FirebaseRemoteConfig() { return Current().firebaseRemoteConfig; }
GameAnalyticsService& AnalyticsServices::GameAnalytics() { return Current().gameAnalytics; }
GameAnalyticsRemoteConfigs& AnalyticsServices::GameAnalyticsRemoteConfig() { return Current().gameAnalyticsRemoteConfig; }

} // namespace pairwell::platform
