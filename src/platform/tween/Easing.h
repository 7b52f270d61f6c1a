#pragma once

#include "platform/tween/Ease.h"

namespace pairwell::platform {

// The easing formulas: progress t in 0..1 to eased progress (0 at 0, 1 at 1; Back and Elastic
// overshoot on the way).
class Easing {
public:
    static constexpr float DefaultOvershoot = 1.70158f; // Back: about 10 % past the end
    static constexpr float DefaultAmplitude = 1.0f;     // Elastic

    // With each curve's default shape.
    static float Evaluate(Ease ease, float t);
    // overshootOrAmplitude is the overshoot of Back and the amplitude of Elastic (raised to 1 if
    // below); period is used by Elastic only, 0 meaning its default (0.3, or 0.45 for InOut).
    // Other curves ignore both.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period = 0.0f);
};

} // namespace pairwell::platform
