/*
 * Builds, copies, moves, activates and tears down trees of scene objects. Create and Instantiate
 * first hand the new tree to a parent or the active scene, and only then does RefreshActive walk
 * it from the top, waking and enabling components. Destroy marks a subtree and queues it with
 * ComponentRunner, while DestroyImmediate runs the disable, destroy and free steps itself.
 * Callbacks may change the tree in the middle of a walk, so the activation and teardown walks go
 * over snapshots with life watches. GetComponent answers are cached per object, so code that
 * changes components or their destroying flags has to clear them.
 */
#include "platform/core/GameObject.h"

#include "platform/core/CloneMap.h"
#include "platform/core/ComponentRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <functional>

namespace pairwell::platform {

namespace {

// Raw pointers with watches, so a walk survives callbacks that destroy or move things.
template <typename T>
std::vector<std::pair<T*, LifeWatch>> Snapshot(const std::vector<std::unique_ptr<T>>& items)
{
    // The pointer may dangle by the time the walk reaches it, so test the watch before each
    // dereference.
    std::vector<std::pair<T*, LifeWatch>> out;
    out.reserve(items.size());
    for (const auto& item : items)
        out.emplace_back(item.get(), item->Watch());
    return out;
}

GameObject* FindIn(GameObject& object, const std::function<bool(const GameObject&)>& match)
{
    // Cuts off the whole branch, as nothing below an inactive or destroyed object counts as live.
    // Otherwise a parent is tried before its children.
    if (!object.activeInHierarchy() || object.IsDestroying())
        return nullptr;
    if (match(object))
        return &object;
    for (int i = 0; i < object.childCount(); ++i)
        if (GameObject* found = FindIn(*object.GetChild(i), match))
            return found;
    return nullptr;
}

GameObject* FindFirst(Scene& scene, const std::function<bool(const GameObject&)>& match)
{
    for (GameObject* root : scene.GetRootGameObjects())
        if (GameObject* found = FindIn(*root, match))
            return found;
    return nullptr;
}

void CollectIn(GameObject& object, std::string_view tag, std::vector<GameObject*>& out)
{
    if (!object.activeInHierarchy() || object.IsDestroying())
        return;
    // The walk goes on below a match, so nested objects with the same tag are both reported, the
    // outer one first.
    if (object.CompareTag(tag))
        out.push_back(&object);
    for (int i = 0; i < object.childCount(); ++i)
        CollectIn(*object.GetChild(i), tag, out);
}

} // namespace

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : m_Name(std::move(name)), m_Transform(transform.get())
{
    // The transform becomes component 0. CopyTree relies on that when it starts its component loop
    // at 1.
    m_Transform->m_GameObject = this;
    m_Components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    return CreateWith(std::move(name), parent, std::make_unique<Transform>());
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name)
{
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), std::make_unique<Transform>()));
}

GameObject* GameObject::CreateWith(std::string name, GameObject* parent, std::unique_ptr<Transform> transform)
{
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::move(transform)));
    GameObject* raw = object.get();
    if (parent != nullptr)
        parent->AddChild(std::move(object));
    else
        SceneManager::GetActiveScene().AddRoot(std::move(object));
    // Has to follow the attachment, since it reads the scene and the parent's active flag. Under a
    // template the scene is null, so the object stays inactive and components added later are not
    // awoken.
    raw->RefreshActive();
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent)
{
    CloneMap map;
    std::unique_ptr<GameObject> copy = original.CopyTree(map);
    GameObject* raw = copy.get();
    // Runs once the map holds the whole tree, so a component can exchange a reference to any
    // copied object, even a later sibling, for its counterpart.
    raw->NotifyCloned(map);
    if (parent != nullptr) {
        parent->AddChild(std::move(copy));
    } else {
        SceneManager::GetActiveScene().AddRoot(std::move(copy));
        // A root copy stands where the original stands in the world.
        raw->m_Transform->SetPosition(original.m_Transform->position());
        raw->m_Transform->SetRotation(original.m_Transform->rotation());
    }
    raw->RefreshActive();
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, Vector3 position, GameObject* parent)
{
    GameObject* copy = Instantiate(original, parent);
    // The copy has already been activated here, so Awake and OnEnable run with the position the
    // other overload gave it.
    copy->transform()->SetPosition(position);
    return copy;
}

