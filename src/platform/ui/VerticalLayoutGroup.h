/*
 * Supplies only the direction: the true passed to the base constructor selects vertical stacking,
 * and the layout work itself stays in HorizontalOrVerticalLayoutGroup.
 */
#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace pairwell::platform {

// Children stacked top to bottom.
class VerticalLayoutGroup : public ComponentBase<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : ComponentBase<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

} // namespace pairwell::platform
