/*
 * Builds the waits that carry a condition or an operation, and IsReady tells whether such a wait
 * is already over; frame and timed waits are not ready by this test.
 */
#include "platform/tasks/Wait.h"

namespace pairwell::platform {

Wait Wait::Until(std::function<bool()> condition)
{
    Wait wait(Kind::Until);
    wait.m_Condition = std::move(condition);
    return wait;
}

Wait Wait::While(std::function<bool()> condition)
{
    // Wrapping an empty function would throw when called; an empty Until counts as ready instead.
    if (!condition)
        return Until(nullptr);
    return Until([condition = std::move(condition)] { return !condition(); });
}

Wait Wait::For(std::shared_ptr<AsyncOperation> operation)
{
    Wait wait(Kind::Operation);
    wait.m_Operation = std::move(operation);
    return wait;
}

bool Wait::IsReady() const
{
    switch (m_Kind) {
    case Kind::Until: return !m_Condition || m_Condition();
    case Kind::Operation: return !m_Operation || m_Operation->isDone();
    default: return false;
    }
}

} // namespace pairwell::platform
