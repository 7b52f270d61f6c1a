#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/WeakRef.h"

namespace pairwell {

// A component that keeps itself as its class's one Instance and survives scene loads:
//
//   class GameManager : public PersistentInstance<GameManager> { ... };
//   GameManager::Instance()->...
//
// Each new one takes the place when created, with no duplicate check; Instance() reads null
// once the stored one is destroyed. A subclass with its own Awake calls this Awake first.
template <typename T>
class PersistentInstance : public platform::ComponentBase<T> {
public:
    static T* Instance() { return s_Instance.Get(); }

protected:
    void Awake() override
    {
        s_Instance = static_cast<T*>(this);
        platform::GameObject::DontDestroyOnLoad(this->gameObject());
    }

private:
    static inline platform::WeakRef<T> s_Instance;
};

} // namespace pairwell
