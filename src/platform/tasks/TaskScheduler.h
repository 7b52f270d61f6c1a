#pragma once

#include "platform/core/LifeToken.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace pairwell::platform {

class Component;

// Shared between a task and its handles.
struct TaskState {
    bool finished = false;
    bool cancelled = false;
    bool running = false; // inside a resume right now
};

// Steps every timed task: once in the Tasks phase of each frame, and again at the end of the
// frame for tasks waiting for it. Tasks run in the order they were started.
class TaskScheduler {
public:
    // owner may be null for a task of the platform itself, ended only by Cancel or Reset.
    static TaskHandle Start(Component* owner, Routine routine);
    static TaskHandle Start(Component* owner, std::function<Routine()> body);

    static void Cancel(const TaskHandle& handle);
    static void CancelAll(const Component* owner);

    static void StepFrame();      // the Tasks phase
    static void StepEndOfFrame(); // the Destroy phase, before destruction
    static void Reset();

    static int runningCount();

private:
    struct Task;

    static TaskHandle Launch(std::unique_ptr<Task> task);
    // Resumes until the task waits again or ends.
    static void Advance(Task& task);
    static bool Ready(Task& task);
    static void End(Task& task);
    static void Compact();
    static bool OwnerGone(const Task& task);

    struct State;
    // Never freed, so components torn down at process exit still find it.
    static State& S();
};

} // namespace pairwell::platform
