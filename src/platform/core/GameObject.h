#pragma once

#include "platform/core/Component.h"
#include "platform/core/LifeToken.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace pairwell::platform {

class Scene;

// A scene object: a name, a tag, an active flag, a Transform, components and children. It owns
// its components and children; a root object is owned by its scene. A template object (made
// with CreateTemplate) belongs to no scene, runs no life step and is only there to be copied.
//
// Changes during a frame are safe: objects and components created or destroyed from any life
// step take effect as the Component comment describes; destruction always waits for the
// Destroy phase at the end of the frame.
class GameObject {
public:
    // A new object under parent, or a root object of the active scene when parent is null.
    // The parent must be live (or a template, making the new one part of that template).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // The same with a Transform subclass as its transform.
    template <typename TTransform>
    static GameObject* Create(std::string name, GameObject* parent = nullptr)
    {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return CreateWith(std::move(name), parent, std::make_unique<TTransform>());
    }
    // A root object outside every scene, owned by the caller.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name = "GameObject");
    template <typename TTransform>
    static std::unique_ptr<GameObject> CreateTemplate(std::string name)
    {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return std::unique_ptr<GameObject>(new GameObject(std::move(name), std::make_unique<TTransform>()));
    }

    // A copy of original with all its components and children. With a parent, it is placed
    // under it (keeping the original's local values); otherwise it is a root of the active
    // scene. Life steps of the copy run after the whole tree is copied and its references mapped.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Vector3 position, GameObject* parent = nullptr);

    // Take effect in the Destroy phase at the end of the frame. A Transform cannot be destroyed
    // on its own (logged). Null is ignored.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // At once, for teardown between frames only (scene changes, tests).
    static void DestroyImmediate(GameObject* object);
    // Keeps the object's root (and so the object) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // The first live object with that name or tag, over every loaded scene; null when none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    // Runs OnEnable / OnDisable over the subtree as its active state changes; deactivation
    // also stops the subtree's tasks.
    void SetActive(bool active);

    Transform* transform() const { return m_Transform; }
    GameObject* parent() const { return m_Parent; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_Children.size()); }
    GameObject* GetChild(int index) const;
    // A direct child with that name, or a path "a/b/c" below this object.
    GameObject* FindChild(std::string_view path) const;

    Scene* scene() const { return m_Scene; }
    bool IsTemplate() const { return m_Scene == nullptr; }
    bool IsDestroying() const { return m_Destroying; }
    LifeWatch Watch() const { return m_Life.Watch(); }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // First component of type T (or derived); components being destroyed are skipped.
    // Answers are remembered per type until the object's components change, so the per-frame
    // walks of the UI tree pay for a type test once, not on every lookup.
    template <typename T>
    T* GetComponent() const
    {
        using Plain = std::remove_cv_t<T>;
        return Remembered<Plain>(TypeKey<Plain>(), [this] { return FindComponent<Plain>(); });
    }
    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        if (GetComponent<T>() == nullptr)
            return found;
        for (const auto& c : m_Components)
            if (auto* t = Usable<T>(c.get()))
                found.push_back(t);
        return found;
    }
    // Depth first from this object; inactive objects only with includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !m_ActiveInHierarchy && !IsTemplate())
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (const auto& child : m_Children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o != nullptr; o = o->m_Parent)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    int componentCount() const { return static_cast<int>(m_Components.size()); }
    // The transform as a T (a Transform subclass), or null. Unlike GetComponent, it answers
    // while the object is being destroyed too, as a plain cast of transform() would.
    template <typename T>
    T* TransformAs() const
    {
        static_assert(std::is_base_of_v<Transform, T>);
        // An object keeps its transform for life, so one remembered answer never goes stale.
        const void* key = TypeKey<T>();
        if (m_TransformAsKey != key) {
            m_TransformAsKey = key;
            m_TransformAs = dynamic_cast<T*>(m_Transform);
        }
        return static_cast<T*>(m_TransformAs);
    }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class ComponentRunner;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* CreateWith(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);

    // One address per type, the same in every translation unit.
    template <typename T>
    static const void* TypeKey()
    {
        static const char key = 0;
        return &key;
    }
    template <typename T>
    T* FindComponent() const
    {
        for (const auto& c : m_Components)
            if (auto* t = Usable<T>(c.get()))
                return t;
        return nullptr;
    }
    template <typename T, typename Find>
    T* Remembered(const void* key, Find find) const
    {
        for (const auto& [known, answer] : m_Lookups)
            if (known == key)
                return static_cast<T*>(answer);
        T* found = find();
        m_Lookups.emplace_back(key, found);
        return found;
    }
    // Called whenever the list of components or their destroying flags change.
    void ForgetLookups() const { m_Lookups.clear(); }

    template <typename T>
    static T* Usable(Component* c)
    {
        if (c->IsDestroying())
            return nullptr;
        return dynamic_cast<T*>(c);
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !m_ActiveInHierarchy && !IsTemplate())
            return;
        for (auto* t : GetComponents<T>())
            found.push_back(t);
        for (const auto& child : m_Children)
            child->CollectInChildren(found, includeInactive);
    }

    // Teardown of one component (Destroy phase): OnDisable, OnDestroy, then it is freed.
    static void DestroyComponentNow(Component& component);
    void Attach(std::unique_ptr<Component> component);
    void AddChild(std::unique_ptr<GameObject> child, int index = -1);
    std::unique_ptr<GameObject> TakeChild(GameObject* child);
    void MoveTo(GameObject* parent, int index = -1);
    void SetScene(Scene* scene);
    void RefreshActive();
    void MarkDestroying();
    void DisableTree();
    void DestroyTree();
    std::unique_ptr<GameObject> CopyTree(CloneMap& map) const;
    void NotifyCloned(const CloneMap& map);

    std::string m_Name;
    std::string m_Tag = "Untagged";
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroying = false;
    Scene* m_Scene = nullptr;
    GameObject* m_Parent = nullptr;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components; // [0] is the transform
    std::vector<std::unique_ptr<GameObject>> m_Children;
    mutable std::vector<std::pair<const void*, void*>> m_Lookups; // type key -> GetComponent's answer
    mutable const void* m_TransformAsKey = nullptr;
    mutable void* m_TransformAs = nullptr;
    LifeToken m_Life;
};

} // namespace pairwell::platform
