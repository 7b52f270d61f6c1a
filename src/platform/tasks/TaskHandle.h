#pragma once

#include <memory>

namespace pairwell::platform {

struct TaskState;

// Refers to a started task; empty when the start was refused. Copies refer to the same task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : m_State(std::move(state)) {}

    // Started, not finished, not cancelled, owner not destroyed.
    bool IsRunning() const;
    // Stops the task; nothing more of it runs. A task that cancels itself runs on to its next
    // wait (or its end) and stops there.
    void Cancel() const;
    bool IsEmpty() const { return m_State.expired() && !m_Started; }

    friend bool operator==(const TaskHandle& a, const TaskHandle& b)
    {
        return !a.m_State.owner_before(b.m_State) && !b.m_State.owner_before(a.m_State);
    }

private:
    friend class TaskScheduler;
    std::weak_ptr<TaskState> m_State;
    bool m_Started = false;
};

} // namespace pairwell::platform
