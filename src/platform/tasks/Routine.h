#pragma once

#include "platform/tasks/Wait.h"

#include <coroutine>
#include <optional>
#include <utility>

namespace pairwell::platform {

// The body of a timed task: a coroutine that awaits Wait instructions or other Routines.
//
//   Routine Blink(Image* image) {
//       for (int i = 0; i < 3; ++i) {
//           image->SetEnabled(!image->enabled());
//           co_await Wait::Seconds(0.2f);
//       }
//   }
//   component->StartTask(Blink(image));
//
// `co_await Other()` runs Other to its end within the same task, then goes on. A Routine does
// nothing until a component starts it. Parameters are copied into the coroutine, so pass by
// value; a member coroutine may use `this` freely since the task stops with its component. A
// lambda coroutine must not capture (its captures die with the lambda): use the
// StartTask(std::function<Routine()>) form, which keeps the lambda alive.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::optional<Wait> wait; // set while suspended on a Wait
        Handle child;             // set while suspended on a nested Routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        auto await_transform(Wait wait)
        {
            struct Awaiter {
                promise_type& promise;
                Wait wait;
                bool await_ready() const { return wait.IsReady(); }
                void await_suspend(std::coroutine_handle<>) { promise.wait = std::move(wait); }
                void await_resume() { promise.wait.reset(); }
            };
            return Awaiter{*this, std::move(wait)};
        }
        auto await_transform(Routine routine)
        {
            struct Awaiter {
                promise_type& promise;
                Handle child;
                bool await_ready() const { return !child; }
                void await_suspend(std::coroutine_handle<>) { promise.child = child; }
                void await_resume() {}
            };
            return Awaiter{*this, routine.Release()};
        }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            if (m_Handle)
                m_Handle.destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine()
    {
        if (m_Handle)
            m_Handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    // Hands the coroutine to its new owner (the scheduler or a parent routine).
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Handle m_Handle;
};

} // namespace pairwell::platform
