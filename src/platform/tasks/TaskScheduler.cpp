/*
 * Runs coroutines as tasks and resumes each one when what it waits for has come. Start wraps a
 * routine in a Task and Launch takes its first step before returning; later StepFrame resumes
 * tasks that Ready accepts, and StepEndOfFrame those waiting for the end of the frame. Every
 * resume goes through Advance. The shared walking counter is raised around these steps and Compact
 * frees finished tasks only while it is zero, so finishing a task and freeing it are separate
 * steps.
 */
#include "platform/tasks/TaskScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace pairwell::platform {

struct TaskScheduler::Task {
    Component* owner = nullptr;
    LifeWatch ownerWatch;
    std::shared_ptr<TaskState> state = std::make_shared<TaskState>();
    std::function<Routine()> body; // kept alive for a lambda coroutine's captures
    std::vector<Routine::Handle> stack; // nested routines, innermost last
    long long waitFrame = 0;
    long long waitRound = 0;
    double waited = 0.0;

    // Innermost frame first, since a nested routine may refer to locals of the one awaiting it.
    // This runs before the members are destroyed, so body outlives the frames.
    ~Task()
    {
        while (!stack.empty()) {
            stack.back().destroy();
            stack.pop_back();
        }
    }
    const Wait* CurrentWait() const
    {
        if (stack.empty())
            return nullptr;
        const auto& wait = stack.back().promise().wait;
        return wait ? &*wait : nullptr;
    }
};

struct TaskScheduler::State {
    std::vector<std::unique_ptr<Task>> tasks; // finished ones stay until the walk ends
    int walking = 0;
    long long endOfFrameRound = 0;
};

TaskScheduler::State& TaskScheduler::S()
{
    static State* state = new State;
    return *state;
}

TaskHandle TaskScheduler::Start(Component* owner, Routine routine)
{
    if (!routine.Valid())
        return {};
    auto task = std::make_unique<Task>();
    task->owner = owner;
    if (owner != nullptr)
        task->ownerWatch = owner->Watch();
    task->stack.push_back(routine.Release());
    return Launch(std::move(task));
}

TaskHandle TaskScheduler::Start(Component* owner, std::function<Routine()> body)
{
    if (!body)
        return {};
    auto task = std::make_unique<Task>();
    task->owner = owner;
    if (owner != nullptr)
        task->ownerWatch = owner->Watch();
    task->body = std::move(body);
    // Called through the task's own member: a lambda coroutine reads its captures through the
    // closure object, so that object must already sit where it will stay.
    Routine routine = task->body();
    if (!routine.Valid())
        return {};
    task->stack.push_back(routine.Release());
    return Launch(std::move(task));
}

TaskHandle TaskScheduler::Launch(std::unique_ptr<Task> task)
{
    TaskHandle handle(task->state);
    handle.m_Started = true;
    Task& raw = *task;
    S().tasks.push_back(std::move(task));
    ++S().walking; // the task may end inside its first step; keep its slot until then
    Advance(raw);
    --S().walking;
    Compact();
    return handle;
}

void TaskScheduler::Advance(Task& task)
{
    TaskState& state = *task.state;
    state.running = true;
    while (!task.stack.empty() && !state.cancelled) {
        Routine::Handle top = task.stack.back();
        top.resume();
        if (state.cancelled)
            break;
        if (top.done()) {
            top.destroy();
            task.stack.pop_back();
            continue; // the parent goes on at once
        }
        // Taken out of the promise so the same child is not pushed again when the parent resumes.
        // The child runs at once in this loop: with P awaiting C the stack goes from [P] to [P,
        // C], and back to [P] in the call that finishes C.
        if (Routine::Handle child = std::exchange(top.promise().child, {})) {
            task.stack.push_back(child);
            continue;
        }
        task.waitFrame = Time::frameCount();
        task.waitRound = S().endOfFrameRound;
        task.waited = 0.0;
        break;
    }
    state.running = false;
    if (state.cancelled || task.stack.empty())
        End(task);
}

bool TaskScheduler::OwnerGone(const Task& task)
{
    return task.owner != nullptr && !task.ownerWatch.Alive();
}

