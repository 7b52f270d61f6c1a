#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/core/LifeToken.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace pairwell::platform {

// Sound on the device through SDL2_mixer: music streams from its file, effects are decoded once
// and played on a mixer channel of their own.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; null, with the reason in error, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::filesystem::path assetsRoot, std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::shared_ptr<const AudioClip> LoadClip(std::string_view resourceName) override;
    AudioSource& Music() override { return *m_Music; }
    std::unique_ptr<AudioSource> CreateEffectSource() override;
    void Update(float) override {}
    bool IsSilent() const override { return false; }

    // Decoded forms, made on first use and kept; null (logged once) when the file does not decode.
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Stream(const AudioClip& clip);
    int TakeChannel();
    void ReturnChannel(int channel);

private:
    explicit SdlAudioBackend(std::filesystem::path assetsRoot);

    std::filesystem::path m_AssetsRoot;
    LifeToken m_Life;
    std::map<std::string, Mix_Chunk*> m_Chunks;
    std::map<std::string, Mix_Music*> m_Streams;
    std::vector<int> m_FreeChannels;
    int m_ChannelCount = 0;
    std::unique_ptr<AudioSource> m_Music;
};

} // namespace pairwell::platform
