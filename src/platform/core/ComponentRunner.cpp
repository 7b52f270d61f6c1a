/*
 * Keeps a process-wide list of enabled components and steps them through Start, Update,
 * LateUpdate, pause, focus and destruction. RefreshEnabled moves a component in or out of the
 * list, and m_EnabledSlot holds its index there so that Forget clears it without a search. Queued
 * starts and destroys carry a LifeWatch and are checked when their turn comes, since the target
 * may be gone by then. Compact closes the holes before the next outermost walk.
 */
#include "platform/core/ComponentRunner.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/LifeToken.h"

#include <utility>
#include <vector>

namespace pairwell::platform {

namespace {

template <typename T>
struct Watched {
    // May dangle: dereference it only after watch.Alive() says the object still exists.
    T* target;
    LifeWatch watch;
};

} // namespace

struct ComponentRunner::State {
    std::vector<Component*> enabled; // holes (null) while a walk is under way
    std::vector<Watched<Component>> pendingStart;
    std::vector<Watched<GameObject>> destroyObjects;
    std::vector<Watched<Component>> destroyComponents;
    int walking = 0;
    bool hasHoles = false;
};

ComponentRunner::State& ComponentRunner::S()
{
    static State* state = new State;
    return *state;
}

template <typename Step>
void ComponentRunner::ForEachEnabled(bool startedOnly, Step step)
{
    State& s = S();
    if (s.walking == 0 && s.hasHoles)
        Compact();
    ++s.walking;
    // Components enabled during the walk land past this count and wait for the next one. Access is
    // by index because their push_back may reallocate the vector.
    const std::size_t count = s.enabled.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = s.enabled[i];
        if (c != nullptr && !c->m_Destroying && (c->m_Started || !startedOnly))
            step(*c);
    }
    --s.walking;
}

void ComponentRunner::RunUpdatePhase()
{
    RunPendingStarts();
    ForEachEnabled(true, [](Component& c) { c.Update(); });
    ForEachEnabled(true, [](Component& c) { c.LateUpdate(); });
}

void ComponentRunner::RunPendingStarts()
{
    State& s = S();
    // Starts queued by a Start run in this same round.
    for (std::size_t i = 0; i < s.pendingStart.size(); ++i) {
        // A copy, since Start may enable another component and reallocate pendingStart. A
        // component disabled before its Start is dropped here and queued again by Enable; one
        // toggled off and on has two entries, and m_Started stops the second.
        const Watched<Component> entry = s.pendingStart[i];
        Component* c = entry.target;
        if (!entry.watch.Alive() || c->m_Started || c->m_Destroying || !c->m_EnabledState)
            continue;
        c->m_Started = true;
        c->Start();
    }
    s.pendingStart.clear();
}

void ComponentRunner::RunDestroyPhase()
{
    State& s = S();
    // Destruction can queue more destruction, so each list is taken out whole and the loop repeats
    // until both stay empty.
    while (!s.destroyComponents.empty() || !s.destroyObjects.empty()) {
        auto components = std::exchange(s.destroyComponents, {});
        for (const auto& entry : components)
            if (entry.watch.Alive())
                GameObject::DestroyComponentNow(*entry.target);
        auto objects = std::exchange(s.destroyObjects, {});
        for (const auto& entry : objects)
            if (entry.watch.Alive())
                GameObject::DestroyImmediate(entry.target);
    }
}

void ComponentRunner::SendPause(bool paused)
{
    ForEachEnabled(false, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void ComponentRunner::SendFocus(bool focused)
{
    ForEachEnabled(false, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void ComponentRunner::Reset()
{
    State& s = S();
    // Survivors lose their slot so that a later Forget does not index the emptied list.
    for (Component* c : s.enabled)
        if (c != nullptr)
            c->m_EnabledSlot = -1;
    s = State{};
}

int ComponentRunner::enabledCount()
{
    int count = 0;
    for (const Component* c : S().enabled)
        count += c != nullptr ? 1 : 0;
    return count;
}

void ComponentRunner::Awake(Component& component)
{
    if (component.m_Awoken)
        return;
    // Set first, so a call made from within Awake returns at once.
    component.m_Awoken = true;
    component.Awake();
}

void ComponentRunner::RefreshEnabled(Component& component)
{
    const bool should = component.m_Awoken && component.isActiveAndEnabled();
    if (should == component.m_EnabledState)
        return;
    if (should)
        Enable(component);
    else
        Disable(component);
}

void ComponentRunner::QueueDestroy(GameObject& object)
{
    S().destroyObjects.push_back({&object, object.Watch()});
}

void ComponentRunner::QueueDestroy(Component& component)
{
    S().destroyComponents.push_back({&component, component.Watch()});
}

void ComponentRunner::Forget(Component& component)
{
    if (component.m_EnabledSlot < 0)
        return;
    State& s = S();
    s.enabled[static_cast<std::size_t>(component.m_EnabledSlot)] = nullptr;
    component.m_EnabledSlot = -1;
    s.hasHoles = true;
}

void ComponentRunner::Enable(Component& component)
{
    State& s = S();
    // State and slot are in place before OnEnable runs, so a component that disables itself there
    // is found and removed.
    component.m_EnabledState = true;
    component.m_EnabledSlot = static_cast<int>(s.enabled.size());
    s.enabled.push_back(&component);
    if (!component.m_Started)
        s.pendingStart.push_back({&component, component.Watch()});
    component.OnEnable();
}

void ComponentRunner::Disable(Component& component)
{
    component.m_EnabledState = false;
    Forget(component);
    component.OnDisable();
}

void ComponentRunner::Compact()
{
    State& s = S();
    std::size_t kept = 0;
    // Slides live entries down in order: A, null, C becomes A, C, and C's slot goes from 2 to 1.
    // Under a running walk this would shift entries past its index.
    for (Component* c : s.enabled) {
        if (c == nullptr)
            continue;
        c->m_EnabledSlot = static_cast<int>(kept);
        s.enabled[kept++] = c;
    }
    s.enabled.resize(kept);
    s.hasHoles = false;
}

} // namespace pairwell::platform
