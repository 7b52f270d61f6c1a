#include "platform/tasks/Routine.h"

#include "platform/core/Log.h"

namespace pairwell::platform {

void Routine::promise_type::unhandled_exception()
{
    // The task ends here; the exception stops at the task boundary.
    Log::Error("Task ended by an exception");
}

} // namespace pairwell::platform
