/*
 * Holds callbacks until the operation completes, then runs them once.
 */
#include "platform/core/AsyncOperation.h"

#include <algorithm>
#include <utility>

namespace pairwell::platform {

void AsyncOperation::OnCompleted(Callback callback)
{
    if (!callback)
        return;
    if (m_IsDone) {
        callback(*this);
        return;
    }
    m_Callbacks.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float progress)
{
    m_Progress = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Complete()
{
    if (m_IsDone)
        return;
    m_IsDone = true;
    m_Progress = 1.0f;
    // The list is moved out and m_IsDone is already set, so a callback that adds another has it
    // run at once and does not disturb this loop.
    for (auto& callback : std::exchange(m_Callbacks, {}))
        callback(*this);
}

} // namespace pairwell::platform
