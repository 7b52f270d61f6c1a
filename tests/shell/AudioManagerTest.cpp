/*
 * Checks how AudioManager reacts to play calls, profile switches, ads and application pauses,
 * using a backend that makes no sound. Tests call the manager or trigger an event, advance the
 * engine by a number of frames, and then read the state of the music player and the four effect
 * players. Frames matter because music starts only at the end of a frame and its fade follows game
 * time, with 300 frames making up five seconds at normal speed.
 */
#include "shell/AudioManager.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "support/LogCapture.h"
#include "support/ProfileTestEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using platform::AudioSource;
using platform::Engine;
using platform::LogLevel;

// A fresh platform, profile and silent audio on the game's own sounds for every test.
class AudioManagerTest : public testing_support::ProfileTest {
protected:
    void SetUp() override
    {
        Engine::Reset();
        ProfileTest::SetUp();
        UseSounds(PAIRWELL_ASSETS_DIR);
    }
    void TearDown() override
    {
        // The manager points at a music player that belongs to the audio backend, so audio is shut
        // down last.
        Engine::Reset();
        ProfileTest::TearDown();
        platform::Audio::Shutdown();
    }

    static void UseSounds(const std::filesystem::path& root)
    {
        // Call this before the first Manager() in a test. The manager holds the address of the
        // backend's music player, and a later swap would leave it with the old one.
        platform::Audio::Install(std::make_unique<platform::SilentAudioBackend>(root));
    }
    static void RunFrames(int count) { Engine::RunFrames(count); }

    static AudioManager& Manager() { return AudioManager::Instance(); }
    static AudioSource& Music() { return platform::Audio::Backend().Music(); }
    // at() throws for an index outside the list, so a wrong index fails the test instead of
    // reading past the end.
    static AudioSource& Effect(int index) { return *Manager().m_EffectAudioSourceList.at(static_cast<std::size_t>(index)); }
    static std::string MusicName() { return Music().Clip() ? Music().Clip()->Name() : ""; }
    static bool AnyEffectPlaying()
    {
        for (const auto& effect : Manager().m_EffectAudioSourceList)
            if (effect->IsPlaying())
                return true;
        return false;
    }

    // Music running at full volume and one effect sounding.
    void StartMusicAndEffect()
    {
        Manager().PlayBackgroundMusic("bg_music_1");
        // One frame starts the music and 300 complete the fade, so 310 leaves a small margin.
        RunFrames(310);
        // A failed ASSERT in a helper ends only the helper; the calling test would still run on,
        // already marked as failed.
        ASSERT_TRUE(Music().IsPlaying());
        ASSERT_FLOAT_EQ(Music().Volume(), 1.0f);
        Manager().PlayAudioEffect("click");
        ASSERT_TRUE(AnyEffectPlaying());
    }
};

TEST_F(AudioManagerTest, InitialisationMakesOneLoopingMusicPlayerAndFourEffectPlayers)
{
    ASSERT_EQ(Manager().m_BackgroundAudioSource, &Music());
    EXPECT_TRUE(Manager().m_BackgroundAudioSource->Loop());
    EXPECT_EQ(&Manager().BackgroundAudioSource(), &Music());
    EXPECT_EQ(Manager().m_EffectAudioSourceList.size(), 4u);
    EXPECT_EQ(Manager().m_CurrentIndex, 0);
    EXPECT_TRUE(Manager().m_CurSelectBackgroundName.empty());
    EXPECT_TRUE(Manager().AudioDic.empty());
}

TEST_F(AudioManagerTest, MusicStartsAtTheEndOfTheFrameAndFadesInOverFiveSeconds)
{
    Manager().PlayBackgroundMusic("bg_music_1");
    // Play only notes the request, so nothing sounds before the frame has ended.
    EXPECT_FALSE(Music().IsPlaying());

    RunFrames(1);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Music().Loop());
    EXPECT_EQ(MusicName(), "bg_music_1");
    EXPECT_LT(Music().Volume(), 0.01f);

    // This is about halfway through the fade. The wide bounds only require a volume that is still
    // rising, not a particular curve.
    RunFrames(150);
    EXPECT_GT(Music().Volume(), 0.1f);
    EXPECT_LT(Music().Volume(), 1.0f);

    RunFrames(155);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
}

