#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

namespace pairwell::platform {

class RectTransform;

// Places the active children of its element (those not ignoring layout). Settings may change
// at any time; the next Layout phase applies them.
class LayoutGroup : public Component, public ILayoutController {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the group asks for along an axis (0 across, 1 up).
    virtual float PreferredSize(int axis) const = 0;
    virtual float MinSize(int axis) const { return PreferredSize(axis); }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectTransform* rectTransform() const;
    std::vector<RectTransform*> Children() const;
    // Places a child pos units from the start edge (left, or top) along axis; sets its size
    // when size >= 0.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);
    float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float PaddingTotal(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
    // 0..1 from the start edge along axis for the child alignment.
    float Alignment(int axis) const { return axis == 0 ? AnchorX(childAlignment) : AnchorDown(childAlignment); }
};

} // namespace pairwell::platform
