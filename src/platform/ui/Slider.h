#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace pairwell::platform {

class RectTransform;

// A value between minValue and maxValue shown by a fill rectangle (its anchors stretch to the
// value) and a handle; dragging on it sets the value when interactable. With no handle and not
// interactable it is a progress bar.
class Slider : public ComponentBase<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other);

    WeakRef<RectTransform> fillRect;
    WeakRef<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value) { SetValue(minValue + (maxValue - minValue) * value); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float m_Value = 0;
};

} // namespace pairwell::platform
