#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"

#include <vector>

namespace pairwell::platform {

// The state of the pointer handed to every handler. Positions are screen pixels, origin bottom
// left, y up. References read as null once their object is destroyed.
class PointerEventData {
public:
    struct RaycastResult {
        WeakRef<GameObject> gameObject;
        Vector2 screenPosition;
        bool isValid() const { return gameObject.Get() != nullptr; }
    };

    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    Vector2 scrollDelta;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    WeakRef<GameObject> pointerEnter;    // the element under the pointer
    WeakRef<GameObject> pointerPress;    // the element that took the press (its down or click handler)
    WeakRef<GameObject> rawPointerPress; // the element hit by the press
    WeakRef<GameObject> pointerDrag;     // the element that gets the drag
    WeakRef<GameObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<WeakRef<GameObject>> hovered;

    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }

private:
    bool m_Used = false;
};

} // namespace pairwell::platform
