/*
 * Drives the app one turn at a time and holds its pause, focus and quit state. Start hooks scene
 * steps, component updates, tasks and destruction into FrameHooks, so RunFrame itself only pumps
 * Input, advances the clock and runs the remaining phases. RunFrames feeds it a fixed delta,
 * RunRealtime a measured one. Pause and focus changes reach the enabled components at once, not at
 * the next frame.
 */
#include "platform/core/Engine.h"

#include "platform/core/ComponentRunner.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/SceneManager.h"
#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace pairwell::platform {

namespace {

std::vector<std::function<void()>>& ResetHandlers()
{
    static auto* handlers = new std::vector<std::function<void()>>;
    return *handlers;
}

std::vector<std::function<void(bool)>>& PauseListeners()
{
    static std::vector<std::function<void(bool)>> listeners;
    return listeners;
}

} // namespace

void Engine::Start()
{
    if (s_Started)
        return;
    s_Started = true;
    FrameHooks::Add(FramePhase::Update, [] {
        SceneManager::Step();
        ComponentRunner::RunUpdatePhase();
    });
    FrameHooks::Add(FramePhase::Tasks, [] { TaskScheduler::StepFrame(); });
    // End-of-frame tasks step first, so whatever they destroy is still removed in this frame.
    FrameHooks::Add(FramePhase::Destroy, [] {
        TaskScheduler::StepEndOfFrame();
        ComponentRunner::RunDestroyPhase();
    });
}

void Engine::RunFrame(float unscaledDelta)
{
    Start();
    s_InFrame = true;
    // Input is pumped even in the background: it is how the system (or a script) brings the
    // app back. The rest of the frame, and the frame clock, wait for the foreground, as a
    // phone runs no frames for a paused app.
    FrameHooks::Run(FramePhase::Input);
    // Read after Input, so a pause or resume arriving there takes effect in this same turn.
    if (!s_Paused) {
        Time::Advance(unscaledDelta);
        FrameHooks::RunAfter(FramePhase::Input);
    }
    s_InFrame = false;
}

void Engine::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame(Time::FixedFrame);
}

long long Engine::RunRealtime(long long maxFrames)
{
    using Clock = std::chrono::steady_clock;
    long long frames = 0;
    auto last = Clock::now();
    while (!s_QuitRequested && (maxFrames < 0 || frames < maxFrames)) {
        const int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        const auto frameStart = Clock::now();
        // A long stall (a breakpoint, a suspended window) counts as one slow frame, not a jump.
        const float elapsed = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        // Hardly any time has passed on the first turn, so it takes the nominal step, 1/60 s at
        // rate 60.
        RunFrame(frames == 0 ? 1.0f / static_cast<float>(rate) : std::min(elapsed, 0.1f));
        ++frames;
        // Measured from the start of the turn, so time spent working shortens the sleep.
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / rate));
    }
    return frames;
}

void Engine::SendApplicationPause(bool paused)
{
    if (paused == s_Paused)
        return;
    s_Paused = paused;
    ComponentRunner::SendPause(paused);
    // A copy, so a listener may add another during the loop; the new one first hears the next
    // change.
    const auto listeners = PauseListeners();
    for (const auto& listener : listeners)
        listener(paused);
}

void Engine::AddPauseListener(std::function<void(bool paused)> listener)
{
    if (listener)
        PauseListeners().push_back(std::move(listener));
}

void Engine::SendApplicationFocus(bool focused)
{
    if (focused == s_Focused)
        return;
    s_Focused = focused;
    ComponentRunner::SendFocus(focused);
}

void Engine::AddResetHandler(std::function<void()> handler)
{
    if (handler)
        ResetHandlers().push_back(std::move(handler));
}

void Engine::Reset()
{
    SceneManager::Reset();
    TaskScheduler::Reset();
    ComponentRunner::Reset();
    Time::Reset();
    s_InFrame = false;
    s_QuitRequested = false;
    s_VSyncCount = 1;
    s_MultiTouch = true;
    s_Paused = false;
    s_Focused = true;
    // Cleared before the handlers run, so a listener that a handler registers is kept. s_Started
    // stays set, so the next RunFrame does not add the hooks twice.
    PauseListeners().clear();
    for (const auto& handler : ResetHandlers())
        handler();
}

} // namespace pairwell::platform
