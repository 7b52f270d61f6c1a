#pragma once

#include <filesystem>
#include <optional>

namespace pairwell::platform {

// How long a sound file plays, read from its headers without an audio device (WAV, Ogg Vorbis).
class SoundLength {
public:
    // Seconds; absent when the file does not read as a sound.
    static std::optional<float> Of(const std::filesystem::path& file);

private:
    static std::optional<float> OfWav(const std::filesystem::path& file);
    static std::optional<float> OfOggVorbis(const std::filesystem::path& file);
};

} // namespace pairwell::platform
