#include "shell/LoadController.h"

#include "analytics/AnalyticsManager.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "shell/AudioManager.h"
#include "shell/UIManager.h"
#include "support/PlatformFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using platform::SceneManager;

// Writes down each report with what was running when it arrived.
class SnapshotPlatform : public platform::ComponentBase<SnapshotPlatform, AnalyticsPlatform> {
public:
    std::vector<std::string>* m_Lines = nullptr;

    void SetUserId(const std::string&) override {}
    void SendEvent(AnalyticsEvents eventType) override
    {
        const bool audio = AudioManager::CheckInstance() && AudioManager::Instance().IsInited();
        const bool windows = UIManager::CheckInstance() && UIManager::Instance().IsInited();
        const std::string music = AudioManager::CheckInstance() ? AudioManager::Instance().m_CurSelectBackgroundName : "";
        m_Lines->push_back(fmt::format("{} audio={} windows={} music={} scene={}", ToString(eventType), audio, windows,
                                       music.empty() ? "-" : music, SceneManager::activeSceneName()));
    }
    void SendEvent(AnalyticsEvents eventType, const AnalyticsParameters&) override { SendEvent(eventType); }
    void SendEvent(const std::string&, const AnalyticsParameters&) override {}
    void SendIAPLevelEvent(AnalyticsEvents) override {}
};

class LoadControllerTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        platform::Audio::Install(std::make_unique<platform::SilentAudioBackend>(PAIRWELL_ASSETS_DIR));
        AnalyticsManager::AdapterFactories factories;
        factories.engine = [this](platform::GameObject& object) {
            auto* snapshot = object.AddComponent<SnapshotPlatform>();
            snapshot->m_Lines = &m_Reports;
            return snapshot;
        };
        AnalyticsManager::SetAdapterFactories(factories);
        SceneManager::Register("Loading", [](platform::Scene&) {
            platform::GameObject::Create("Loader")->AddComponent<LoadController>();
        });
        for (Scene scene : LoadController::Scenes)
            SceneManager::Register(std::string(SceneName(scene)), [](platform::Scene&) {});
    }
    void TearDown() override
    {
        PlatformFixture::TearDown();
        AnalyticsManager::SetAdapterFactories({});
        platform::Audio::Shutdown();
        platform::PlayerPrefs::Uninstall();
    }

    // Starts the app and returns the scene shown once loading is over.
    static std::string SceneAfterLoading()
    {
        SceneManager::LoadScene("Loading");
        for (int frame = 0; frame < 10 && SceneManager::activeSceneName() == "Loading"; ++frame)
            RunFrames(1);
        RunFrames(10);
        return SceneManager::activeSceneName();
    }

    std::vector<std::string> m_Reports;
};

TEST_F(LoadControllerTest, AFirstStartLoadsTheFirstGameAndLaterStartsLoadHome)
{
    struct Case {
        std::optional<bool> hasGuided;
        std::optional<Scene> requested; // --scene
        const char* shown;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, "FirstGame"},
        {false, std::nullopt, "FirstGame"},
        {true, std::nullopt, "Home"},
        {std::nullopt, Scene::Home, "Home"},
        {true, Scene::SurvivalGame, "SurvivalGame"},
        {true, Scene::FirstGame, "FirstGame"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.hasGuided)
            PlayerPrefsUtil::SetBool(GameDefine::HasGuidedKey, *c.hasGuided);
        LoadController::SetSceneOverride(c.requested);
        EXPECT_EQ(SceneAfterLoading(), c.shown) << c.hasGuided.value_or(false) << " " << c.shown;
    }
}

TEST_F(LoadControllerTest, ManagersStartInOrderAndTheSceneAppearsAfterTheMusic)
{
    PlayerPrefsUtil::SetBool(GameDefine::HasGuidedKey, true);
    SceneManager::LoadScene("Loading");
    RunFrames(1); // the loading scene appears
    RunFrames(1); // its first frame
    EXPECT_EQ(m_Reports, (std::vector<std::string>{
                             "Load_Scene_Show audio=true windows=true music=- scene=Loading",
                             "Load_Scene_End audio=true windows=true music=- scene=Loading",
                         }));
    EXPECT_EQ(AudioManager::Instance().m_CurSelectBackgroundName, LoadController::Music);
    EXPECT_EQ(SceneManager::activeSceneName(), "Loading");
    for (int frame = 0; frame < 3 && SceneManager::activeSceneName() != "Home"; ++frame)
        RunFrames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    EXPECT_EQ(m_Reports.size(), 2u);
}

TEST_F(LoadControllerTest, AnUnregisteredSceneIsLoggedAndTheStartStillEnds)
{
    SceneManager::Reset();
    SceneManager::Register("Loading", [](platform::Scene&) {
        platform::GameObject::Create("Loader")->AddComponent<LoadController>();
    });
    EXPECT_EQ(SceneAfterLoading(), "Loading");
    ASSERT_EQ(m_Reports.size(), 2u);
    EXPECT_TRUE(m_Reports[1].starts_with("Load_Scene_End"));
    EXPECT_EQ(AudioManager::Instance().m_CurSelectBackgroundName, LoadController::Music);
}

TEST_F(LoadControllerTest, SceneNamesAreTheOnlyNamesTaken)
{
    for (Scene scene : LoadController::Scenes)
        EXPECT_EQ(LoadController::SceneNamed(SceneName(scene)), scene);
    for (const char* name : {"", "home", "Loading", "Home ", "Survival"})
        EXPECT_EQ(LoadController::SceneNamed(name), std::nullopt) << name;
}

} // namespace
} // namespace pairwell
