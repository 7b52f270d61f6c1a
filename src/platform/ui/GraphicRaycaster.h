#pragma once

#include "platform/core/ComponentBase.h"

namespace pairwell::platform {

// Lets the pointer reach the elements of the drawing layer it sits on.
class GraphicRaycaster : public ComponentBase<GraphicRaycaster> {
public:
    bool ignoreReversedGraphics = true;
};

} // namespace pairwell::platform
