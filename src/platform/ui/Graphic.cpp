/*
 * Looks up the element's rectangle and drawing layer afresh on each call and keeps neither, so the
 * answers follow the element when its place in the tree changes. Hit tests and native sizing build
 * on the rectangle lookup and do nothing useful without one.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace pairwell::platform {

RectTransform* Graphic::rectTransform() const
{
    return RectTransform::Of(transform());
}

Canvas* Graphic::canvas() const
{
    for (GameObject* o = gameObject(); o != nullptr; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled())
            return c;
    return nullptr;
}

Color Graphic::drawnColor() const
{
    return {color.r * m_Tint.r, color.g * m_Tint.g, color.b * m_Tint.b, color.a * m_Tint.a};
}

bool Graphic::Contains(Vector2 localPoint) const
{
    const RectTransform* rt = rectTransform();
    return rt != nullptr && rt->rect().Contains(localPoint);
}

void Graphic::SetNativeSize()
{
    RectTransform* rt = rectTransform();
    const Vector2 size = PreferredSize();
    if (!rt || size.x <= 0.0f || size.y <= 0.0f)
        return;
    // Brings the anchors together first, so that the size delta is the whole size and not an
    // addition to a stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
}

} // namespace pairwell::platform
