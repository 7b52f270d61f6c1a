#pragma once

#include "platform/core/ComponentBase.h"

namespace pairwell::platform {

// Clips the children to this element's rectangle (on screen, axis-aligned); the element's own
// graphic is drawn only with showMaskGraphic.
class Mask : public ComponentBase<Mask> {
public:
    bool showMaskGraphic = true;
};

} // namespace pairwell::platform
