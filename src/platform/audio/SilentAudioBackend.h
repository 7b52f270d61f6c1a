#pragma once

#include "platform/audio/AudioBackend.h"

#include <filesystem>
#include <memory>

namespace pairwell::platform {

// Sound that reaches no speaker but keeps every source's state (clip, volume, playing, paused)
// and lets clips of known length run out, so game code behaves as with a device. Used where
// there is no audio device and in tests.
class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(std::filesystem::path assetsRoot);

    std::shared_ptr<const AudioClip> LoadClip(std::string_view resourceName) override;
    AudioSource& Music() override { return *m_Music; }
    std::unique_ptr<AudioSource> CreateEffectSource() override;
    void Update(float unscaledDelta) override;
    bool IsSilent() const override { return true; }

private:
    std::filesystem::path m_AssetsRoot;
    std::shared_ptr<double> m_Clock;
    std::unique_ptr<AudioSource> m_Music;
};

} // namespace pairwell::platform
