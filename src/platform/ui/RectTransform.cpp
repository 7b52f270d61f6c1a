/*
 * Computes a rectangle's size and pivot position from its parent's rectangle, and keeps that
 * layout in step with the Transform's local position. The setters change layout values and, where
 * the pivot may move, call SyncLocalPosition; changes to the local position come back through
 * OnLocalTransformChanged, which derives the anchored position instead. Nothing caches a
 * rectangle: rect() asks the parent, which asks its own, until a plain Transform or a
 * canvas-driven rectangle ends the climb.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"

namespace pairwell::platform {

namespace {

float AxisOf(Vector2 v, int i)
{
    return i == 0 ? v.x : v.y;
}

void SetAxis(Vector2& v, int i, float value)
{
    (i == 0 ? v.x : v.y) = value;
}

} // namespace

RectTransform* RectTransform::Of(Transform* transform)
{
    if (transform == nullptr)
        return nullptr;
    const GameObject* owner = transform->gameObject();
    // A copy not yet placed on an object has no owner to remember the answer.
    return owner != nullptr ? owner->TransformAs<RectTransform>() : dynamic_cast<RectTransform*>(transform);
}

const RectTransform* RectTransform::Of(const Transform* transform)
{
    return Of(const_cast<Transform*>(transform));
}

RectF RectTransform::parentRect() const
{
    if (const RectTransform* rt = Of(parent()))
        return rt->rect();
    return {};
}

RectF RectTransform::rect() const
{
    return RectIn(m_DrivenByCanvas ? RectF{} : parentRect());
}

RectF RectTransform::RectIn(const RectF& parentRect) const
{
    // For a canvas-driven rectangle the anchors contribute nothing and the size is sizeDelta
    // alone. Otherwise, with a parent 400 wide, anchors 0 to 1, sizeDelta -20 and pivot 0.5, the
    // width is 380 and x is -190.
    const RectF pr = m_DrivenByCanvas ? RectF{} : parentRect;
    const Vector2 size = (m_AnchorMax - m_AnchorMin).Scaled(pr.size()) + m_SizeDelta;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

// The point, in the parent's space, from which the anchored position is measured. Anchors 0.25 to
// 0.75 with pivot 0.5 pick the fraction 0.5 of the parent.
Vector2 RectTransform::AnchorReferenceIn(const RectF& parentRect) const
{
    const Vector2 at = m_AnchorMin + (m_AnchorMax - m_AnchorMin).Scaled(m_Pivot);
    return parentRect.min() + parentRect.size().Scaled(at);
}

void RectTransform::SyncLocalPosition()
{
    if (!m_DrivenByCanvas)
        SyncLocalPositionIn(parentRect());
}

void RectTransform::SyncLocalPositionIn(const RectF& parentRect)
{
    if (m_DrivenByCanvas)
        return;
    const Vector2 p = AnchorReferenceIn(parentRect) + m_AnchoredPosition;
    const Vector3 local = localPosition();
    if (local.x == p.x && local.y == p.y)
        return;
    // While the flag is set, DeriveAnchoredPosition does nothing, so a change notice raised by
    // this write cannot recompute the anchored position it was made from. The z value is passed
    // through because layout covers x and y alone.
    m_Syncing = true;
    SetLocalPosition({p.x, p.y, local.z});
    m_Syncing = false;
    m_KnownLocal = localPosition();
}

void RectTransform::DeriveAnchoredPosition()
{
    if (m_Syncing || m_DrivenByCanvas)
        return;
    const Vector3 local = localPosition();
    m_AnchoredPosition = Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::OnLocalTransformChanged()
{
    DeriveAnchoredPosition();
    // Remembers the local position last seen, even when deriving was skipped;
    // OnTransformParentChanged compares against it to tell whether a re-parent rewrote the local
    // values.
    m_KnownLocal = localPosition();
}

void RectTransform::OnTransformParentChanged()
{
    // A re-parent that kept the local values keeps the layout values too (like placing a copy
    // under a new parent); one that kept the world position keeps where it is on screen.
    if (localPosition() == m_KnownLocal)
        SyncLocalPosition();
    else
        DeriveAnchoredPosition();
    m_KnownLocal = localPosition();
}

// The anchored position and sizeDelta stay as they are, so moving an anchor can move or resize the
// rectangle.
void RectTransform::SetAnchorMin(Vector2 v)
{
    m_AnchorMin = v;
    SyncLocalPosition();
}

void RectTransform::SetAnchorMax(Vector2 v)
{
    m_AnchorMax = v;
    SyncLocalPosition();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    m_AnchorMin = min;
    m_AnchorMax = max;
    SyncLocalPosition();
}

void RectTransform::SetPivot(Vector2 v)
{
    const Vector2 size = rect().size();
    m_AnchoredPosition += (v - m_Pivot).Scaled(size);
    m_Pivot = v;
    SyncLocalPosition();
}

void RectTransform::SetAnchoredPosition(Vector2 v)
{
    m_AnchoredPosition = v;
    SyncLocalPosition();
}

void RectTransform::SetSizeDelta(Vector2 v)
{
    // The pivot's position does not depend on sizeDelta, so the local position needs no sync; the
    // rectangle grows around its pivot.
    m_SizeDelta = v;
}

Vector2 RectTransform::offsetMin() const
{
    return m_AnchoredPosition - m_SizeDelta.Scaled(m_Pivot);
}

Vector2 RectTransform::offsetMax() const
{
    return m_AnchoredPosition + m_SizeDelta.Scaled(Vector2{1, 1} - m_Pivot);
}

void RectTransform::SetOffsetMin(Vector2 v)
{
    // Moves the lower-left corner and leaves the upper-right one in place: the size shrinks by the
    // shift, and the pivot takes the part of it that lies on its side. With pivot 0.5, a shift of
    // 10 takes 10 off the size and moves the pivot by 5.
    const Vector2 shift = v - offsetMin();
    m_SizeDelta -= shift;
    m_AnchoredPosition += shift.Scaled(Vector2{1, 1} - m_Pivot);
    SyncLocalPosition();
}

void RectTransform::SetOffsetMax(Vector2 v)
{
    const Vector2 shift = v - offsetMax();
    m_SizeDelta += shift;
    m_AnchoredPosition += shift.Scaled(m_Pivot);
    SyncLocalPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = static_cast<int>(axis);
    const float parentSize = AxisOf(parentRect().size(), i);
    // Takes off what the anchor region already supplies: for size 300 in a parent of 400 with
    // anchors 0.25 to 0.75, sizeDelta becomes 300 - 200 = 100.
    SetAxis(m_SizeDelta, i, size - parentSize * (AxisOf(m_AnchorMax, i) - AxisOf(m_AnchorMin, i)));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    SetAxis(m_AnchorMin, i, anchor);
    SetAxis(m_AnchorMax, i, anchor);
    SetAxis(m_SizeDelta, i, size);
    const float pivot = AxisOf(m_Pivot, i);
    // Turns the inset of the rectangle's edge into a position for its pivot, negative when
    // measured back from the right or top. Inset 10, size 50 and pivot 0.5 give 35 from the left
    // edge and -35 from the right.
    SetAxis(m_AnchoredPosition, i, fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot);
    SyncLocalPosition();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const RectF r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    auto corners = GetLocalCorners();
    for (auto& c : corners)
        c = TransformPoint(c);
    return corners;
}

} // namespace pairwell::platform
