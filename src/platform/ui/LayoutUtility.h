#pragma once

namespace pairwell::platform {

class RectTransform;

// What an element asks of a layout along an axis (0 across, 1 up), from its LayoutElement,
// its layout group or its graphic, in that order.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static bool IgnoresLayout(const RectTransform* rect);
};

} // namespace pairwell::platform
