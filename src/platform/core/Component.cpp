/*
 * Links a component to its object, the runner and the task scheduler. Changes of the enabled flag
 * go to the runner, and tasks start with the component as owner, so they can be cancelled
 * together.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tasks/TaskScheduler.h"

namespace pairwell::platform {

Component::~Component()
{
    // The scheduler and the runner know the component by its address, so both let go of it before
    // the memory does.
    TaskScheduler::CancelAll(this);
    ComponentRunner::Forget(*this);
}

Transform* Component::transform() const
{
    return m_GameObject != nullptr ? m_GameObject->transform() : nullptr;
}

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    // A Transform only stores the flag, and a component without an object has nothing to refresh
    // yet.
    if (m_GameObject != nullptr && this != m_GameObject->transform())
        ComponentRunner::RefreshEnabled(*this);
}

bool Component::isActiveAndEnabled() const
{
    return m_Enabled && !m_Destroying && m_GameObject != nullptr && m_GameObject->activeInHierarchy();
}

bool Component::CanStartTasks() const
{
    // Only the object's activity counts, so a disabled component can still start tasks.
    if (m_GameObject != nullptr && m_GameObject->activeInHierarchy())
        return true;
    Log::Warning("StartTask: '{}' is not active, the task was not started",
                 m_GameObject != nullptr ? m_GameObject->name() : std::string("(no object)"));
    return false;
}

TaskHandle Component::StartTask(Routine routine)
{
    if (!CanStartTasks())
        return {};
    return TaskScheduler::Start(this, std::move(routine));
}

TaskHandle Component::StartTask(std::function<Routine()> body)
{
    // A refused callable is never invoked, so none of its body runs.
    if (!CanStartTasks())
        return {};
    return TaskScheduler::Start(this, std::move(body));
}

void Component::StopTask(const TaskHandle& handle)
{
    TaskScheduler::Cancel(handle);
}

void Component::StopAllTasks()
{
    TaskScheduler::CancelAll(this);
}

} // namespace pairwell::platform
