#pragma once

#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>

namespace pairwell {

// Who a callback belongs to and which of its handlers it runs. Callbacks are rebuilt at every
// registration and removal site, so they are compared by this key, never by their own identity.
class CallbackKey {
public:
    CallbackKey() = default;

    // A handler operation of the target.
    template <typename Handler>
        requires std::is_member_function_pointer_v<Handler>
    static CallbackKey ForMember(const void* target, Handler handler)
    {
        static_assert(sizeof(Handler) <= HandlerSize);
        return CallbackKey(target, typeid(Handler), &handler, sizeof(handler));
    }

    // A caller-chosen key stands for the handler.
    static CallbackKey ForKey(const void* target, const void* key)
    {
        return CallbackKey(target, typeid(void), &key, sizeof(key));
    }

    // A lambda is its own handler: each lambda expression has a type of its own. A function
    // pointer is told apart by its value, a std::function by the callable inside it.
    template <typename Callable>
    static CallbackKey ForCallable(const void* target, const Callable& callable)
    {
        if constexpr (std::is_pointer_v<Callable>)
            return CallbackKey(target, typeid(Callable), &callable, sizeof(callable));
        else if constexpr (requires { callable.target_type(); })
            return CallbackKey(target, callable.target_type(), nullptr, 0);
        else
            return CallbackKey(target, typeid(Callable), nullptr, 0);
    }

    const void* Target() const { return m_Target; }

    bool operator==(const CallbackKey& other) const
    {
        return m_Target == other.m_Target && m_HandlerType == other.m_HandlerType &&
               std::memcmp(m_HandlerBytes, other.m_HandlerBytes, sizeof(m_HandlerBytes)) == 0;
    }

private:
    static constexpr std::size_t HandlerSize = 2 * sizeof(void*);

    CallbackKey(const void* target, std::type_index handlerType, const void* bytes, std::size_t size)
        : m_Target(target), m_HandlerType(handlerType)
    {
        if (size > 0)
            std::memcpy(m_HandlerBytes, bytes, size);
    }

    const void* m_Target = nullptr;
    std::type_index m_HandlerType = typeid(void);
    unsigned char m_HandlerBytes[HandlerSize] = {};
};

} // namespace pairwell
