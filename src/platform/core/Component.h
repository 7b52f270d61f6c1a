#pragma once

#include "platform/core/LifeToken.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"

#include <functional>
#include <memory>

namespace pairwell::platform {

class CloneMap;
class ComponentRunner;
class GameObject;
class Transform;

// Behaviour attached to a GameObject, which owns it.
//
// Life steps and when they run:
//  - Awake: as soon as the component is on an object that is live (in a scene) and active in
//    the hierarchy; for an inactive object, at its first activation. Runs once.
//  - OnEnable / OnDisable: whenever the component becomes enabled and active in the hierarchy,
//    or stops being so (also right before OnDestroy).
//  - Start: once, in the Update phase, before the component's first Update. A component
//    created before the Update phase of a frame starts in that frame; one created during a
//    Start starts in the same round (so it still gets this frame's Update); one created
//    during Update, LateUpdate or a later phase starts at the next frame's Update phase.
//  - Update, then LateUpdate after every component's Update, each frame while enabled and
//    active. A component enabled during the loop joins from the next frame.
//  - OnDestroy: in the Destroy phase at the end of the frame in which GameObject::Destroy was
//    called. From the call on, the component gets no per-frame step and its tasks stop
//    stepping; weak handles read it as absent once the Destroy phase has run.
//  - OnApplicationPause(bool) and OnApplicationFocus(bool): separate signals, delivered to
//    every enabled component on an active object.
//
// Copying: Instantiate copies components through Clone (ComponentBase implements it with the
// copy constructor). A copy keeps its pointers as they were; a component that points at objects
// or components inside the copied tree overrides OnCloned and maps them with the CloneMap.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Destroy was called on it (or its object); it is gone at the end of the frame.
    bool IsDestroying() const { return m_Destroying; }

    LifeWatch Watch() const { return m_Life.Watch(); }

    // Tasks stepped each frame for this component; they stop when it is destroyed or its object
    // is deactivated. The first step runs at once, up to the first wait. Start on an inactive
    // object is refused (logged) and gives an empty handle.
    TaskHandle StartTask(Routine routine);
    // Keeps the callable alive as long as the task, so a lambda with captures is safe here.
    TaskHandle StartTask(std::function<Routine()> body);
    void StopTask(const TaskHandle& handle);
    void StopAllTasks();

    // A copy for Instantiate; nullptr when the type cannot be copied.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    // Copies settings only: a copy belongs to no object and has run no life step.
    Component(const Component& other) : m_Enabled(other.m_Enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // After a whole tree was copied: map references into it (see the class comment).
    virtual void OnCloned(const CloneMap& /*map*/) {}

private:
    friend class GameObject;
    friend class ComponentRunner;

    bool CanStartTasks() const;

    GameObject* m_GameObject = nullptr;
    LifeToken m_Life;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Destroying = false;
    bool m_EnabledState = false; // OnEnable ran and OnDisable has not
    int m_EnabledSlot = -1;      // index in the runner's list while enabled
};

} // namespace pairwell::platform
