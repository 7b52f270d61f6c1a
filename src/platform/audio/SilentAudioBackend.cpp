/*
 * Imitates playback by arithmetic on a clock. Update adds frame time to one shared number, and a
 * source compares it with the moment it started to tell how far its clip has played. Sources
 * therefore need no update of their own.
 */
#include "platform/audio/SilentAudioBackend.h"

#include "platform/audio/SoundLength.h"
#include "platform/core/Log.h"


namespace pairwell::platform {

namespace {

// Keeps time against the backend's clock instead of a device.
class SilentAudioSource : public AudioSource {
public:
    // Sharing ownership keeps the clock readable for a source that outlives the backend; time then
    // stands still.
    explicit SilentAudioSource(std::shared_ptr<const double> clock) : m_Clock(std::move(clock)) {}

protected:
    bool OnPlay() override
    {
        m_Played = 0.0;
        m_Since = *m_Clock;
        m_Running = true;
        return true;
    }
    void OnPause() override
    {
        // Elapsed reads m_Running, so the time is banked before the flag drops. Started at 2.0 and
        // paused at 5.0, it banks 3.0; resumed at 9.0, it reads 4.0 at 10.0.
        m_Played = Elapsed();
        m_Running = false;
    }
    void OnResume() override
    {
        m_Since = *m_Clock;
        m_Running = true;
    }
    void OnStop() override { m_Running = false; }
    void OnVolume() override {}
    bool HasFinished() const override
    {
        const float length = Clip() ? Clip()->Length() : 0.0f;
        // A length of 0 means unknown, so such a clip plays until it is stopped.
        return !Loop() && length > 0.0f && Elapsed() >= length;
    }

private:
    double Elapsed() const { return m_Running ? m_Played + (*m_Clock - m_Since) : m_Played; }

    std::shared_ptr<const double> m_Clock;
    double m_Played = 0.0;
    double m_Since = 0.0;
    bool m_Running = false;
};

} // namespace

SilentAudioBackend::SilentAudioBackend(std::filesystem::path assetsRoot)
    : m_AssetsRoot(std::move(assetsRoot)), m_Clock(std::make_shared<double>(0.0)),
      m_Music(std::make_unique<SilentAudioSource>(m_Clock))
{
    m_Music->SetLoop(true);
}

std::shared_ptr<const AudioClip> SilentAudioBackend::LoadClip(std::string_view resourceName)
{
    const auto file = AudioClip::FindFile(m_AssetsRoot, resourceName);
    if (!file)
        return nullptr;
    const auto length = SoundLength::Of(*file);
    if (!length) {
        Log::Error("Audio cannot read {}", file->string());
        return nullptr;
    }
    return std::make_shared<AudioClip>(AudioClip::NameOf(resourceName), *file, *length);
}

std::unique_ptr<AudioSource> SilentAudioBackend::CreateEffectSource()
{
    return std::make_unique<SilentAudioSource>(m_Clock);
}

void SilentAudioBackend::Update(float unscaledDelta)
{
    // Zero or negative frame time is ignored, so the clock never runs backwards.
    if (unscaledDelta > 0.0f)
        *m_Clock += unscaledDelta;
}

} // namespace pairwell::platform
