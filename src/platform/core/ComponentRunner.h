#pragma once

namespace pairwell::platform {

class Component;
class GameObject;

// Runs the components' life steps for the frame loop: who is enabled, who still needs Start,
// and what waits for the Destroy phase. Lists are walked by index over the length they had when
// the walk began, and removals leave holes that are closed after the walk, so any change made
// from inside a step is safe.
class ComponentRunner {
public:
    // Start round, Update, LateUpdate.
    static void RunUpdatePhase();
    static void RunPendingStarts();
    // Destruction of everything destroyed during the frame.
    static void RunDestroyPhase();

    static void SendPause(bool paused);
    static void SendFocus(bool focused);

    static void Reset();
    static int enabledCount();

    // Bookkeeping called by Component and GameObject.
    static void Awake(Component& component);
    static void RefreshEnabled(Component& component);
    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    static void Forget(Component& component);

private:
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Compact();
    template <typename Step>
    static void ForEachEnabled(bool startedOnly, Step step);

    struct State;
    // Never freed, so objects torn down at process exit still find it.
    static State& S();
};

} // namespace pairwell::platform
