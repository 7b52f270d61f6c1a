#pragma once

#include <functional>
#include <vector>

namespace pairwell::platform {

// The steps of one frame, in the order they run.
enum class FramePhase {
    Input,           // pump window or script input
    PointerDispatch, // pointer events to the elements under the pointer
    Update,          // per-frame steps of active components
    Tasks,           // timed tasks
    Tweens,          // tweens and sequences
    Layout,          // rectangle layout
    Draw,            // drawing
    Commit,          // preference store commit
    Destroy,         // destruction of what was destroyed this frame
};

// Subsystems of the platform hook their per-frame work into a phase. A hook added or removed
// while a phase runs takes effect from the next run of that phase.
class FrameHooks {
public:
    using Hook = std::function<void()>;

    static int Add(FramePhase phase, Hook hook);
    static void Remove(int id);
    static void Run(FramePhase phase);
    static void RunAll();
    // Every phase that comes after the given one, in order.
    static void RunAfter(FramePhase phase);

private:
    struct Entry {
        int id;
        FramePhase phase;
        Hook hook;
    };
    static std::vector<Entry>& Entries();
};

} // namespace pairwell::platform