TEST_F(AudioManagerTest, TheFadeRunsOnTheGameClock)
{
    // At half speed 300 frames are only 2.5 seconds of game time, so the fade is halfway. It needs
    // about 600 frames to finish, and the two runs add up to 606.
    platform::Time::SetTimeScale(0.5f);
    Manager().PlayBackgroundMusic("bg_music_1");
    RunFrames(1 + 300);
    EXPECT_GT(Music().Volume(), 0.1f);
    EXPECT_LT(Music().Volume(), 0.9f);
    RunFrames(305);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
}

// Silent sound whose music player counts how often it was started and stopped.
class CountingMusicBackend : public platform::SilentAudioBackend {
public:
    class Player : public AudioSource {
    public:
        // These count the calls that reach the player's hooks, which IsPlaying alone cannot show:
        // a stop followed at once by a new start would look the same from outside.
        int plays = 0;
        int stops = 0;

    protected:
        bool OnPlay() override
        {
            ++plays;
            return true;
        }
        void OnPause() override {}
        void OnResume() override {}
        void OnStop() override { ++stops; }
        void OnVolume() override {}
        // The track never ends by itself, so a second start could only come from the manager.
        bool HasFinished() const override { return false; }
    };

    using SilentAudioBackend::SilentAudioBackend;
    AudioSource& Music() override { return m_Player; }

    Player m_Player;
};

TEST_F(AudioManagerTest, SelectingTheSameMusicAgainNeitherRestartsNorRefadesIt)
{
    // The cast is valid because Install hands back the backend that was just passed in. It has to
    // be in place before the manager is first used below.
    auto& backend = static_cast<CountingMusicBackend&>(
        platform::Audio::Install(std::make_unique<CountingMusicBackend>(PAIRWELL_ASSETS_DIR)));
    const CountingMusicBackend::Player& player = backend.m_Player;
    Manager().PlayBackgroundMusic("bg_music_1");
    RunFrames(120);
    ASSERT_EQ(player.plays, 1);
    // Stops are compared with this count instead of zero, so a stop made during the first start
    // does not matter.
    const int stops = player.stops;

    Manager().PlayBackgroundMusic("bg_music_1");
    EXPECT_TRUE(Music().IsPlaying()) << "not stopped for a new start";
    // Full volume 5 s after the first start; a second fade would still be rising.
    RunFrames(186);
    EXPECT_EQ(player.plays, 1);
    EXPECT_EQ(player.stops, stops);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
    EXPECT_EQ(MusicName(), "bg_music_1");
}

TEST_F(AudioManagerTest, WithMusicOffTheTrackIsRememberedAndSwitchingOnStartsItWithTheFade)
{
    // The bare call creates the manager, so that it is there when the music switch changes.
    Manager();
    Profile().SetMusicState(false);

    Manager().PlayBackgroundMusic("bg_music_1");
    RunFrames(2);
    EXPECT_FALSE(Music().IsPlaying());
    // The name is stored even though nothing plays, and switching music on later starts from it.
    EXPECT_EQ(Manager().m_CurSelectBackgroundName, "bg_music_1");

    Profile().SetMusicState(true);
    RunFrames(1);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(MusicName(), "bg_music_1");
    EXPECT_LT(Music().Volume(), 0.01f);
    RunFrames(300);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
}

TEST_F(AudioManagerTest, SwitchingMusicOffPausesItAndResumeRespectsTheSwitch)
{
    Manager().PlayBackgroundMusic("bg_music_1");
    RunFrames(10);

    Profile().SetMusicState(false);
    EXPECT_TRUE(Music().IsPaused());
    // A resume request while the switch is off must leave the music paused.
    Manager().ResumeBackgroundMusic();
    EXPECT_TRUE(Music().IsPaused());
}

