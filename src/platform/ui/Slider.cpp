/*
 * Turns a pointer position into a value and a value into anchors. A press or drag is mapped to a
 * share of the slider's own rectangle, scaled to the value range and passed to Set, which limits
 * it, moves the visuals and tells the listeners. The fill and handle are placed by anchors alone,
 * so they follow when their parent is resized.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace pairwell::platform {

Slider::Slider(const Slider& other)
    : ComponentBase<Slider, Selectable>(other), fillRect(other.fillRect), handleRect(other.handleRect),
      direction(other.direction), minValue(other.minValue), maxValue(other.maxValue),
      wholeNumbers(other.wholeNumbers), m_Value(other.m_Value)
{
}

float Slider::normalizedValue() const
{
    // An empty range would divide by zero below.
    if (maxValue == minValue)
        return 0;
    // Also holds for a range that runs backwards: from 10 to 0, the value 2.5 gives -7.5 / -10 =
    // 0.75.
    return std::clamp((m_Value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float value, bool notify)
{
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    const bool changed = v != m_Value;
    // Value and visuals are up to date before the listeners run, so a listener that reads the
    // slider sees the new state.
    m_Value = v;
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(m_Value);
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const float n = normalizedValue();
    const int axis = Axis();
    // The fill grows from the end where the value is lowest: at 0.3 it spans 0 to 0.3, or 0.7 to 1
    // when reversed.
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo{0, 0};
        Vector2 hi{1, 1};
        if (Reversed())
            (axis == 0 ? lo.x : lo.y) = 1.0f - n;
        else
            (axis == 0 ? hi.x : hi.y) = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Both anchors share one point along the axis, while across it they span the whole parent.
        const float at = Reversed() ? 1.0f - n : n;
        Vector2 lo{0, 0};
        Vector2 hi{1, 1};
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData)
{
    auto* rt = RectTransform::Of(transform());
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, eventData.position, local))
        return;
    const RectF r = rt->rect();
    const int axis = Axis();
    const float length = axis == 0 ? r.w : r.h;
    if (length <= 0)
        return;
    // r.x is the left edge in local space: with x = -100 and a width of 200, a pointer at 50 gives
    // 150 / 200 = 0.75.
    float t = std::clamp(((axis == 0 ? local.x - r.x : local.y - r.y)) / length, 0.0f, 1.0f);
    if (Reversed())
        t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (IsInteractable())
        SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (IsInteractable())
        SetFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // The drag begins with the first movement, so the handle does not lag behind the finger by the
    // threshold.
    eventData.useDragThreshold = false;
}

} // namespace pairwell::platform
