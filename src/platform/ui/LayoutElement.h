#pragma once

#include "platform/core/ComponentBase.h"

namespace pairwell::platform {

// Sizes an element asks of the layout group it is in; a negative value means "not set".
class LayoutElement : public ComponentBase<LayoutElement> {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

} // namespace pairwell::platform
