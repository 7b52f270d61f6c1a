#pragma once

#include "shell/SingletonBase.h"

#include <memory>
#include <vector>

namespace pairwell {

// A plain manager created on first use. Init runs OnInit once. Destroy forgets the instance;
// the next Instance() builds a fresh one.
template <typename T>
class Singleton : public SingletonBase {
public:
    static T& Instance()
    {
        if (!m_Instance) {
            m_Instance = std::make_unique<T>();
            // Stored before Init, so an OnInit that reaches Instance() gets this same object.
            m_Instance->Init();
        }
        return *m_Instance;
    }

    static bool CheckInstance() { return m_Instance != nullptr; }

    void Destroy() override
    {
        // Callers may still hold the old object (Destroy is often called on itself), so it is
        // kept alive rather than deleted under them.
        if (m_Instance.get() == this)
            s_Retired.push_back(std::move(m_Instance));
    }

protected:
    static inline std::unique_ptr<T> m_Instance;

private:
    static inline std::vector<std::unique_ptr<T>> s_Retired;
};

} // namespace pairwell
