#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace pairwell::platform {

class Camera;
class Canvas;
class RectTransform;

// Conversions between screen pixels (origin bottom left, y up), world positions and layout
// units of an element or of a root layer.
class RectTransformUtility {
public:
    // The screen point in the element's local space; false when its transform is degenerate.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static Vector2 LocalToScreenPoint(const RectTransform* rect, Vector2 local);
    // Through the camera; without one, world units are screen pixels (overlay layers).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    static Vector3 ScreenToWorldPoint(const Camera* camera, Vector2 screen, float depth = 0.0f);
    // Layout units of a root layer (origin at the screen centre) and back.
    static Vector2 ScreenToLayout(const Canvas* rootCanvas, Vector2 screen);
    static Vector2 LayoutToScreen(const Canvas* rootCanvas, Vector2 layout);
};

} // namespace pairwell::platform
