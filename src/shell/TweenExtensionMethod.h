#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace pairwell {

namespace platform {
class Transform;
} // namespace platform

// Rotation tweens of screen elements. Each dies with its element.
class TweenExtensionMethod {
public:
    // Turns the local rotation about the screen axis to z degrees, keeping the other two angles.
    // The turn is straight from the current angle, never folded the short way round.
    static std::shared_ptr<platform::Tweener> DOLocalRotationZ(platform::Transform* element, float z, float duration);

    // A fading rotational shake that ends exactly on the angle it started from and lasts
    // duration. strength is clamped to -180..180 degrees, vibrato (the swings) to 1..100.
    static std::shared_ptr<platform::Sequence> DOShakeAnchorRotation(platform::Transform* element, float duration,
                                                                     float strength, int vibrato);
};

} // namespace pairwell