std::unique_ptr<GameObject> GameObject::CopyTree(CloneMap& map) const
{
    std::unique_ptr<Component> transformCopy = m_Transform->Clone();
    // Clone returns the base type, so ownership is moved by hand. The cast is unchecked: the clone
    // of a transform must itself be a Transform.
    std::unique_ptr<Transform> transform(static_cast<Transform*>(transformCopy.release()));
    std::unique_ptr<GameObject> copy(new GameObject(m_Name, std::move(transform)));
    copy->m_Tag = m_Tag;
    copy->m_ActiveSelf = m_ActiveSelf;
    map.Add(this, copy.get());
    // The casts make the key a Component pointer, the same type under which the loop below enters
    // the other components.
    map.Add(static_cast<const Component*>(m_Transform), static_cast<Component*>(copy->m_Transform));
    for (std::size_t i = 1; i < m_Components.size(); ++i) {
        const Component& original = *m_Components[i];
        if (original.IsDestroying())
            continue;
        std::unique_ptr<Component> component = original.Clone();
        // The rest of the copy is still made, but the map gets no entry for the component left
        // out.
        if (!component) {
            Log::Error("Instantiate: a component of '{}' cannot be copied and was left out", m_Name);
            continue;
        }
        component->m_GameObject = copy.get();
        map.Add(&original, component.get());
        copy->m_Components.push_back(std::move(component));
        copy->ForgetLookups();
    }
    for (const auto& child : m_Children) {
        if (child->m_Destroying)
            continue;
        std::unique_ptr<GameObject> childCopy = child->CopyTree(map);
        // Linked by hand and not through AddChild, so no OnTransformChildrenChanged runs on a
        // half-built copy. Scene pointers stay null until the finished tree is attached.
        childCopy->m_Parent = copy.get();
        copy->m_Children.push_back(std::move(childCopy));
    }
    return copy;
}

void GameObject::NotifyCloned(const CloneMap& map)
{
    for (const auto& component : m_Components)
        component->OnCloned(map);
    for (const auto& child : m_Children)
        child->NotifyCloned(map);
}

void GameObject::Destroy(GameObject* object)
{
    if (object == nullptr || object->m_Destroying)
        return;
    // Only the root of a template is refused, because a unique_ptr outside the tree owns it. An
    // object further down in a template may be destroyed.
    if (object->IsTemplate() && object->m_Parent == nullptr) {
        Log::Error("Destroy: '{}' is a template owned by its creator and cannot be destroyed", object->m_Name);
        return;
    }
    // Marking happens now, although freeing comes later: from here on searches pass over the
    // subtree, and a second Destroy on anything in it returns early.
    object->MarkDestroying();
    ComponentRunner::QueueDestroy(*object);
}

void GameObject::Destroy(Component* component)
{
    if (component == nullptr || component->m_Destroying)
        return;
    if (component->m_GameObject != nullptr && component == component->m_GameObject->m_Transform) {
        Log::Error("Destroy: the Transform of '{}' cannot be destroyed on its own; destroy the object",
                   component->m_GameObject->m_Name);
        return;
    }
    // GetComponent passes over a marked component only when it searches afresh, so the cached
    // answers must go as well.
    component->m_Destroying = true;
    if (component->m_GameObject != nullptr)
        component->m_GameObject->ForgetLookups();
    ComponentRunner::QueueDestroy(*component);
}

