#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace pairwell::platform {

// An orthographic view looking along +z: the screen shows orthographicSize world units above
// and below the camera's position. Drawing layers in camera mode are placed in front of it.
class Camera : public ComponentBase<Camera> {
public:
    float orthographicSize = 5.0f;

    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();

    // Screen pixels with the origin bottom left, y up; z is the distance in front.
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
    Vector3 ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const;
    // World units per screen pixel.
    float UnitsPerPixel(Vector2 screenSize) const;
};

} // namespace pairwell::platform
