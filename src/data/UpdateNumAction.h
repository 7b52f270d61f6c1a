#pragma once

#include "shell/CallbackKey.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace pairwell {

// A listener without arguments, known by its target and handler so that it can be taken off
// again: the same handler of the same target, or the same lambda of the same owner.
struct UpdateNumAction {
    template <typename T>
    UpdateNumAction(T* target, void (T::*handler)())
        : m_Key(CallbackKey::ForMember(target, handler))
    {
        if (target != nullptr && handler != nullptr)
            m_Action = [target, handler] { (target->*handler)(); };
    }

    template <typename Callable>
        requires std::is_invocable_r_v<void, Callable&>
    UpdateNumAction(const void* owner, Callable action)
        : m_Key(CallbackKey::ForCallable(owner, action)), m_Action(std::move(action))
    {
    }

    CallbackKey m_Key;
    std::function<void()> m_Action;

    bool operator==(const UpdateNumAction& other) const { return m_Key == other.m_Key; }
};

} // namespace pairwell
