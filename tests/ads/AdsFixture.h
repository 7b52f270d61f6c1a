#pragma once

// A fresh run for each facade test: an in-memory preference store, a held wall clock, device
// facts in a temp folder, analytics services logging there, a dispatcher whose adapters write
// down what they get, and an initialised ad-mediation SDK. The facade's adapter is scripted.

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FacebookMilestonePlatform.h"
#include "data/PlayerDataModule.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/sdk/SimulatedAdMediation.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "rules/PassQuery.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace pairwell::ads_test {

// An adapter whose answers the test sets; it writes down every call.
class ScriptedAdsImpl : public AdsImpl {
public:
    bool m_InterstitialReady = false;
    bool m_RewardedAvailable = false;
    bool m_MRecReady = false;
    bool m_ShowInterstitialAnswer = true;
    std::vector<std::string> m_Calls;
    RewardCallback m_Reward;
    CloseCallback m_RewardClose;
    CloseCallback m_InterstitialClose;

    void Init() override { m_Calls.push_back("Init"); }
    void SetUserID(int uid) override { m_Calls.push_back(fmt::format("SetUserID {}", uid)); }
    void OnConsentUpdate(bool status) override { m_Calls.push_back(fmt::format("OnConsentUpdate {}", status)); }
    void RequestRewardedVideo() override { m_Calls.push_back("RequestRewardedVideo"); }
    bool IsRewardedAvailable() override { return m_RewardedAvailable; }
    void ShowRewardedVideo(const std::string& placement, RewardCallback reward, CloseCallback close) override
    {
        m_Calls.push_back("ShowRewardedVideo " + placement);
        m_Reward = std::move(reward);
        m_RewardClose = std::move(close);
    }
    void RequestInterstitial() override { m_Calls.push_back("RequestInterstitial"); }
    bool IsInterstitialReady() override { return m_InterstitialReady; }
    bool ShowInterstitial(const std::string& placement, CloseCallback close) override
    {
        m_Calls.push_back("ShowInterstitial " + placement);
        m_InterstitialClose = std::move(close);
        return m_ShowInterstitialAnswer;
    }
    void ShowBanner(bool show) override { m_Calls.push_back(fmt::format("ShowBanner {}", show)); }
    void RemoveBanner() override { m_Calls.push_back("RemoveBanner"); }
    void ShowMRec(bool show) override { m_Calls.push_back(fmt::format("ShowMRec {}", show)); }
    void RemoveMRec() override { m_Calls.push_back("RemoveMRec"); }
    bool IsMRecReady() override { return m_MRecReady; }
};

struct Report {
    std::string name;
    AnalyticsParameters parameters;
};

// Stands for the Facebook adapter: keeps the reports and the tCPA milestones apart.
class RecordingFacebook : public FacebookMilestonePlatform {
public:
    std::vector<Report>* m_Reports = nullptr;
    std::vector<int>* m_tCPA = nullptr;

    void SetUserId(const std::string&) override {}
    void SendEvent(AnalyticsEvents eventType) override { Note(ToString(eventType), {}); }
    void SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters) override
    {
        Note(ToString(eventType), parameters);
    }
    void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) override
    {
        Note(eventType, parameters);
    }
    void SendIAPLevelEvent(AnalyticsEvents) override {}
    void SendAchievedLevelEvent() override {}
    void SendAchievedPlaytimeEvent() override {}
    void SendDailyRewardVideoEvent() override {}
    void SendDailyInterstitialEvent() override {}
    void SendSevenDayOpenEvent() override {}
    void SendtCPAEvent(int topIndex) override { m_tCPA->push_back(topIndex); }
    void SendRemoveAdEvent() override {}
    void SendTotalPurchase5Event() override {}
    void SendTotalPurchase10Event() override {}
    void SendPurchaseTop50Event() override {}
    void SendPurchaseTop30Event() override {}
    void SendHint3Event() override {}

private:
    void Note(std::string name, const AnalyticsParameters& parameters)
    {
        m_Reports->push_back({std::move(name), parameters});
    }
};

class AdsFixture : public ::testing::Test {
protected:
    // A Wednesday morning, local time.
    static platform::DateTime StartTime()
    {
        return platform::DateTime(2026, 3, 4, 9, 30, 0, 0, platform::DateTimeKind::Local);
    }

    void SetUp() override
    {
        platform::Engine::Reset();
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        platform::Clock::SetNow(StartTime());
        platform::Device::Start(DeviceFacts(), m_Folder.Path());
        platform::AnalyticsServiceSettings services;
        services.dataDir = m_Folder.Path();
        platform::AnalyticsServices::Start(services);
        platform::AnalyticsServices::GameAnalytics().Initialize();

        AnalyticsManager::AdapterFactories factories;
        factories.facebook = [this](platform::GameObject& object) {
            auto* facebook = object.AddComponent<RecordingFacebook>();
            facebook->m_Reports = &m_Reports;
            facebook->m_tCPA = &m_tCPA;
            return facebook;
        };
        AnalyticsManager::SetAdapterFactories(factories);
        AnalyticsManager::Instance();

        platform::AdMediationSettings mediation;
        mediation.initSeconds = 0.0;
        platform::AdMediation& sdk =
            platform::AdMediation::Install(std::make_unique<platform::SimulatedAdMediation>(mediation));
        sdk.SetSdkKey("test-key");
        sdk.InitializeSdk();
        platform::Engine::RunFrame();

        AdsWrapper::SetAdapterFactory([this](platform::GameObject& object) {
            m_Impl = object.AddComponent<ScriptedAdsImpl>();
            return m_Impl;
        });
    }

    void TearDown() override
    {
        AdsWrapper::SetAdapterFactory({});
        AdsWrapper::SetSettings({});
        AdsWrapper::SetAttributionEventSender({});
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        AnalyticsManager::Instance().Destroy();
        AnalyticsManager::SetAdapterFactories({});
        platform::Engine::Reset();
        PassQuery::SetProvider({});
        platform::AnalyticsServices::Stop();
        platform::Device::Reset();
        platform::Clock::UseSystem();
        platform::PlayerPrefs::Uninstall();
    }

    virtual platform::DeviceSettings DeviceFacts() const { return {}; }

    // A facade on its own object, started by its first frame.
    AdsWrapper& CreateFacade()
    {
        platform::GameObject* object = platform::GameObject::Create("AdsWrapper");
        AdsWrapper* facade = object->AddComponent<AdsWrapper>();
        platform::Engine::RunFrame();
        return *facade;
    }

    static void SetRemote(const std::string& key, platform::FirebaseRemoteConfigService::DefaultValue value)
    {
        platform::AnalyticsServices::FirebaseRemoteConfig().SetDefaults({{key, std::move(value)}});
    }

    // What the GameAnalytics stand-in wrote, line by line (the services are let go to read it).
    std::vector<std::string> GameAnalyticsLines()
    {
        platform::AnalyticsServices::Stop();
        std::vector<std::string> lines;
        std::ifstream in(m_Folder / "analytics_gameanalytics.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::vector<std::string> ReportNames() const
    {
        std::vector<std::string> names;
        for (const auto& report : m_Reports)
            names.push_back(report.name);
        return names;
    }

    test::TempFolder m_Folder{"pairwell_ads"};
    ScriptedAdsImpl* m_Impl = nullptr;
    std::vector<Report> m_Reports;
    std::vector<int> m_tCPA;
};

} // namespace pairwell::ads_test
