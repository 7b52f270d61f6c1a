#pragma once

#include "platform/core/Time.h"

#include <functional>

namespace pairwell::platform {

// The frame loop. One frame: the Input phase, then Time::Advance(dt) and the other FrameHooks
// phases in order (PointerDispatch, Update, Tasks, Tweens, Layout, Draw, Commit, Destroy). In
// the background only the Input phase runs: the frame clock stands still and nothing steps.
// The core hooks its own work into Update (scene loads, Start, Update, LateUpdate), Tasks
// (timed tasks) and Destroy (end-of-frame waits, then destruction); other subsystems add theirs.
class Engine {
public:
    // Installs the core's phase hooks; RunFrame does it when needed. Safe to call again.
    static void Start();
    static bool IsStarted() { return s_Started; }

    // One turn of the loop; in the background it only pumps input and is no frame.
    static void RunFrame(float unscaledDelta = Time::FixedFrame);
    // count turns of exactly 1/60 s (tests, --offscreen).
    static void RunFrames(int count);
    // Turns paced to the target frame rate (60 when unset) on the real clock, until Quit or
    // maxFrames turns (no limit when negative). Returns the number of turns run; those spent
    // in the background are no frames but still pace the loop.
    static long long RunRealtime(long long maxFrames = -1);
    static bool IsInFrame() { return s_InFrame; }

    static void Quit() { s_QuitRequested = true; }
    static bool IsQuitRequested() { return s_QuitRequested; }

    static int targetFrameRate() { return Time::targetFrameRate(); }
    static void SetTargetFrameRate(int rate) { Time::SetTargetFrameRate(rate); }
    static int vSyncCount() { return s_VSyncCount; }
    static void SetVSyncCount(int count) { s_VSyncCount = count < 0 ? 0 : count; }
    // False means one finger at a time: the pointer layer ignores extra touches.
    static bool multiTouchEnabled() { return s_MultiTouch; }
    static void SetMultiTouchEnabled(bool enabled) { s_MultiTouch = enabled; }

    // The app went to the background (true) or came back (false). Repeats are ignored.
    static void SendApplicationPause(bool paused);
    static bool isPaused() { return s_Paused; }
    // Platform services that must act at pause too (the preference store flushes), called
    // after the components heard it. Cleared by Reset.
    static void AddPauseListener(std::function<void(bool paused)> listener);
    // The app lost (false) or regained (true) the input focus. Repeats are ignored.
    static void SendApplicationFocus(bool focused);
    static bool isFocused() { return s_Focused; }

    // Subsystems register how to clear their own state; Reset runs them (in order added)
    // after the core's reset. Register once per process, e.g. from a function-local static.
    static void AddResetHandler(std::function<void()> handler);
    // Back to a fresh process: every object destroyed, tasks ended, scenes and loads
    // forgotten, the clock and flags reset. Between frames only.
    static void Reset();

private:
    static inline bool s_Started = false;
    static inline bool s_InFrame = false;
    static inline bool s_QuitRequested = false;
    static inline int s_VSyncCount = 1;
    static inline bool s_MultiTouch = true;
    static inline bool s_Paused = false;
    static inline bool s_Focused = true;
};

} // namespace pairwell::platform
