/*
 * Keeps one play state for all backends: a call first checks whether the state allows it, then
 * runs the device hook.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace pairwell::platform {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop)
{
    m_Loop = loop;
}

void AudioSource::SetVolume(float volume)
{
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    OnVolume();
}

void AudioSource::Play()
{
    // Stopping first means that a failed OnPlay leaves the source stopped.
    Stop();
    if (m_Clip && OnPlay())
        m_State = State::Playing;
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    OnPause();
    m_State = State::Paused;
}

void AudioSource::Resume()
{
    if (!IsPaused())
        return;
    OnResume();
    m_State = State::Playing;
}

void AudioSource::Stop()
{
    if (m_State == State::Stopped)
        return;
    OnStop();
    m_State = State::Stopped;
}

bool AudioSource::IsPlaying() const
{
    // m_State stays Playing after a clip runs out, so the device side is asked on each call.
    return m_State == State::Playing && !HasFinished();
}

} // namespace pairwell::platform
