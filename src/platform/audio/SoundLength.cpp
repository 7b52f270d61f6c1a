/*
 * Works out seconds as sample frames divided by sample rate, choosing the reader by file
 * extension. WAV goes through SDL, while Ogg Vorbis is read whole and picked apart by byte
 * position. An unknown extension or unreadable content gives no value.
 */
#include "platform/audio/SoundLength.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace pairwell::platform {

namespace {

// Starts at the highest byte and shifts down: 44 AC 00 00 gives 0xAC44, or 44100. The caller must
// check that at + count lies within bytes.
std::uint64_t ReadLittleEndian(const std::string& bytes, std::size_t at, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The fixed part of an Ogg page header, ending with the segment count at byte 26.
constexpr std::size_t PageHeaderSize = 27;

} // namespace

std::optional<float> SoundLength::Of(const std::filesystem::path& file)
{
    const auto extension = file.extension();
    if (extension == ".wav")
        return OfWav(file);
    if (extension == ".ogg")
        return OfOggVorbis(file);
    return std::nullopt;
}

std::optional<float> SoundLength::OfWav(const std::filesystem::path& file)
{
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wavFormat, &buffer, &bytes))
        return std::nullopt;
    SDL_FreeWAV(buffer);
    // 16-bit stereo takes 16 / 8 * 2 = 4 bytes a frame, so 176400 bytes at 44100 Hz are 44100
    // frames, or 1 second.
    const int frameBytes = (SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * wavFormat.channels;
    if (frameBytes <= 0 || wavFormat.freq <= 0)
        return std::nullopt;
    return static_cast<float>(bytes / static_cast<Uint32>(frameBytes)) / static_cast<float>(wavFormat.freq);
}

// The first page carries the Vorbis identification header with the sample rate; the granule
// position of the last page is the number of samples.
std::optional<float> SoundLength::OfOggVorbis(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < PageHeaderSize || bytes.compare(0, 4, "OggS") != 0)
        return std::nullopt;
    // The segment table has one byte per entry, so with one entry the packet starts at 28.
    const std::size_t packet = PageHeaderSize + static_cast<unsigned char>(bytes[26]);
    // The 16 bytes reach to the end of the rate field, which takes bytes 12 to 15 of the packet.
    if (bytes.size() < packet + 16 || bytes.compare(packet, 7, "\x01vorbis") != 0)
        return std::nullopt;
    const auto rate = ReadLittleEndian(bytes, packet + 12, 4);
    const auto lastPage = bytes.rfind("OggS");
    if (rate == 0 || lastPage == std::string::npos || bytes.size() < lastPage + PageHeaderSize)
        return std::nullopt;
    const auto samples = ReadLittleEndian(bytes, lastPage + 6, 8);
    // All bits set means that no packet ends on this page, so it carries no position.
    if (samples == UINT64_MAX)
        return std::nullopt;
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

} // namespace pairwell::platform
