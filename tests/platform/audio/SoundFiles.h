/*
 * Builds a temporary folder laid out like the game's assets, for tests that load sounds by
 * resource name. Root is the folder to hand to a backend, and files are written into Sounds below
 * it, so a wave added as click is loaded as Sounds/click. The object must outlive whatever still
 * reads from the folder.
 */
#pragma once

#include "support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pairwell::testing {

// A folder of sound files for one test, removed afterwards.
class SoundFiles {
public:
    SoundFiles()
        : m_Root(pairwell::test::MakeTempFolder("pairwell_sounds"))
    {
        std::filesystem::create_directories(m_Root / "Sounds");
    }
    ~SoundFiles() { std::filesystem::remove_all(m_Root); }

    const std::filesystem::path& Root() const { return m_Root; }

    // A mono 16-bit WAV of silence lasting the given seconds at 8000 Hz.
    void AddWav(const std::string& name, float seconds) const
    {
        const std::uint32_t rate = 8000;
        const auto samples = static_cast<std::uint32_t>(seconds * rate);
        std::vector<char> data;
        // Lowest byte first, as WAV demands whatever the byte order of the machine.
        auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>(v >> (8 * i))); };
        auto put16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) data.push_back(static_cast<char>(v >> (8 * i))); };
        auto tag = [&](const char* t) { data.insert(data.end(), t, t + 4); };
        // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
        // data chunk's head make 36. Half a second is 4000 samples or 8000 bytes, so 8036 is
        // written.
        tag("RIFF"); put32(36 + samples * 2); tag("WAVE");
        tag("fmt "); put32(16); put16(1); put16(1); put32(rate); put32(rate * 2); put16(2); put16(16);
        tag("data"); put32(samples * 2);
        data.resize(data.size() + samples * 2, 0);
        Write(name + ".wav", std::string(data.begin(), data.end()));
    }

    void Write(const std::string& fileName, const std::string& bytes) const
    {
        std::ofstream(m_Root / "Sounds" / fileName, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path m_Root;
};

} // namespace pairwell::testing
