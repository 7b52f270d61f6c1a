/*
 * Resizes the element to its minimum or preferred size on the axes that ask for it.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace pairwell::platform {

void ContentSizeFitter::SetLayout()
{
    auto* rt = RectTransform::Of(transform());
    if (!rt)
        return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    // Width is set before height is measured, so a height that depends on the width, as with
    // wrapped text, can follow the new one.
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained)
            continue;
        const float size = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                           : LayoutUtility::GetPreferredSize(rt, axis);
        rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

} // namespace pairwell::platform
