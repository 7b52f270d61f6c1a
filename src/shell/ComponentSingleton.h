#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeName.h"
#include "platform/core/WeakRef.h"
#include "shell/SingletonBase.h"

namespace pairwell {

// A manager that is a component on a scene object surviving scene loads.
//
//   class AudioManager : public ComponentSingleton<AudioManager> { ... };
//
// Instance() makes an object named after the class (T::ClassName if declared, else the class
// name) with a T on it when there is none or it was destroyed, then runs Init(). The
// when-created step keeps the first instance and marks its object to survive loads; a second
// instance (say, one placed in a scene) destroys its own object. A subclass with its own Awake
// calls this Awake first. Init() runs OnInit() once.
template <typename T>
class ComponentSingleton : public platform::ComponentBase<T>, public SingletonBase {
public:
    static T& Instance()
    {
        if (!CheckInstance()) {
            platform::GameObject* object = platform::GameObject::Create(platform::TypeName<T>());
            T* created = object->AddComponent<T>();
            m_Instance = created;
            created->Init();
        }
        return *m_Instance.Get();
    }

    // True while an instance exists; never creates one.
    static bool CheckInstance()
    {
        const T* instance = m_Instance.Get();
        return instance != nullptr && !instance->IsDestroying();
    }

    // Forgets the instance (when it is this one) and destroys this component's object.
    void Destroy() override
    {
        if (m_Instance.Get() == this)
            m_Instance.Reset();
        platform::GameObject::Destroy(this->gameObject());
    }

protected:
    void Awake() override
    {
        if (!CheckInstance()) {
            m_Instance = static_cast<T*>(this);
            platform::GameObject::DontDestroyOnLoad(this->gameObject());
        } else if (m_Instance.Get() != this) {
            platform::GameObject::Destroy(this->gameObject());
        }
    }

    static inline platform::WeakRef<T> m_Instance;
};

} // namespace pairwell