// Adds the frame's time to a Seconds or Realtime wait as a side effect, so call it at most once
// per frame for a task. With a wait of 0.5 and frames of 0.2, waited goes 0.2, 0.4, 0.6 and the
// third later frame resumes it.
bool TaskScheduler::Ready(Task& task)
{
    const Wait* wait = task.CurrentWait();
    if (wait == nullptr)
        return false;
    const bool laterFrame = Time::frameCount() > task.waitFrame;
    switch (wait->kind()) {
    case Wait::Kind::Frame: return laterFrame;
    case Wait::Kind::Seconds:
    case Wait::Kind::Realtime:
        if (!laterFrame)
            return false;
        task.waited += wait->kind() == Wait::Kind::Seconds ? Time::deltaTime() : Time::unscaledDeltaTime();
        return Time::Reached(task.waited, wait->seconds());
    case Wait::Kind::Until: return laterFrame && wait->ConditionHolds();
    // No later-frame test here, so an operation that finishes in the frame the wait began can
    // resume the task in that same frame.
    case Wait::Kind::Operation: return wait->IsReady();
    case Wait::Kind::EndOfFrame: return false;
    }
    return false;
}

void TaskScheduler::StepFrame()
{
    State& s = S();
    ++s.walking;
    // Taken before the loop: tasks started during the walk have had their first step in Launch and
    // are left for the next walk.
    const std::size_t count = s.tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task* task = s.tasks[i].get();
        if (task->state->finished)
            continue;
        // Tested before anything reads through owner, which dangles once the owner is gone.
        if (OwnerGone(*task)) {
            End(*task);
            continue;
        }
        // A component being destroyed keeps its tasks, unstepped, until the Destroy phase.
        if (task->owner != nullptr && task->owner->IsDestroying())
            continue;
        if (Ready(*task))
            Advance(*task);
    }
    --s.walking;
    Compact();
}

void TaskScheduler::StepEndOfFrame()
{
    State& s = S();
    // A task that began waiting in round 5 is resumed when the count reaches 6. If it then waits
    // for the end of the frame again it records 6, and 6 < 6 fails, which holds it until the next
    // frame.
    const long long round = ++s.endOfFrameRound;
    ++s.walking;
    const std::size_t count = s.tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task* task = s.tasks[i].get();
        // A task whose owner is gone is only passed over here; StepFrame ends it.
        if (task->state->finished || OwnerGone(*task))
            continue;
        if (task->owner != nullptr && task->owner->IsDestroying())
            continue;
        const Wait* wait = task->CurrentWait();
        if (wait != nullptr && wait->kind() == Wait::Kind::EndOfFrame && task->waitRound < round)
            Advance(*task);
    }
    --s.walking;
    Compact();
}

void TaskScheduler::Cancel(const TaskHandle& handle)
{
    const auto state = handle.m_State.lock();
    if (!state || state->finished || state->cancelled)
        return;
    state->cancelled = true;
    if (state->running)
        return; // Advance ends it once the current step returns
    // Between steps no Advance is there to end it, so it is marked here; outside a walk Compact
    // destroys its frames before Cancel returns.
    state->finished = true;
    Compact();
}

void TaskScheduler::CancelAll(const Component* owner)
{
    // Null would match every task without an owner.
    if (owner == nullptr)
        return;
    for (auto& task : S().tasks) {
        if (task->owner != owner || task->state->finished)
            continue;
        task->state->cancelled = true;
        // A running one ends when its current step returns.
        if (!task->state->running)
            task->state->finished = true;
    }
    Compact();
}

void TaskScheduler::End(Task& task)
{
    task.state->finished = true;
    Compact();
}

void TaskScheduler::Compact()
{
    State& s = S();
    if (s.walking != 0)
        return;
    // Frames are freed only outside walks: a coroutine may be running further up the stack.
    auto& tasks = s.tasks;
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [](const auto& t) { return t->state->finished; }),
                tasks.end());
}

void TaskScheduler::Reset()
{
    State& s = S();
    for (auto& task : s.tasks)
        task->state->cancelled = task->state->finished = true;
    s.tasks.clear();
    s.walking = 0;
    s.endOfFrameRound = 0;
}

int TaskScheduler::runningCount()
{
    // Counted by flag, as finished tasks remain in the list during a walk.
    int count = 0;
    for (const auto& task : S().tasks)
        count += task->state->finished ? 0 : 1;
    return count;
}

} // namespace pairwell::platform
