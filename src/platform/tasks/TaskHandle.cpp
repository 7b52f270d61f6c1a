/*
 * Treats a task as stopped once its weakly held state is gone, finished or cancelled;
 * TaskScheduler does the cancelling.
 */
#include "platform/tasks/TaskHandle.h"

#include "platform/tasks/TaskScheduler.h"

namespace pairwell::platform {

bool TaskHandle::IsRunning() const
{
    const auto state = m_State.lock();
    return state && !state->finished && !state->cancelled;
}

void TaskHandle::Cancel() const
{
    TaskScheduler::Cancel(*this);
}

} // namespace pairwell::platform
