/*
 * Scrolls a content rectangle inside a view by drag, wheel, inertia or a normalized position.
 * UpdateBounds measures both rectangles in the view's local space, and CalculateOffset uses those
 * bounds to find the shift that would close a gap at an edge, so the bounds must be fresh before
 * it is called. Drag and wheel handlers move the content at once; LateUpdate then springs or
 * coasts it, samples the drag speed and reports changes by comparing with the state stored by
 * UpdatePrevData.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pairwell::platform {

namespace {

float& At(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

float Get(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

// Damps a pull past the edge so that it approaches viewSize without reaching it. With a view of
// 100, a pull of 100 gives k = 1 - 1 / 1.55, about 0.355, and so a visible stretch of about 35.5.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f)
        return 0.0f;
    const float k = 1.0f - 1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f);
    return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target, as engines smooth values.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame does not make
    // the spring diverge.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step reached or crossed the target; the value then stops exactly there with no
    // speed left.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

} // namespace

// Copies the settings but not the listeners of onValueChanged, the drag, the velocity or the
// previous-frame record, which start at their defaults. A new setting has to be added to this list
// or copies will lose it.
ScrollRect::ScrollRect(const ScrollRect& other)
    : ComponentBase<ScrollRect>(other), content(other.content), viewport(other.viewport), horizontal(other.horizontal),
      vertical(other.vertical), movementType(other.movementType), elasticity(other.elasticity), inertia(other.inertia),
      decelerationRate(other.decelerationRate), scrollSensitivity(other.scrollSensitivity), wheelStep(other.wheelStep)
{
}

RectTransform* ScrollRect::ViewRect() const
{
    if (RectTransform* v = viewport.Get())
        return v;
    return RectTransform::Of(transform());
}

void ScrollRect::UpdateBounds()
{
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view || !c) {
        m_ViewBounds = m_ContentBounds = {};
        return;
    }
    m_ViewBounds = view->rect();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    // Takes the box around all four corners, since content that is rotated relative to the view
    // has its extremes at any of them.
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 p = view->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Get(m_ViewBounds.size(), axis) - Get(size, axis);
        if (excess > 0.0f) {
            // Grows the box away from the pivot. Content filling 60 to 100 of a 100-high view with
            // pivot 1 has excess 60, so its centre moves from 80 to 50 and the box covers 0 to 100
            // with its top edge unmoved.
            At(centre, axis) -= excess * (Get(pivot, axis) - 0.5f);
            At(size, axis) = Get(m_ViewBounds.size(), axis);
        }
    }
    m_ContentBounds = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// Returns the correction needed if the content were moved by delta, zero when no gap would open.
// With a view from 0 to 100 and content from 10 to 210, the x correction is -10. The small
// thresholds keep rounding errors from counting as gaps.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    const Vector2 lo = m_ContentBounds.min() + delta;
    const Vector2 hi = m_ContentBounds.max() + delta;
    if (horizontal) {
        const float minOffset = m_ViewBounds.x - lo.x;
        const float maxOffset = m_ViewBounds.xMax() - hi.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = m_ViewBounds.y - lo.y;
        const float maxOffset = m_ViewBounds.yMax() - hi.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    // An axis with scrolling turned off keeps its present position, whatever the caller asked for.
    const Vector2 current = c->anchoredPosition();
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (!(position == current)) {
        c->SetAnchoredPosition(position);
        // The bounds were measured at the old position and would be stale for the next
        // CalculateOffset.
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const
{
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    // Drops the speed left from an earlier movement, so the content stops coasting before a drag
    // begins.
    m_Velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (!isActiveAndEnabled() || !content.Get())
        return;
    UpdateBounds();
    if (!LocalCursor(eventData, m_PointerStartLocalCursor))
        return;
    m_ContentStartPosition = content->anchoredPosition();
    // Set last, so that when the cursor cannot be converted OnDrag ignores the gesture instead of
    // using an old start point.
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!m_Dragging || !isActiveAndEnabled() || !content.Get())
        return;
    Vector2 cursor;
    if (!LocalCursor(eventData, cursor))
        return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so rounding does not add up
    // and the content meets the pointer again after a pull past the edge.
    Vector2 position = m_ContentStartPosition + (cursor - m_PointerStartLocalCursor);
    // The bounds describe the content where it is now, so the trial move is the difference from
    // its present position.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already brought the content back to the edge; this gives back the damped
        // part of the pull.
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, m_ViewBounds.w);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, m_ViewBounds.h);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!isActiveAndEnabled() || !content.Get())
        return;
    UpdateBounds();
    // Layout y points up, so a positive wheel step lowers the content and brings what lies above
    // it into view.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // With one scrolling axis, the stronger of the two wheel directions drives it, so a sideways
    // wheel also moves a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * (scrollSensitivity * wheelStep);
    // Clamped content is held at the edge here; elastic content may overshoot and is pulled back
    // by LateUpdate.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable()
{
    // Without this, a drag cut short by disabling would still count as running once the component
    // is enabled again.
    m_Dragging = false;
    m_Velocity = {};
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    // Nothing moves by itself during a drag, and content at rest with no gap is left alone.
    if (!m_Dragging && dt > 0.0f && (!(offset == Vector2{}) || !(m_Velocity == Vector2{}))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(m_Velocity, axis);
            if (movementType == MovementType::Elastic && Get(offset, axis) != 0.0f) {
                const float current = Get(position, axis);
                // The spring's target is the position that closes the gap, and v carries over from
                // coasting, so the content slows smoothly past the edge.
                At(position, axis) = SmoothDamp(current, current + Get(offset, axis), v, elasticity, dt);
                if (std::abs(v) < 1.0f)
                    v = 0.0f;
            } else if (inertia) {
                // decelerationRate is the share of speed kept after one second, whatever the frame
                // rate: with 0.25, half a second leaves 0.5 of it. Below 1 unit per second the
                // content stops instead of creeping.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1.0f)
                    v = 0.0f;
                At(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Needs m_PrevPosition from the previous frame, so it must run before UpdatePrevData below.
    if (m_Dragging && inertia && dt > 0.0f) {
        const Vector2 newVelocity = (c->anchoredPosition() - m_PrevPosition) / dt;
        // Blends towards the newest speed, by 20% for a frame of 0.02 s, so that one uneven frame
        // before release does not decide the fling.
        m_Velocity = Vector2::Lerp(m_Velocity, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    if (!m_HasPrev || !(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) ||
        !(c->anchoredPosition() == m_PrevPosition)) {
        // The first pass has nothing to compare with, so it records the state without raising the
        // event.
        const bool first = !m_HasPrev;
        // Stored before the listeners run, so a move made by a listener differs from the record
        // and is reported in the next pass.
        UpdatePrevData();
        if (!first)
            onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData()
{
    m_PrevPosition = content.Get() ? content->anchoredPosition() : Vector2{};
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
    m_HasPrev = true;
}

Vector2 ScrollRect::normalizedPosition()
{
    UpdateBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = Get(m_ContentBounds.size(), axis);
        const float viewSize = Get(m_ViewBounds.size(), axis);
        const float viewMin = Get(m_ViewBounds.min(), axis);
        const float contentMin = Get(m_ContentBounds.min(), axis);
        // UpdateBounds pads small content to the view's size, so this also covers the case where
        // the division below would be by zero.
        if (contentSize <= viewSize)
            At(result, axis) = viewMin > contentMin ? 1.0f : 0.0f;
        else
            At(result, axis) = (viewMin - contentMin) / (contentSize - viewSize);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalizedPosition(0, value.x);
    SetNormalizedPosition(1, value.y);
}

// Writes the position directly, so it also moves an axis on which scrolling is turned off.
void ScrollRect::SetNormalizedPosition(int axis, float value)
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    UpdateBounds();
    const float hidden = Get(m_ContentBounds.size(), axis) - Get(m_ViewBounds.size(), axis);
    // Where the content's lower or left edge has to be: with 200 hidden, a value of 0.25 and the
    // view starting at 0, that is -50. The anchored position then shifts by the distance from the
    // present edge.
    const float contentMin = Get(m_ViewBounds.min(), axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float target = Get(position, axis) + contentMin - Get(m_ContentBounds.min(), axis);
    if (std::abs(Get(position, axis) - target) > 0.01f) {
        At(position, axis) = target;
        c->SetAnchoredPosition(position);
        // Clears the speed on this axis, or coasting would carry the content away from the
        // requested place.
        At(m_Velocity, axis) = 0.0f;
        UpdateBounds();
    }
}

} // namespace pairwell::platform
