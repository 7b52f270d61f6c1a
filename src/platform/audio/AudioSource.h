#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>

namespace pairwell::platform {

// One player of sound: a clip, looping or not, a volume, and play, pause, resume and stop.
// The state lives here so every backend behaves alike; a backend only makes it audible.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    // A new clip stops whatever was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }

    void SetLoop(bool loop);
    bool Loop() const { return m_Loop; }

    // 0..1; values outside are clamped.
    void SetVolume(float volume);
    float Volume() const { return m_Volume; }

    // Starts the clip from its beginning, also when paused or playing. Without a clip nothing sounds.
    void Play();
    // Pauses a playing clip; Resume goes on from the same place.
    void Pause();
    void Resume();
    void Stop();

    // Sounding now: started, not paused, not run out.
    bool IsPlaying() const;
    bool IsPaused() const { return m_State == State::Paused && !HasFinished(); }

protected:
    // Device side of each change. OnPlay returns false when the device could not start the clip.
    virtual bool OnPlay() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnStop() = 0;
    virtual void OnVolume() = 0;
    // A clip that is not looping runs out on its own.
    virtual bool HasFinished() const = 0;

private:
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<const AudioClip> m_Clip;
    bool m_Loop = false;
    float m_Volume = 1.0f;
    State m_State = State::Stopped;
};

} // namespace pairwell::platform
