/*
 * Gives layout groups their list of children and the one routine that places them. Positions
 * arrive as distances from the top left and become anchored positions here, so the groups needn't
 * deal with pivots or with y running up.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace pairwell::platform {

RectTransform* LayoutGroup::rectTransform() const
{
    return RectTransform::Of(transform());
}

std::vector<RectTransform*> LayoutGroup::Children() const
{
    std::vector<RectTransform*> children;
    const GameObject* go = gameObject();
    for (int i = 0; i < go->childCount(); ++i) {
        GameObject* child = go->GetChild(i);
        auto* rt = RectTransform::Of(child->transform());
        if (rt && child->activeSelf() && !child->IsDestroying() && !LayoutUtility::IgnoresLayout(rt))
            children.push_back(rt);
    }
    return children;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size)
{
    child->SetAnchors({0, 1}, {0, 1});
    if (size >= 0) {
        Vector2 delta = child->sizeDelta();
        (axis == 0 ? delta.x : delta.y) = size;
        child->SetSizeDelta(delta);
    } else {
        size = axis == 0 ? child->rect().w : child->rect().h;
    }
    // The anchored position is that of the pivot: pos 10, size 40 and a pivot of 0.5 give x = 30,
    // or y = -30 as down is negative.
    Vector2 p = child->anchoredPosition();
    if (axis == 0)
        p.x = pos + size * child->pivot().x;
    else
        p.y = -pos - size * (1.0f - child->pivot().y);
    child->SetAnchoredPosition(p);
}

} // namespace pairwell::platform
