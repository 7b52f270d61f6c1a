#include "platform/net/MainThreadQueue.h"

#include "platform/core/FrameHooks.h"

namespace pairwell::platform {

MainThreadQueue::MainThreadQueue()
{
    m_HookId = FrameHooks::Add(FramePhase::Tasks, [weak = std::weak_ptr<State>(m_State)] {
        if (auto state = weak.lock())
            Drain(*state);
    });
}

MainThreadQueue::~MainThreadQueue()
{
    FrameHooks::Remove(m_HookId);
}

void MainThreadQueue::Post(Work work)
{
    std::lock_guard lock(m_State->mutex);
    m_State->posted.push_back(std::move(work));
}

void MainThreadQueue::Drain()
{
    Drain(*m_State);
}

void MainThreadQueue::Drain(State& state)
{
    std::vector<Work> ready;
    {
        std::lock_guard lock(state.mutex);
        ready.swap(state.posted);
    }
    for (auto& work : ready)
        work();
}

bool MainThreadQueue::Empty() const
{
    std::lock_guard lock(m_State->mutex);
    return m_State->posted.empty();
}

} // namespace pairwell::platform
