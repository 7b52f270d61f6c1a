#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/PointerInput.h"

#include <functional>
#include <vector>

namespace pairwell::platform {

// Turns the queued pointer input into events on elements, touch-style (the mouse is a finger):
//  press:   enter (on the element and its parents), down, initialize-potential-drag;
//  move:    exit/enter as the element under the finger changes; begin-drag once the finger
//           is pixelDragThreshold pixels from the press, then drag;
//  release: up, click (when the finger is released over the element that took the press and
//           no other element took the drag), drop, end-drag, exit.
// The element that takes the press keeps the gesture until release, and so does the pointer:
// other pointers' moves and releases do not touch it. A second pointer going down ends the
// gesture and starts its own, unless the engine follows one touch only: then the second pointer
// is ignored from its press to its release. Handlers may create, destroy or move elements:
// references are weak and handler lists are read before calling.
class EventSystem {
public:
    static EventSystem& current();

    int pixelDragThreshold = 10;

    // Consumes PointerInput's queue (the PointerDispatch phase).
    void Process();
    void Reset();

    const PointerEventData& pointer() const { return m_Data; }
    bool isPressed() const { return m_Pressed; }
    bool IsPointerOverGameObject() const { return m_Data.pointerEnter.Get() != nullptr; }

    // The object (this one or a parent) with an enabled component implementing I.
    template <typename I>
    static GameObject* GetEventHandler(GameObject* start)
    {
        for (GameObject* o = start; o != nullptr; o = o->parent())
            if (!Handlers<I>(o).empty())
                return o;
        return nullptr;
    }
    // Calls every handler I on the object itself; false when it has none.
    template <typename I>
    static bool Execute(GameObject* target, const std::function<void(I&)>& call)
    {
        if (!target)
            return false;
        const auto handlers = Handlers<I>(target);
        for (const auto& [watch, handler] : handlers)
            if (watch.Alive())
                call(*handler);
        return !handlers.empty();
    }
    // Execute on the first object up from start that has a handler; that object, or null.
    template <typename I>
    static GameObject* ExecuteHierarchy(GameObject* start, const std::function<void(I&)>& call)
    {
        GameObject* target = GetEventHandler<I>(start);
        Execute<I>(target, call);
        return target;
    }

private:
    template <typename I>
    static std::vector<std::pair<LifeWatch, I*>> Handlers(GameObject* o)
    {
        std::vector<std::pair<LifeWatch, I*>> found;
        if (!o->activeInHierarchy() || o->IsDestroying() || o->GetComponent<I>() == nullptr)
            return found;
        for (Component* c : o->GetComponents<Component>())
            if (auto* h = dynamic_cast<I*>(c); h && c->isActiveAndEnabled())
                found.emplace_back(c->Watch(), h);
        return found;
    }

    Vector2 ToScreen(Vector2 windowPixel) const;
    void PointerDown(Vector2 position, int pointerId);
    void PointerMove(Vector2 position, int pointerId);
    void PointerUp(Vector2 position, int pointerId);
    bool IsIgnored(int pointerId) const;
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Scroll(Vector2 position, float steps);
    void Drag();
    void UpdateHover(GameObject* target);
    void Raycast(Vector2 position);

    PointerEventData m_Data;
    bool m_Pressed = false;
    std::vector<int> m_Ignored; // pointers pressed while another held the gesture, one touch only
};

} // namespace pairwell::platform
