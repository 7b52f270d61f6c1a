#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace pairwell::platform {

// A list of listeners. Listeners added or removed while it is being invoked take effect from
// the next invocation.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // An id to remove the listener by.
    int AddListener(Listener listener)
    {
        m_Listeners.push_back({++m_NextId, std::move(listener)});
        return m_NextId;
    }
    void RemoveListener(int id)
    {
        std::erase_if(m_Listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_Listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_Listeners.size()); }

    void Invoke(Args... args) const
    {
        const auto snapshot = m_Listeners;
        for (const Entry& e : snapshot) {
            const bool present = std::any_of(m_Listeners.begin(), m_Listeners.end(),
                                             [&](const Entry& x) { return x.id == e.id; });
            if (present && e.fn)
                e.fn(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> m_Listeners;
    int m_NextId = 0;
};

} // namespace pairwell::platform
