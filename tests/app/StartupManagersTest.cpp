/*
 * Loads a scene that creates the startup managers, then moves to an empty one, and checks that the
 * managers are ready, that the music was chosen and that both outlive the first scene. The fixture
 * resets the engine round each test, because the managers are reached through shared instances.
 */
#include "app/StartupManagers.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "data/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "shell/AudioManager.h"
#include "shell/UIManager.h"
#include "support/ProfileTestEnvironment.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using platform::Engine;

class StartupManagersTest : public testing_support::ProfileTest {
protected:
    void SetUp() override
    {
        Engine::Reset();
        ProfileTest::SetUp();
        // The silent backend needs no sound device but still reports whether music is playing,
        // which the last check reads.
        platform::Audio::Install(std::make_unique<platform::SilentAudioBackend>(PAIRWELL_ASSETS_DIR));
    }
    void TearDown() override
    {
        // The engine is reset first, while the profile and the audio backend that its objects may
        // use are still in place.
        Engine::Reset();
        ProfileTest::TearDown();
        platform::Audio::Shutdown();
    }
};

TEST_F(StartupManagersTest, TheLoadingSceneStartsTheManagersAndTheMusicAndTheyOutliveIt)
{
    platform::SceneManager::Register("Loading", [](platform::Scene&) { StartupManagers::Create(); });
    // This scene builds nothing, so managers found after it loads must have come over from
    // Loading.
    platform::SceneManager::Register("Next", [](platform::Scene&) {});
    ASSERT_TRUE(platform::SceneManager::LoadScene("Loading"));
    Engine::RunFrames(2);

    EXPECT_TRUE(AnalyticsManager::Instance().IsInited());
    EXPECT_TRUE(AudioManager::Instance().IsInited());
    EXPECT_TRUE(UIManager::Instance().IsInited());
    EXPECT_EQ(AudioManager::Instance().m_CurSelectBackgroundName, StartupManagers::Music);
    ASSERT_NE(GameManager::Instance(), nullptr);
    ASSERT_NE(AdsWrapper::Instance(), nullptr);

    ASSERT_TRUE(platform::SceneManager::LoadScene("Next"));
    // Frames run before the second round of checks, so that the change of scene has taken effect.
    Engine::RunFrames(2);
    EXPECT_NE(GameManager::Instance(), nullptr);
    EXPECT_NE(AdsWrapper::Instance(), nullptr);
    EXPECT_TRUE(platform::Audio::Backend().Music().IsPlaying());
}

} // namespace
} // namespace pairwell
