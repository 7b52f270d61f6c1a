#pragma once

namespace pairwell::platform {

// The frame clock. Advanced once a frame by the frame loop; in tests and with --offscreen the
// unscaled delta is exactly 1/60 s.
class Time {
public:
    static float deltaTime() { return s_UnscaledDelta * s_TimeScale; } // scaled; 0 when frozen
    static float unscaledDeltaTime() { return s_UnscaledDelta; }
    static float time() { return s_Time; }                   // scaled time since start
    static float unscaledTime() { return s_UnscaledTime; }   // real time since start
    static float realtimeSinceStartup() { return s_UnscaledTime; }
    static long long frameCount() { return s_FrameCount; }
    static float timeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0.0f ? 0.0f : scale; }
    static int targetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int rate) { s_TargetFrameRate = rate; }

    // Starts a new frame that lasted unscaledDelta seconds.
    static void Advance(float unscaledDelta)
    {
        s_UnscaledDelta = unscaledDelta < 0.0f ? 0.0f : unscaledDelta;
        s_UnscaledTime += s_UnscaledDelta;
        s_Time += deltaTime();
        ++s_FrameCount;
    }
    // Back to the start (tests).
    static void Reset()
    {
        s_UnscaledDelta = 0.0f;
        s_Time = s_UnscaledTime = 0.0f;
        s_FrameCount = 0;
        s_TimeScale = 1.0f;
        s_TargetFrameRate = -1;
    }

    static constexpr float FixedFrame = 1.0f / 60.0f;

    // Whether elapsed seconds (summed frame by frame) have reached target. The tolerance, far
    // below a frame, absorbs rounding: sixty float deltas of 1/60 s sum to just under 1.
    static bool Reached(double elapsed, double target) { return elapsed + ReachTolerance >= target; }
    static constexpr double ReachTolerance = 1e-4;

private:
    static inline float s_UnscaledDelta = 0.0f;
    static inline float s_Time = 0.0f;
    static inline float s_UnscaledTime = 0.0f;
    static inline long long s_FrameCount = 0;
    static inline float s_TimeScale = 1.0f;
    static inline int s_TargetFrameRate = -1;
};

} // namespace pairwell::platform
