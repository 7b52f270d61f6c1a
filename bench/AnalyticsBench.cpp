// One report with five parameters through the dispatcher and all five service adapters, on the
// main thread, as the game makes it: with the services writing their logs to a data folder, and
// with logs off (the report's own cost).
#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsStartup.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "analytics/FlurryPlatform.h"
#include "analytics/GARemoteConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace pairwell {
namespace {

// Measures what one analytics report costs the caller. An AnalyticsRun brings up preferences,
// services and the manager in its constructor and takes them down in its destructor, so SendEvent
// only has to keep one alive around its timed loop. The two benchmark functions differ only in
// whether the services are given a data folder. The state is process-wide, so two runs must not
// overlap.
class AnalyticsRun {
public:
    explicit AnalyticsRun(bool logs)
        : m_Folder(std::filesystem::temp_directory_path() / ("pairwell-bench-analytics-" + std::to_string(::getpid())))
    {
        using namespace platform;
        // The process id keeps parallel runs apart; this clears what an earlier process with the
        // same id may have left, and a missing folder is no error.
        std::filesystem::remove_all(m_Folder);
        Engine::Reset();
        Log::SetMinimumLevel(LogLevel::Error);
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
        AnalyticsServiceSettings settings;
        if (logs)
            settings.dataDir = m_Folder;
        AnalyticsServices::Start(settings, m_Http);
        FlurryPlatform::SetApiKey("ABCDEFGHIJ0123456789");
        AnalyticsStartup::Register();
        // Called for its side effect: the manager exists before the frames below, so its creation
        // stays out of the timed loop.
        AnalyticsManager::Instance();
        Engine::RunFrames(3); // the Firebase check and the Facebook start answer
    }
    ~AnalyticsRun()
    {
        using namespace platform;
        AnalyticsManager::Instance().Destroy();
        Engine::Reset();
        AnalyticsStartup::Unregister();
        FirebaseRemoteConfig::Instance().Destroy();
        GARemoteConfig::Instance().Destroy();
        // m_Http was handed to the services by Start; as a member it outlives this body, so it is
        // still there while they stop.
        AnalyticsServices::Stop();
        PlayerPrefs::Uninstall();
        Log::SetMinimumLevel(LogLevel::Debug);
        std::filesystem::remove_all(m_Folder);
    }

private:
    std::filesystem::path m_Folder;
    platform::HttpClient m_Http;
};

void SendEvent(benchmark::State& state, bool logs)
{
    AnalyticsRun run(logs);
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // Built once outside the loop, so only sending is timed. The values cover int32, text, double,
    // int64 and bool.
    const AnalyticsParameters parameters{{"day", std::int32_t{3}},
                                         {"productId", "tp_hint_5"},
                                         {"price", 1.99},
                                         {"total", std::int64_t{12}},
                                         {"first", true}};
    // No engine frame runs in here, so work put off to a later frame is not counted.
    for (auto _ : state)
        analytics.SendEvent(AnalyticsEvents::PurchaseSuccess, parameters);
}

void BM_SendEventFiveParametersAllServicesWithLogs(benchmark::State& state)
{
    SendEvent(state, true);
}
void BM_SendEventFiveParametersAllServicesNoLogs(benchmark::State& state)
{
    SendEvent(state, false);
}
BENCHMARK(BM_SendEventFiveParametersAllServicesWithLogs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SendEventFiveParametersAllServicesNoLogs)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pairwell
