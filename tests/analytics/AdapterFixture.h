#pragma once

// The dispatcher with the five real service adapters over the simulated services, each
// writing its log into a temp folder; the lines each service received read back as JSON.

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsStartup.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "analytics/FlurryPlatform.h"
#include "analytics/GARemoteConfig.h"
#include "data/PlayerDataModule.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace pairwell::analytics_test {

using json = nlohmann::ordered_json;

class AdapterTest : public testsupport::PlatformFixture {
protected:
    static constexpr const char* Engine = "analytics_engine.jsonl";
    static constexpr const char* Flurry = "analytics_flurry.jsonl";
    static constexpr const char* Facebook = "analytics_facebook.jsonl";
    static constexpr const char* Firebase = "analytics_firebase.jsonl";
    static constexpr const char* GameAnalytics = "analytics_gameanalytics.jsonl";
    static constexpr const char* Attribution = "attribution.jsonl";
    static constexpr const char* ApiKey = "ABCDEFGHIJ0123456789";

    void SetUp() override
    {
        PlatformFixture::SetUp();
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        FlurryPlatform::SetApiKey(ApiKey);
    }
    void TearDown() override
    {
        if (AnalyticsManager::CheckInstance())
            AnalyticsManager::Instance().Destroy();
        PlatformFixture::TearDown();
        AnalyticsStartup::Unregister();
        if (FirebaseRemoteConfig::CheckInstance())
            FirebaseRemoteConfig::Instance().Destroy();
        if (GARemoteConfig::CheckInstance())
            GARemoteConfig::Instance().Destroy();
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        platform::AnalyticsServices::Stop();
        platform::PlayerPrefs::Uninstall();
        platform::Time::SetTimeScale(1.0f);
        FlurryPlatform::SetApiKey({});
    }

    // The services on these settings, the adapters registered and the dispatcher created; the
    // services' answers (dependency check, SDK start) come in the frames after.
    void Start(platform::AnalyticsServiceSettings settings = {})
    {
        settings.dataDir = m_Folder.Path();
        platform::AnalyticsServices::Start(settings, m_Http);
        AnalyticsStartup::Register();
        AnalyticsManager::Instance();
    }
    // Started and every service answered.
    AnalyticsManager& Ready(platform::AnalyticsServiceSettings settings = {})
    {
        Start(std::move(settings));
        RunFrames(3);
        return AnalyticsManager::Instance();
    }

    std::vector<json> Lines(const char* file) const
    {
        std::vector<json> lines;
        std::ifstream in(m_Folder / file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(json::parse(line));
        return lines;
    }
    // The lines of one call, in order.
    std::vector<json> Calls(const char* file, const std::string& call) const
    {
        std::vector<json> kept;
        for (json& line : Lines(file))
            if (line["call"] == call)
                kept.push_back(std::move(line));
        return kept;
    }
    // The events of one call with the given name.
    std::vector<json> Events(const char* file, const std::string& call, const std::string& event) const
    {
        std::vector<json> kept;
        for (json& line : Calls(file, call))
            if (line["event"] == event)
                kept.push_back(std::move(line));
        return kept;
    }

    test::TempFolder m_Folder{"pairwell_adapters"};
    platform::HttpClient m_Http;
};

} // namespace pairwell::analytics_test
