#pragma once

#include "shell/EventInfo.h"

#include <cstring>
#include <functional>
#include <typeindex>

namespace pairwell {

// A callback bound to a target object and one of its handlers. Two callbacks built for the same
// target and handler compare equal, which is what removal relies on.
class EventDelegateCallback {
public:
    EventDelegateCallback() = default;

    template <typename T>
    EventDelegateCallback(T* target, void (T::*handler)(const EventInfo&))
        : m_Target(target), m_HandlerType(typeid(handler))
    {
        static_assert(sizeof(handler) <= sizeof(m_HandlerKey));
        std::memcpy(m_HandlerKey, &handler, sizeof(handler));
        if (target != nullptr && handler != nullptr)
            m_Invoke = [target, handler](const EventInfo& info) { (target->*handler)(info); };
    }

    // A free function or lambda identified by a caller-chosen target and key.
    EventDelegateCallback(const void* target, const void* key, std::function<void(const EventInfo&)> invoke)
        : m_Target(target), m_HandlerType(typeid(void)), m_Invoke(std::move(invoke))
    {
        std::memcpy(m_HandlerKey, &key, sizeof(key));
    }

    explicit operator bool() const { return static_cast<bool>(m_Invoke); }
    void operator()(const EventInfo& info) const { m_Invoke(info); }

    bool operator==(const EventDelegateCallback& other) const
    {
        return m_Target == other.m_Target && m_HandlerType == other.m_HandlerType &&
               std::memcmp(m_HandlerKey, other.m_HandlerKey, sizeof(m_HandlerKey)) == 0;
    }

private:
    const void* m_Target = nullptr;
    std::type_index m_HandlerType = typeid(void);
    unsigned char m_HandlerKey[2 * sizeof(void*)] = {};
    std::function<void(const EventInfo&)> m_Invoke;
};

} // namespace pairwell
