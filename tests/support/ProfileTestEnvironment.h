#pragma once

// A fresh player profile for each test: an in-memory preference store, a held wall clock, and
// an analytics dispatcher whose only adapter writes down every report as a line of text.

#include "analytics/AnalyticsManager.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "rules/PassQuery.h"
#include "shell/EventManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pairwell::testing_support {

class RecordingAnalyticsPlatform : public AnalyticsPlatform {
public:
    std::vector<std::string>* m_Lines = nullptr;
    // Progression reports, as "Progression {status}|{step1}|{step2}|{step3}|{score}"; kept apart from
    // the event lines so tests that read those whole are not changed by them.
    std::vector<std::string>* m_Progressions = nullptr;

    void SetUserId(const std::string& userId) override { Write(fmt::format("UserId {}", userId)); }
    void SendEvent(AnalyticsEvents eventType) override { Write(ToString(eventType)); }
    void SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters) override
    {
        Write(ToString(eventType) + Text(parameters));
    }
    void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) override
    {
        Write(eventType + Text(parameters));
    }
    void SendIAPLevelEvent(AnalyticsEvents eventType) override { Write("IAPLevel " + ToString(eventType)); }
    void ProgressionEvent(AnalyticStatus name, const std::string& step1, const std::string& step2,
                          const std::string& step3, int score) override
    {
        if (m_Progressions != nullptr)
            m_Progressions->push_back(
                fmt::format("Progression {}|{}|{}|{}|{}", ToString(name), step1, step2, step3, score));
    }
    void EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                              const std::string& cart) override
    {
        Write(fmt::format("Earn {}|{}|{}|{}", currency, value, type, cart));
    }
    void SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                               const std::string& cart) override
    {
        Write(fmt::format("Spend {}|{}|{}|{}", currency, value, type, cart));
    }

private:
    static std::string Text(const AnalyticsParameters& parameters)
    {
        std::string text;
        for (const auto& [key, value] : parameters)
            text += fmt::format(" {}={}", key, AnalyticsValueText(value).value_or("?"));
        return text;
    }
    void Write(std::string line)
    {
        if (m_Lines != nullptr)
            m_Lines->push_back(std::move(line));
    }
};

// A whole number the profile keeps under a key of the store.
struct StoredIntCase {
    const char* key;
    std::function<void(int)> set;
    std::function<int()> get;
};

// Each setter writes under its key, and each getter reads the store afresh: nothing is cached, so
// a write behind the profile's back is seen at once.
inline void ExpectIntsLiveUnderTheirKeys(std::span<const StoredIntCase> cases, int written, int rewritten)
{
    for (const StoredIntCase& c : cases) {
        c.set(written);
        EXPECT_EQ(PlayerPrefsUtil::GetInt(c.key, -1), written) << c.key;
        PlayerPrefsUtil::SetInt(c.key, rewritten);
        EXPECT_EQ(c.get(), rewritten) << c.key;
    }
}

class ProfileTest : public ::testing::Test {
protected:
    // A Wednesday morning, local time.
    static platform::DateTime StartTime() { return platform::DateTime(2026, 3, 4, 9, 30, 0, 0, platform::DateTimeKind::Local); }

    void SetUp() override
    {
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        platform::Clock::SetNow(StartTime());
        AnalyticsManager::AdapterFactories factories;
        factories.engine = [this](platform::GameObject& object) {
            auto* recorder = object.AddComponent<RecordingAnalyticsPlatform>();
            recorder->m_Lines = &m_Reports;
            return recorder;
        };
        AnalyticsManager::SetAdapterFactories(factories);
        AnalyticsManager::Instance().Init();
        PlayerDataModule::SetMusicSwitchHandler({});
    }

    void TearDown() override
    {
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        AnalyticsManager::Instance().Destroy();
        AnalyticsManager::SetAdapterFactories({});
        platform::Engine::RunFrame();
        PlayerDataModule::SetMusicSwitchHandler({});
        PassQuery::SetProvider({});
        platform::Clock::UseSystem();
        platform::PlayerPrefs::Uninstall();
    }

    PlayerDataModule& Profile() { return PlayerDataModule::Instance(); }

    // The next launch: the profile is built again from what the store holds.
    PlayerDataModule& Relaunch()
    {
        Profile().Destroy();
        return Profile();
    }

    std::vector<std::string> TakeReports()
    {
        std::vector<std::string> reports;
        reports.swap(m_Reports);
        return reports;
    }

    std::vector<std::string> m_Reports;
};

} // namespace pairwell::testing_support