void GameObject::DestroyComponentNow(Component& component)
{
    // Read up front, because erasing the list entry below frees the component while the owner's
    // lookups still have to be cleared.
    GameObject* owner = component.m_GameObject;
    // Comes first so that OnDisable precedes OnDestroy. A component that was never awoken gets no
    // OnDestroy.
    ComponentRunner::RefreshEnabled(component);
    if (component.m_Awoken)
        component.OnDestroy();
    TaskScheduler::CancelAll(&component);
    if (owner == nullptr)
        return;
    auto& list = owner->m_Components;
    // Looked up only after the callbacks, which may have added or removed components and shifted
    // the positions.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end())
        list.erase(it);
    owner->ForgetLookups();
}

void GameObject::DestroyImmediate(GameObject* object)
{
    if (object == nullptr)
        return;
    if (object->IsTemplate() && object->m_Parent == nullptr) {
        Log::Error("DestroyImmediate: '{}' is a template owned by its creator", object->m_Name);
        return;
    }
    // Callbacks in the two passes below may end this same object, so the watch is tested before
    // each further use of the pointer.
    const LifeWatch watch = object->Watch();
    object->MarkDestroying();
    // Disabling is a pass of its own, so the whole subtree is disabled before the first OnDestroy
    // runs.
    object->DisableTree();
    if (watch.Alive())
        object->DestroyTree();
    if (!watch.Alive())
        return;
    // Taking the object out of its parent or scene yields its ownership; the whole subtree is
    // freed when this local goes out of scope.
    std::unique_ptr<GameObject> owned =
        object->m_Parent != nullptr ? object->m_Parent->TakeChild(object) : object->m_Scene->TakeRoot(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    if (object == nullptr)
        return;
    // A scene owns only root objects, so an object can change scene only together with the whole
    // tree it belongs to.
    GameObject* root = object;
    while (root->m_Parent != nullptr)
        root = root->m_Parent;
    if (root->IsTemplate()) {
        Log::Warning("DontDestroyOnLoad: '{}' is a template, not a scene object", root->m_Name);
        return;
    }
    Scene& persistent = SceneManager::dontDestroyOnLoadScene();
    if (root->m_Scene == &persistent)
        return;
    persistent.AddRoot(root->m_Scene->TakeRoot(root));
}

GameObject* GameObject::Find(std::string_view name)
{
    for (Scene* scene : SceneManager::loadedScenes())
        if (GameObject* found = FindFirst(*scene, [name](const GameObject& o) { return o.m_Name == name; }))
            return found;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    for (Scene* scene : SceneManager::loadedScenes())
        if (GameObject* found = FindFirst(*scene, [tag](const GameObject& o) { return o.m_Tag == tag; }))
            return found;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            CollectIn(*root, tag, found);
    return found;
}

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active)
        return;
    // This is only the object's own setting. Under an inactive parent RefreshActive finds no
    // change and runs nothing; the new value counts once the parent becomes active.
    m_ActiveSelf = active;
    RefreshActive();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    m_Transform->SetParent(parent != nullptr ? parent->m_Transform : nullptr, worldPositionStays);
}

GameObject* GameObject::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_Children[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view path) const
{
    Transform* found = m_Transform->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& raw = *component;
    raw.m_GameObject = this;
    m_Components.push_back(std::move(component));
    // A component added during destruction takes the mark too, so it is not awoken and goes down
    // with the object.
    if (m_Destroying)
        raw.m_Destroying = true;
    ForgetLookups();
    // On an inactive object, Awake is left to RefreshActive, which calls it when the object
    // becomes active.
    if (!m_ActiveInHierarchy || raw.m_Destroying)
        return;
    // Awake may destroy the component, so it is checked before it is enabled.
    const LifeWatch watch = raw.Watch();
    ComponentRunner::Awake(raw);
    if (watch.Alive())
        ComponentRunner::RefreshEnabled(raw);
}

void GameObject::AddChild(std::unique_ptr<GameObject> child, int index)
{
    child->m_Parent = this;
    // Scene and destroying mark are passed down before the callback at the end, which then finds
    // the child in line with its parent. The active state is not touched; CreateWith and
    // Instantiate refresh it afterwards.
    child->SetScene(m_Scene);
    if (m_Destroying)
        child->MarkDestroying();
    // With 3 children, an index of -1 or 4 appends, 0 puts the child first, and 3 is the end as
    // well.
    const auto at = index < 0 || index > childCount() ? m_Children.end() : m_Children.begin() + index;
    m_Children.insert(at, std::move(child));
    if (!m_Destroying)
        m_Transform->OnTransformChildrenChanged();
}