TEST_F(AudioManagerTest, AStopInTheSameFrameWinsOverTheWaitingStart)
{
    Manager().PlayBackgroundMusic("bg_music_1");
    // The start is still waiting for the end of the frame, so the stop has to cancel it too and
    // not only halt a running track. The second frame shows that it does not start late.
    Manager().StopBackgroundMusic();
    RunFrames(2);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, FiveQuickEffectsUsePlayersInTurnAndTheFifthCutsOffTheFirst)
{
    // The index moves on before it is used, so from 0 the first effect goes to player 1. The fifth
    // comes round to player 1 again and replaces click there.
    const std::vector<std::string> names = {"click", "dialog_show", "dialog_close", "number_match",
                                            "number_line_match"};
    for (const auto& name : names)
        Manager().PlayAudioEffect(name);

    // Players in the order 1, 2, 3, 0, 1.
    EXPECT_EQ(Manager().m_CurrentIndex, 1);
    EXPECT_EQ(Effect(1).Clip()->Name(), "number_line_match");
    EXPECT_EQ(Effect(2).Clip()->Name(), "dialog_show");
    EXPECT_EQ(Effect(3).Clip()->Name(), "dialog_close");
    EXPECT_EQ(Effect(0).Clip()->Name(), "number_match");
    for (int i = 0; i < AudioManager::EffectSourceCount; ++i) {
        EXPECT_TRUE(Effect(i).IsPlaying()) << i;
        EXPECT_FALSE(Effect(i).Loop()) << i;
    }
}

TEST_F(AudioManagerTest, NoEffectSoundsForAnEmptyNameOrWithSoundOff)
{
    Manager().PlayAudioEffect("");
    EXPECT_FALSE(AnyEffectPlaying());

    Profile().SetSoundState(false);
    Manager().PlayAudioEffect("click");
    EXPECT_FALSE(AnyEffectPlaying());
    // A refused effect must not use up a turn, so the index is still at its starting value.
    EXPECT_EQ(Manager().m_CurrentIndex, 0);
}

TEST_F(AudioManagerTest, AMissingSoundPlaysNothingIsLoggedOnceAndIsTriedAgainLater)
{
    test::TempFolder folder;
    // The folder exists but holds no sound called late, so the lookup itself fails and not the
    // path to it.
    std::filesystem::create_directories(folder / "Sounds");
    UseSounds(folder.Path());
    testsupport::LogCapture log;

    Manager().PlayAudioEffect("late");
    Manager().PlayAudioEffect("late");
    EXPECT_FALSE(AnyEffectPlaying());
    EXPECT_EQ(Manager().GetAudioClip("late"), nullptr);
    int lines = 0;
    for (const auto& line : log.lines())
        lines += line.text.find("\"late\"") != std::string::npos ? 1 : 0;
    // Three lookups have failed by now, two from playing and one from GetAudioClip, yet only one
    // line names the sound.
    EXPECT_EQ(lines, 1);

    // With the file now present, the same name must play. The manager may remember that it has
    // logged a miss, but not treat the miss as final.
    std::filesystem::copy_file(std::filesystem::path(PAIRWELL_ASSETS_DIR) / "Sounds" / "click.ogg",
                               folder / "Sounds/late.ogg");
    Manager().PlayAudioEffect("late");
    EXPECT_TRUE(AnyEffectPlaying());
}

TEST_F(AudioManagerTest, ClipsAreLoadedOnceAndKeptUnderTheirName)
{
    const auto first = Manager().GetAudioClip("click");
    ASSERT_NE(first, nullptr);
    // The second lookup returns the same clip object, so the file is not loaded again.
    EXPECT_EQ(Manager().GetAudioClip("click"), first);
    EXPECT_EQ(Manager().AudioDic.count("click"), 1u);
}

// A pair of events that begins and ends an ad. The end may be a close or a failure to show, and
// both must release the music.
struct AdCase {
    const char* open;
    const char* close;
};

class AudioManagerAdTest : public AudioManagerTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AudioManagerAdTest, AnAdSilencesEverythingAndItsEndResumesTheMusic)
{
    StartMusicAndEffect();

