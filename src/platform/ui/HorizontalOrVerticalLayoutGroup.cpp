/*
 * Lays children out in one line, with an axis number (0 across, 1 down) letting the same code
 * serve both directions. SetLayout gathers the children once, then makes one pass along the line,
 * where sizes add up, and one across it, where each child is placed independently. The size
 * request and both passes start from ChildSize, so what the group asks for matches what it places.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace pairwell::platform {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform* child, int axis) const
{
    // A child whose size isn't controlled counts with its present rectangle, which the layout then
    // leaves at that size.
    if (Controls(axis))
        return LayoutUtility::GetPreferredSize(child, axis);
    return axis == 0 ? child->rect().w : child->rect().h;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const
{
    const auto children = Children();
    const int along = m_Vertical ? 1 : 0;
    float total = 0;
    for (const RectTransform* c : children)
        total = axis == along ? total + ChildSize(c, axis) : std::max(total, ChildSize(c, axis));
    if (axis == along && children.size() > 1)
        total += spacing * static_cast<float>(children.size() - 1);
    return total + PaddingTotal(axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    auto children = Children();
    if (children.empty() || !rectTransform())
        return;
    // Reverses the list before both passes, so the last child lands at the start edge.
    if (reverseArrangement)
        std::reverse(children.begin(), children.end());
    LayOutAlong(children, m_Vertical ? 1 : 0);
    LayOutAcross(children, m_Vertical ? 0 : 1);
}

void HorizontalOrVerticalLayoutGroup::LayOutAlong(const std::vector<RectTransform*>& children, int axis)
{
    const RectF r = rectTransform()->rect();
    const float inner = (axis == 0 ? r.w : r.h) - PaddingTotal(axis);
    std::vector<float> sizes;
    std::vector<float> flex;
    // Needs at least one child, which SetLayout ensures: size() is unsigned, and 0 - 1 would wrap
    // to a huge number.
    float used = spacing * static_cast<float>(children.size() - 1);
    float flexTotal = 0;
    for (const RectTransform* c : children) {
        sizes.push_back(ChildSize(c, axis));
        float f = Controls(axis) ? std::max(0.0f, LayoutUtility::GetFlexibleSize(c, axis)) : 0.0f;
        // Expanding gives each child at least one share: flexible sizes 0 and 3 become 1 and 3, so
        // 80 spare units are split 20 and 60.
        if (Controls(axis) && Expands(axis))
            f = std::max(f, 1.0f);
        flex.push_back(f);
        used += sizes.back();
        flexTotal += f;
    }
    const float spare = inner - used;
    float pos = PaddingStart(axis);
    // Spare space goes either to stretching or to alignment. When there is none, the line starts
    // at the padding and may run past the far edge, as nothing is shrunk.
    if (spare > 0 && flexTotal > 0) {
        for (size_t i = 0; i < sizes.size(); ++i)
            sizes[i] += spare * flex[i] / flexTotal;
    } else if (spare > 0) {
        pos += spare * Alignment(axis);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(children[i], axis, pos, Controls(axis) ? sizes[i] : -1.0f);
        pos += sizes[i] + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LayOutAcross(const std::vector<RectTransform*>& children, int axis)
{
    const RectF r = rectTransform()->rect();
    const float inner = (axis == 0 ? r.w : r.h) - PaddingTotal(axis);
    for (RectTransform* c : children) {
        float size = ChildSize(c, axis);
        if (Controls(axis))
            size = Expands(axis) ? inner : std::min(inner, size);
        // An uncontrolled child may be larger than the line: 140 in 100, centred, starts 20 before
        // the padding edge and overhangs both sides equally.
        SetChildAlongAxis(c, axis, PaddingStart(axis) + (inner - size) * Alignment(axis), Controls(axis) ? size : -1.0f);
    }
}

} // namespace pairwell::platform