std::unique_ptr<GameObject> GameObject::TakeChild(GameObject* child)
{
    const auto it = std::find_if(m_Children.begin(), m_Children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == m_Children.end())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_Children.erase(it);
    // Only the parent link is cleared. Scene pointer and active flag keep their old values, so
    // whoever takes the child must bring them up to date.
    owned->m_Parent = nullptr;
    if (!m_Destroying)
        m_Transform->OnTransformChildrenChanged();
    return owned;
}

void GameObject::MoveTo(GameObject* parent, int index)
{
    // With a null parent the object becomes a root of the scene it was already in, not of the
    // active scene.
    Scene* scene = m_Scene;
    std::unique_ptr<GameObject> self = m_Parent != nullptr ? m_Parent->TakeChild(this) : scene->TakeRoot(this);
    if (parent != nullptr)
        parent->AddChild(std::move(self), index);
    else
        scene->AddRoot(std::move(self), index);
}

void GameObject::SetScene(Scene* scene)
{
    m_Scene = scene;
    for (const auto& child : m_Children)
        child->SetScene(scene);
}

void GameObject::RefreshActive()
{
    // Activity needs a scene, the object's own flag and an active parent. With an active parent
    // but m_ActiveSelf off the result is false, and the children then read that false in turn.
    const bool now = m_Scene != nullptr && m_ActiveSelf && (m_Parent == nullptr || m_Parent->m_ActiveInHierarchy);
    // Children depend on this object's state alone, so when it is unchanged the walk can end here.
    if (now == m_ActiveInHierarchy)
        return;
    m_ActiveInHierarchy = now;
    const auto components = Snapshot(m_Components);
    for (const auto& [component, watch] : components) {
        if (!watch.Alive() || component == m_Transform)
            continue;
        if (!now)
            TaskScheduler::CancelAll(component);
        // Tests the member and not now, because an earlier callback in this loop may have switched
        // the object off again.
        if (m_ActiveInHierarchy && !component->m_Destroying)
            ComponentRunner::Awake(*component);
        if (watch.Alive())
            ComponentRunner::RefreshEnabled(*component);
    }
    // A callback may have given a child another parent, in which case its state no longer follows
    // from this object.
    for (const auto& [child, watch] : Snapshot(m_Children))
        if (watch.Alive() && child->m_Parent == this)
            child->RefreshActive();
}

void GameObject::MarkDestroying()
{
    // No callbacks run here, so plain loops are enough. The transform is marked too, and
    // GetComponent stops returning it.
    m_Destroying = true;
    for (const auto& component : m_Components)
        component->m_Destroying = true;
    ForgetLookups();
    for (const auto& child : m_Children)
        child->MarkDestroying();
}

void GameObject::DisableTree()
{
    // Active flags do not change here; the destroying mark is what RefreshEnabled has to go by, so
    // MarkDestroying must run first.
    for (const auto& [component, watch] : Snapshot(m_Components))
        if (watch.Alive() && component != m_Transform)
            ComponentRunner::RefreshEnabled(*component);
    for (const auto& [child, watch] : Snapshot(m_Children))
        if (watch.Alive())
            child->DisableTree();
}

void GameObject::DestroyTree()
{
    // Frees nothing: the tree stays linked while OnDestroy runs, so callbacks can still reach
    // parents and children. A parent's components come before those of its children.
    for (const auto& [component, watch] : Snapshot(m_Components)) {
        if (!watch.Alive() || component == m_Transform)
            continue;
        TaskScheduler::CancelAll(component);
        if (component->m_Awoken)
            component->OnDestroy();
    }
    for (const auto& [child, watch] : Snapshot(m_Children))
        if (watch.Alive())
            child->DestroyTree();
}

} // namespace pairwell::platform
