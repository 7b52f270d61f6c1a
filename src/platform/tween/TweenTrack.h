#pragma once

namespace pairwell::platform {

// The value a Tweener moves: reads its start, writes the value for an eased progress.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;

    // At the start of the tween: reads the start value; relative: the end is start + given.
    virtual void Capture(bool relative) = 0;
    // The tween runs from the given value (or current + given) to the current one; the target
    // takes the given value at once.
    virtual void CaptureFrom(bool relative) = 0;
    // eased is 0 at the start and 1 at the end (beyond on overshoot); offsetLoops whole changes
    // are added first (incremental loops).
    virtual void Apply(float eased, int offsetLoops) = 0;
    // Length of the change, for durations given as a speed.
    virtual double Distance() const = 0;
    // Drops the getter and setter once the tween has ended.
    virtual void Release() = 0;
};

} // namespace pairwell::platform
