/*
 * Runs the shared line layout along the horizontal axis by passing false as its vertical flag;
 * spacing, sizing and alignment come from the base class.
 */
#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace pairwell::platform {

// Children side by side, left to right.
class HorizontalLayoutGroup : public ComponentBase<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : ComponentBase<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

} // namespace pairwell::platform
