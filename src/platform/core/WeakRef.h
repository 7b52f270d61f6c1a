#pragma once

#include "platform/core/LifeToken.h"

namespace pairwell::platform {

// A handle to a GameObject or Component that reads as absent once it has been destroyed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : m_Target(target) // NOLINT: implicit on purpose, like a pointer
    {
        if (target != nullptr)
            m_Watch = target->Watch();
    }

    T* Get() const { return m_Watch.Alive() ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = WeakRef(); }

    // Compares targets, so a handle to a destroyed object equals null.
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const WeakRef& a, const T* b) { return a.Get() == b; }

private:
    T* m_Target = nullptr;
    LifeWatch m_Watch;
};

} // namespace pairwell::platform
