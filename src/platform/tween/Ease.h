#pragma once

namespace pairwell::platform {

// Easing curves. Tweens that are not given one use TweenManager::DefaultEase() (OutQuad
// unless changed).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// How a tween with several loops plays them: each from the start, back and forth, or each one
// continuing from where the last ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Rotations: Fast takes the shortest way to the end angles, FastBeyond360 turns through
// exactly the given angles (720 is two whole turns), LocalAxisAdd adds the angles to the
// current ones.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

} // namespace pairwell::platform
