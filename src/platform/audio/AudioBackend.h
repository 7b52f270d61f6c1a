#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <memory>
#include <string_view>

namespace pairwell::platform {

// Where sound goes: clips by resource name, the one music source and any number of effect
// sources. Handed in when the platform starts, so tests can use the silent one.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // "Sounds/click" -> the clip, or null when there is no such sound.
    virtual std::shared_ptr<const AudioClip> LoadClip(std::string_view resourceName) = 0;
    // The music source; it loops unless told otherwise.
    virtual AudioSource& Music() = 0;
    virtual std::unique_ptr<AudioSource> CreateEffectSource() = 0;
    // Once a frame with the frame's real duration.
    virtual void Update(float unscaledDelta) = 0;
    // True when nothing reaches a speaker.
    virtual bool IsSilent() const = 0;
};

} // namespace pairwell::platform
