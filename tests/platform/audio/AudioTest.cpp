/*
 * Checks audio from start to playback: which backend opens, how a resource name finds its file,
 * and how a source moves between stopped, playing and paused. The state tests run once in silence
 * and once on the device, so both backends must obey the same rules. Tests that depend on time use
 * the silent backend, where Update passes the seconds by hand. The device tests fail rather than
 * skip when no audio device can be opened. Audio::Start sets up a shared backend, so the tests
 * that call it end with Audio::Shutdown.
 */
#include "SoundFiles.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace pairwell::platform;
using pairwell::testing::SoundFiles;

// Collects log lines by putting its own sink in place and returns the earlier sink at the end. The
// sink captures this object's address, so it must be gone before the object is, and nested
// captures must end in reverse order.
class LogCapture {
public:
    LogCapture()
    {
        m_Previous = Log::SetSink([this](LogLevel, std::string_view line) { m_Lines.emplace_back(line); });
    }
    ~LogCapture() { Log::SetSink(std::move(m_Previous)); }
    bool Contains(std::string_view text) const
    {
        for (const auto& line : m_Lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    Log::Sink m_Previous;
    std::vector<std::string> m_Lines;
};

// Sets an environment variable for as long as the object lives, then restores it. The name is kept
// as a bare pointer and used again in the destructor, so it must stay valid until then, as a
// string literal does.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_Name(name)
    {
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name))
            m_Old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        // An empty optional means the variable was not set at all. It is then removed, since a
        // variable set to an empty string is not the same as an absent one.
        if (m_Old)
            setenv(m_Name, m_Old->c_str(), 1);
        else
            unsetenv(m_Name);
    }

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

TEST(AudioStart, FallsBackToSilenceWithALogLineWhenNoDeviceOpens)
{
    SoundFiles files;
    files.AddWav("click", 0.1f);
    // A driver name that SDL does not know makes opening fail even on a machine with sound. Both
    // this and the log capture must be in place before Audio::Start.
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    LogCapture log;

    AudioBackend& backend = Audio::Start(files.Root());

    EXPECT_TRUE(backend.IsSilent());
    EXPECT_TRUE(log.Contains("Audio device unavailable"));
    // Silence still finds and plays clips, so the game runs the same without a device.
    auto effect = backend.CreateEffectSource();
    effect->SetClip(backend.LoadClip("Sounds/click"));
    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    // The effect source is still held here and is destroyed after the shutdown, so a source has to
    // cope with that order.
    Audio::Shutdown();
}

TEST(AudioStart, OpensTheDeviceWhenThereIsOne)
{
    SoundFiles files;
    AudioBackend& backend = Audio::Start(files.Root());
    EXPECT_FALSE(backend.IsSilent());
    Audio::Shutdown();
}

TEST(AudioStart, BackendBeforeAnyStartIsSilent)
{
    // Drops whatever an earlier test may have started, so that Backend is asked with nothing
    // running.
    Audio::Shutdown();
    EXPECT_TRUE(Audio::Backend().IsSilent());
    Audio::Shutdown();
}

