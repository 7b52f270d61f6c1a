#pragma once

#include "platform/core/ComponentBase.h"

namespace pairwell::platform {

// Clips this element and its children to its rectangle (on screen, axis-aligned).
class RectMask2D : public ComponentBase<RectMask2D> {
public:
    // Layout units taken off the left, bottom, right and top edges of the clip.
    float paddingLeft = 0, paddingBottom = 0, paddingRight = 0, paddingTop = 0;
};

} // namespace pairwell::platform
