#pragma once

#include "platform/ui/LayoutGroup.h"

namespace pairwell::platform {

// Children in one line, spaced apart. With childControl the group sets their sizes from what
// they ask (preferred, then flexible shares of the space left); with childForceExpand they
// also take the whole line across and share all space along it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void SetLayout() override;
    float PreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float ChildSize(const RectTransform* child, int axis) const;
    void LayOutAlong(const std::vector<RectTransform*>& children, int axis);
    void LayOutAcross(const std::vector<RectTransform*>& children, int axis);

    bool m_Vertical;
};

} // namespace pairwell::platform
