#pragma once

#include "platform/core/Color.h"
#include "platform/render/RectF.h"

namespace pairwell::platform {

// One textured rectangle in output pixels (origin top left, y down).
struct Quad {
    RectF dest;       // before rotation
    float angle = 0;  // degrees, clockwise on screen, about the centre of dest
    RectF source;     // texels of the texture; empty means all of it
    Color tint = Color::White();
};

} // namespace pairwell::platform