TEST(AudioClipFile, FindsSoundsByResourceNameAndNothingOutsideTheAssets)
{
    SoundFiles files;
    files.AddWav("click", 0.1f);
    files.AddWav("both", 0.1f);
    // Sits beside both.wav to show that .ogg wins when a name has both files.
    files.Write("both.ogg", "OggS");
    files.Write("notes.txt", "x");

    struct Case {
        const char* resourceName;
        const char* expectedFile; // null: not found
    };
    // Sounds/../Sounds/click leads to a file that exists, so its refusal must come from the form
    // of the name and not from a failed lookup. Sounds/notes is refused because a .txt file does
    // not count as a sound.
    const Case cases[] = {
        {"Sounds/click", "click.wav"},
        {"Sounds/both", "both.ogg"},
        {"Sounds/missing", nullptr},
        {"Sounds/notes", nullptr},
        {"Sounds/../Sounds/click", nullptr},
        {"../click", nullptr},
        {"/Sounds/click", nullptr},
        {"Sounds\\click", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto file = AudioClip::FindFile(files.Root(), c.resourceName);
        if (c.expectedFile) {
            ASSERT_TRUE(file) << c.resourceName;
            EXPECT_EQ(file->filename(), c.expectedFile) << c.resourceName;
        } else {
            EXPECT_FALSE(file) << c.resourceName;
        }
    }
    // NameOf keeps what follows the last slash, or the whole name when there is no slash.
    EXPECT_EQ(AudioClip::NameOf("Sounds/bg_music_1"), "bg_music_1");
    EXPECT_EQ(AudioClip::NameOf("click"), "click");
}

// The same state rules hold on the device and in silence.
struct BackendKind {
    // Used as the gtest parameter name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // May return null when the backend cannot open, which SetUp turns into a failed test.
    std::function<std::unique_ptr<AudioBackend>(const std::filesystem::path&)> open;
};

// Opens the device backend and puts the error text into the test output on failure. ASSERT_TRUE
// cannot be used in a function that returns a value, so callers must check the pointer themselves.
std::unique_ptr<AudioBackend> OpenDevice(const std::filesystem::path& root)
{
    std::string error;
    auto backend = SdlAudioBackend::Open(root, error);
    EXPECT_TRUE(backend) << error;
    return backend;
}

class AudioBackendState : public ::testing::TestWithParam<BackendKind> {
protected:
    void SetUp() override
    {
        // Thirty seconds is long enough that a sound on the real device does not run out in the
        // middle of a test.
        m_Files.AddWav("click", 30.0f);
        m_Files.AddWav("bg_music_1", 30.0f);
        m_Backend = GetParam().open(m_Files.Root());
        ASSERT_TRUE(m_Backend);
    }

    // Declared before the backend because members are destroyed in reverse order, so the folder
    // outlives the backend that reads from it.
    SoundFiles m_Files;
    std::unique_ptr<AudioBackend> m_Backend;
};

TEST_P(AudioBackendState, MissingClipIsReportedAsAbsent)
{
    EXPECT_EQ(m_Backend->LoadClip("Sounds/no_such_sound"), nullptr);
    auto clip = m_Backend->LoadClip("Sounds/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "click");
}

TEST_P(AudioBackendState, SourceFollowsPlayPauseResumeAndStop)
{
    auto effect = m_Backend->CreateEffectSource();
    effect->SetClip(m_Backend->LoadClip("Sounds/click"));

    struct Step {
        const char* action;
        std::function<void(AudioSource&)> run;
        bool playing;
        bool paused;
    };
    // Each step starts from the state the one before it left, so the order counts. Resume brings
    // back a paused source but does nothing to a stopped one, and Pause does not turn a stopped
    // source into a paused one. Setting a clip stops the source even when the name is the same,
    // and Play without a clip leaves it stopped.
    const Step steps[] = {
        {"resume while stopped", [](AudioSource& s) { s.Resume(); }, false, false},
        {"pause while stopped", [](AudioSource& s) { s.Pause(); }, false, false},
        {"play", [](AudioSource& s) { s.Play(); }, true, false},
        {"pause", [](AudioSource& s) { s.Pause(); }, false, true},
        {"pause again", [](AudioSource& s) { s.Pause(); }, false, true},
        {"resume", [](AudioSource& s) { s.Resume(); }, true, false},
        {"stop", [](AudioSource& s) { s.Stop(); }, false, false},
        {"play again", [](AudioSource& s) { s.Play(); }, true, false},
        {"pause then play restarts", [](AudioSource& s) { s.Pause(); s.Play(); }, true, false},
        {"new clip stops", [this](AudioSource& s) { s.SetClip(m_Backend->LoadClip("Sounds/click")); }, false, false},
        {"no clip plays nothing", [](AudioSource& s) { s.SetClip(nullptr); s.Play(); }, false, false},
    };
    for (const Step& step : steps) {
        step.run(*effect);
        EXPECT_EQ(effect->IsPlaying(), step.playing) << step.action;
        EXPECT_EQ(effect->IsPaused(), step.paused) << step.action;
    }
}

TEST_P(AudioBackendState, VolumeIsKeptWithinZeroAndOne)
{
    AudioSource& music = m_Backend->Music();
    // The last two pairs lie outside the range: -0.2 is kept as 0 and 3 as 1.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.2f, 0.0f}, {3.0f, 1.0f}};
    for (auto [given, kept] : cases) {
        music.SetVolume(given);
        EXPECT_FLOAT_EQ(music.Volume(), kept) << given;
    }
}

TEST_P(AudioBackendState, MusicLoopsAndPlaysBesideEffects)
{
    AudioSource& music = m_Backend->Music();
    // The music source must loop from the start, with no call that asks for it.
    EXPECT_TRUE(music.Loop());
    music.SetClip(m_Backend->LoadClip("Sounds/bg_music_1"));
    music.Play();
    auto effects = std::vector<std::unique_ptr<AudioSource>>();
    // All four effects load the same name, so one sound must be able to play several times at
    // once.
    for (int i = 0; i < 4; ++i) {
        effects.push_back(m_Backend->CreateEffectSource());
        effects.back()->SetClip(m_Backend->LoadClip("Sounds/click"));
        effects.back()->Play();
    }
    // Stopping one in the middle must leave its neighbours and the music alone.
    effects[1]->Stop();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Clip()->Name(), "bg_music_1");
    EXPECT_TRUE(effects[0]->IsPlaying());
    EXPECT_FALSE(effects[1]->IsPlaying());
    EXPECT_TRUE(effects[2]->IsPlaying());
    EXPECT_TRUE(effects[3]->IsPlaying());
}

// The last argument names each run, which gives tests such as
// Backends/AudioBackendState.MusicLoopsAndPlaysBesideEffects/Silent.
INSTANTIATE_TEST_SUITE_P(Backends, AudioBackendState,
                         ::testing::Values(BackendKind{"Silent",
                                                       [](const std::filesystem::path& root) {
                                                           return std::unique_ptr<AudioBackend>(
                                                               std::make_unique<SilentAudioBackend>(root));
                                                       }},
                                           BackendKind{"Device", OpenDevice}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceBackend, SourceOutlivingItsBackendFallsQuiet)
{
    SoundFiles files;
    files.AddWav("click", 30.0f);
    auto backend = OpenDevice(files.Root());
    ASSERT_TRUE(backend);
    auto effect = backend->CreateEffectSource();
    effect->SetClip(backend->LoadClip("Sounds/click"));
    effect->Play();
    // Without this, the check after the reset could pass on a sound that had never started.
    ASSERT_TRUE(effect->IsPlaying());
    // Destroys the backend while the source is still held. From here on Play must do nothing, as
    // there is no device left to play on.
    backend.reset();
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    EXPECT_FALSE(effect->IsPlaying());
}

class SilentBackend : public ::testing::Test {
protected:
    SilentBackend() : m_Backend(m_Files.Root()) {}

    // Must stay ahead of m_Backend, whose constructor argument is the root of this folder.
    SoundFiles m_Files;
    SilentAudioBackend m_Backend;
};

TEST_F(SilentBackend, EffectRunsOutAfterItsLengthButPausedTimeDoesNotCount)
{
    m_Files.AddWav("click", 0.5f);
    auto effect = m_Backend.CreateEffectSource();
    effect->SetClip(m_Backend.LoadClip("Sounds/click"));
    EXPECT_NEAR(effect->Clip()->Length(), 0.5f, 1e-3f);

    // The clip lasts 0.5 s. It plays for 0.3 s, the 5 s spent paused do not count, 0.1 s more
    // makes 0.4 s and it still plays, and the last 0.11 s makes 0.51 s, just past the end.
    effect->Play();
    m_Backend.Update(0.3f);
    effect->Pause();
    m_Backend.Update(5.0f);
    effect->Resume();
    EXPECT_TRUE(effect->IsPlaying());
    m_Backend.Update(0.1f);
    EXPECT_TRUE(effect->IsPlaying());
    m_Backend.Update(0.11f);
    EXPECT_FALSE(effect->IsPlaying());
    // Running out leaves the source stopped, the same state as after Stop.
    EXPECT_FALSE(effect->IsPaused());
}

TEST_F(SilentBackend, LoopingClipNeverRunsOut)
{
    m_Files.AddWav("bg_music_1", 0.5f);
    AudioSource& music = m_Backend.Music();
    music.SetClip(m_Backend.LoadClip("Sounds/bg_music_1"));
    music.Play();
    // Sixty seconds is 120 times the length of the clip.
    m_Backend.Update(60.0f);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SilentBackend, UnreadableWavIsReportedAndAbsent)
{
    // The extension is right, so the file is found, and the null clip comes from reading the
    // content and not from the lookup.
    m_Files.Write("broken.wav", "RIFF not really");
    LogCapture log;
    EXPECT_EQ(m_Backend.LoadClip("Sounds/broken"), nullptr);
    EXPECT_TRUE(log.Contains("Audio cannot read"));
}

} // namespace
