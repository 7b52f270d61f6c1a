#pragma once

#include "shell/CallbackKey.h"
#include "shell/EventInfo.h"

#include <functional>

namespace pairwell {

// A callback bound to a target object and one of its handlers. Two callbacks built for the same
// target and handler compare equal, which is what removal relies on.
class EventDelegateCallback {
public:
    EventDelegateCallback() = default;

    template <typename T>
    EventDelegateCallback(T* target, void (T::*handler)(const EventInfo&))
        : m_Key(CallbackKey::ForMember(target, handler))
    {
        if (target != nullptr && handler != nullptr)
            m_Invoke = [target, handler](const EventInfo& info) { (target->*handler)(info); };
    }

    // A free function or lambda identified by a caller-chosen target and key.
    EventDelegateCallback(const void* target, const void* key, std::function<void(const EventInfo&)> invoke)
        : m_Key(CallbackKey::ForKey(target, key)), m_Invoke(std::move(invoke))
    {
    }

    explicit operator bool() const { return static_cast<bool>(m_Invoke); }
    void operator()(const EventInfo& info) const { m_Invoke(info); }

    bool operator==(const EventDelegateCallback& other) const { return m_Key == other.m_Key; }

private:
    CallbackKey m_Key;
    std::function<void(const EventInfo&)> m_Invoke;
};

} // namespace pairwell