    EventManager::Instance().TriggerEvent(GetParam().open);
    EXPECT_TRUE(Music().IsPaused());
    EXPECT_FALSE(AnyEffectPlaying());
    // Effects asked for during the ad are refused as well, not only those that were sounding when
    // it opened.
    Manager().PlayAudioEffect("click");
    EXPECT_FALSE(AnyEffectPlaying());

    RunFrames(30);
    EventManager::Instance().TriggerEvent(GetParam().close);
    EXPECT_TRUE(Music().IsPlaying());
    Manager().PlayAudioEffect("click");
    EXPECT_TRUE(AnyEffectPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    AdEvents, AudioManagerAdTest,
    ::testing::Values(AdCase{EventNames::ADS_INTERSTITAL_OPEN, EventNames::ADS_INTERSTITAL_CLOSE},
                      AdCase{EventNames::ADS_INTERSTITAL_OPEN, EventNames::ADS_INTERSTITAL_SHOW_FAIL},
                      AdCase{EventNames::ADS_REWARD_OPEN, EventNames::ADS_REWARD_CLOSE},
                      AdCase{EventNames::ADS_REWARD_OPEN, EventNames::ADS_REWARD_SHOW_FAIL}));

TEST_F(AudioManagerTest, AfterAnAdMusicSwitchedOffStaysQuiet)
{
    StartMusicAndEffect();
    EventManager::Instance().TriggerEvent(EventNames::ADS_INTERSTITAL_OPEN);
    // The switch changes while the ad holds the music, so the end of the ad must look at the
    // present setting and not at what was playing before.
    Profile().SetMusicState(false);

    EventManager::Instance().TriggerEvent(EventNames::ADS_INTERSTITAL_CLOSE);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, TheBackgroundSilencesEverythingAndTheForegroundResumesTheMusic)
{
    StartMusicAndEffect();

    Engine::SendApplicationPause(true);
    EXPECT_TRUE(Music().IsPaused());
    EXPECT_FALSE(AnyEffectPlaying());

    Engine::SendApplicationPause(false);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, MusicWaitsForBothTheAdAndTheBackgroundToEnd)
{
    StartMusicAndEffect();
    EventManager::Instance().TriggerEvent(EventNames::ADS_REWARD_OPEN);
    Engine::SendApplicationPause(true);

    // The application is back in front, but the ad is still open and keeps the music paused. Only
    // when the ad closes as well is no hold left.
    Engine::SendApplicationPause(false);
    EXPECT_TRUE(Music().IsPaused());
    EventManager::Instance().TriggerEvent(EventNames::ADS_REWARD_CLOSE);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, MusicStartedUnderAnAdWaitsPausedForItsEnd)
{
    Manager();
    EventManager::Instance().TriggerEvent(EventNames::ADS_INTERSTITAL_OPEN);
    Manager().PlayBackgroundMusic("bg_music_1");
    // The waiting start is still carried out during the ad, but it ends paused. The close can then
    // resume it without another play call.
    RunFrames(1);
    EXPECT_TRUE(Music().IsPaused());

    EventManager::Instance().TriggerEvent(EventNames::ADS_INTERSTITAL_CLOSE);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(MusicName(), "bg_music_1");
}

TEST_F(AudioManagerTest, ItLeavesTheBusWhenDestroyed)
{
    Manager();
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventNames::ADS_REWARD_OPEN), 1u);
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventNames::ADS_INTERSTITAL_SHOW_FAIL), 1u);

    Manager().Destroy();
    // The listeners are checked only after a frame has run, which gives Destroy time to take
    // effect. A listener left on the bus would be called for an object that is gone.
    RunFrames(1);

    for (const char* name : {EventNames::ADS_INTERSTITAL_OPEN, EventNames::ADS_REWARD_OPEN,
                             EventNames::ADS_INTERSTITAL_CLOSE, EventNames::ADS_INTERSTITAL_SHOW_FAIL,
                             EventNames::ADS_REWARD_CLOSE, EventNames::ADS_REWARD_SHOW_FAIL})
        EXPECT_EQ(EventManager::Instance().ListenerCount(name), 0u) << name;
}

} // namespace
} // namespace pairwell
