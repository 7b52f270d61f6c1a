/*
 * Checks the length that SoundLength reads from a file in two ways: against what the device
 * decodes, and against small files made for the test, good and broken. The first test needs an
 * audio device; it passes over sounds that are absent and is skipped when none is found.
 */
#include "SoundFiles.h"

#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SoundLength.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

using namespace pairwell::platform;
using pairwell::testing::SoundFiles;

// The header reading agrees with what the device decodes, for every sound the game ships.
TEST(SoundLength, MatchesTheDecodedLengthOfTheGamesSounds)
{
    std::string error;
    auto device = SdlAudioBackend::Open(PAIRWELL_ASSETS_DIR, error);
    ASSERT_TRUE(device) << error;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    // SDL_mixer converts chunks to the device's output format, so their bytes are counted in that
    // format and not the file's. With 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes.
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;

    int checked = 0;
    for (const char* name : {"click", "dialog_show", "dialog_close", "number_match", "number_line_match"}) {
        auto clip = device->LoadClip(std::string("Sounds/") + name);
        if (!clip)
            continue; // not shipped yet
        Mix_Chunk* chunk = device->Chunk(*clip);
        ASSERT_NE(chunk, nullptr) << name;
        const float decoded = static_cast<float>(chunk->alen / frameBytes) / static_cast<float>(rate);
        const auto read = SoundLength::Of(clip->File());
        ASSERT_TRUE(read) << name;
        // Resampling to the device rate can shift the length a little, hence the 20 ms of slack.
        EXPECT_NEAR(*read, decoded, 0.02f) << name;
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "no sounds in the assets";
}

TEST(SoundLength, ReadsWavAndRejectsWhatIsNoSound)
{
    SoundFiles files;
    files.AddWav("half", 0.5f);
    // The fakes carry the right extension and opening tags, so the reader has to look further than
    // those before it gives a length.
    files.Write("fake.ogg", "OggS but nothing more");
    files.Write("fake.wav", "RIFF....WAVE");
    files.Write("empty.ogg", "");
    files.Write("song.mp3", "ID3");

    const auto half = SoundLength::Of(files.Root() / "Sounds" / "half.wav");
    ASSERT_TRUE(half);
    EXPECT_NEAR(*half, 0.5f, 1e-3f);
    for (const char* file : {"fake.ogg", "fake.wav", "empty.ogg", "song.mp3", "missing.ogg"})
        EXPECT_FALSE(SoundLength::Of(files.Root() / "Sounds" / file)) << file;
}

} // namespace
