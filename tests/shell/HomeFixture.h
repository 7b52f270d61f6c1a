#pragma once

// The home scene as the app shows it, on a 540 x 960 screen: the persistent managers and the
// background layer made first, remote values from documents an earlier run received, and
// every report of the analytics dispatcher written down ("engine SendEvent Home_Scene_Show",
// "fb SendSevenDayOpenEvent").

#include "analytics/AnalyticsManager.h"
#include "analytics/GARemoteConfig.h"
#include "app/UiDump.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/render/NullRenderer.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UiSystem.h"
#include "shell/BGCanvas.h"
#include "shell/EventManager.h"
#include "shell/HomeController.h"
#include "shell/LoadController.h"
#include "support/PlatformFixture.h"
#include "support/RecordingPlatform.h"
#include "support/TempFolder.h"
#include "shop/PurchaseManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace pairwell::hometest {

using platform::SceneManager;

class HomeTest : public testsupport::PlatformFixture {
protected:
    // A Wednesday morning, local time.
    static platform::DateTime Now() { return platform::DateTime(2026, 3, 4, 9, 30, 0, 0, platform::DateTimeKind::Local); }

    void SetUp() override
    {
        PlatformFixture::SetUp();
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        platform::Clock::SetNow(Now());
        platform::Audio::Install(std::make_unique<platform::SilentAudioBackend>(PAIRWELL_ASSETS_DIR));
        platform::UiSystem::Install(&m_Renderer);
        for (Scene scene : LoadController::Scenes)
            SceneManager::Register(std::string(SceneName(scene)), [](platform::Scene&) {});
        SceneManager::Register("Home", [](platform::Scene&) { HomeController::Build(); });
    }

    void TearDown() override
    {
        PlatformFixture::TearDown();
        if (GARemoteConfig::CheckInstance())
            GARemoteConfig::Instance().Destroy();
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        if (PurchaseManager::CheckInstance())
            PurchaseManager::Instance().Destroy();
        if (EventManager::CheckInstance())
            EventManager::Instance().Destroy();
        AnalyticsManager::SetAdapterFactories({});
        platform::AnalyticsServices::Stop();
        platform::UiSystem::Uninstall();
        platform::Audio::Shutdown();
        platform::Clock::UseSystem();
        platform::PlayerPrefs::Uninstall();
    }

    // Values the remote-configuration services start with, as JSON objects of texts.
    void RemoteValues(const std::string& firebase, const std::string& gameAnalytics = "{}")
    {
        m_Firebase = firebase;
        m_GameAnalytics = gameAnalytics;
    }

    // The first open of the app, this many days before now.
    static void FirstOpenedDaysAgo(double days)
    {
        PlayerPrefsUtil::SetString(GameDefine::AppFirstOpenKey, std::to_string(Now().AddDays(-days).ToBinary()));
    }

    // A launch that goes straight home: the services, the persistent managers and the
    // background layer, then the home scene and its first frame.
    void Launch()
    {
        StartServices();
        platform::GameObject::Create("Managers")->AddComponent<GameManager>();
        BGCanvas::Build();
        ShowHome();
    }

    // Home again in the same run, built afresh.
    void ShowHome()
    {
        SceneManager::LoadScene("Home");
        RunFrames(3);
        ASSERT_EQ(SceneManager::activeSceneName(), "Home");
    }

    void StartServices()
    {
        std::ofstream(m_Folder / "firebase.json", std::ios::trunc) << m_Firebase;
        std::ofstream(m_Folder / "ga.json", std::ios::trunc) << m_GameAnalytics;
        platform::AnalyticsServiceSettings settings;
        settings.dataDir = m_Folder.Path();
        settings.firebaseRemoteConfig.activeFile = m_Folder / "firebase.json";
        settings.gameAnalyticsRemoteConfig.activeFile = m_Folder / "ga.json";
        platform::AnalyticsServices::Start(settings, m_Http);
        platform::AnalyticsServices::GameAnalytics().Initialize();
        AnalyticsManager::AdapterFactories factories;
        factories.engine = [this](platform::GameObject& object) { return Recorder(object, "engine"); };
        factories.facebook = [this](platform::GameObject& object) { return Recorder(object, "fb"); };
        AnalyticsManager::SetAdapterFactories(factories);
        AnalyticsManager::Instance().Init();
    }

    analytics_test::RecordingPlatform* Recorder(platform::GameObject& object, const char* service)
    {
        auto* recorder = object.AddComponent<analytics_test::RecordingPlatform>();
        recorder->m_Service = service;
        recorder->m_Journal = &m_Journal;
        return recorder;
    }

    // The reports so far whose text starts with one of the prefixes, in order; then forgets all.
    std::vector<std::string> TakeReports(std::initializer_list<const char*> prefixes)
    {
        std::vector<std::string> kept;
        for (const std::string& line : m_Journal)
            if (std::any_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return line.starts_with(p); }))
                kept.push_back(line);
        m_Journal.clear();
        return kept;
    }

    static std::optional<UiDump::Node> Find(const UiDump::Node& node, const std::string& name)
    {
        if (node.name == name)
            return node;
        for (const UiDump::Node& child : node.children)
            if (auto found = Find(child, name))
                return found;
        return std::nullopt;
    }

    static std::optional<UiDump::Node> Find(const std::string& name) { return Find(UiDump::Collect(), name); }

    // A finger on the middle of the named object, as the player would tap it.
    static void Tap(const std::string& name)
    {
        const auto node = Find(name);
        ASSERT_TRUE(node.has_value()) << name;
        ASSERT_TRUE(node->interactable) << name;
        const platform::Vector2 centre{node->rect.x + node->rect.w / 2.0f, node->rect.y + node->rect.h / 2.0f};
        platform::PointerInput::Down(platform::PointerInput::ReferenceToWindow(centre));
        RunFrames(1);
        platform::PointerInput::Up(platform::PointerInput::ReferenceToWindow(centre));
        RunFrames(1);
    }

    // Frames until the named scene is the active one, at most two seconds.
    static bool ReachScene(const std::string& name)
    {
        for (int frame = 0; frame < 120 && SceneManager::activeSceneName() != name; ++frame)
            RunFrames(1);
        return SceneManager::activeSceneName() == name;
    }

    pairwell::test::TempFolder m_Folder{"pairwell_home"};
    platform::HttpClient m_Http;
    platform::NullRenderer m_Renderer{{540, 960}};
    std::vector<std::string> m_Journal;
    std::string m_Firebase = "{}";
    std::string m_GameAnalytics = "{}";
};

} // namespace pairwell::hometest
