#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/render/RectF.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace pairwell::platform {

class RectTransform;

// A view that moves its content under a dragging finger. Released, the content glides on
// with its velocity (decelerationRate is the share of speed kept after one second) and springs
// back inside the view (Elastic) or stops at the edges (Clamped). Runs on real time.
// A child that gets a drag it does not want can hand it on by calling OnBeginDrag, OnDrag and
// OnEndDrag of its scroll view with the same event data.
class ScrollRect : public ComponentBase<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport; // this element when unset
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    // Layout units a wheel step moves.
    float wheelStep = 60.0f;
    UiEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = {}; }
    bool isDragging() const { return m_Dragging; }

    // 0 shows the bottom (or left) end of the content, 1 the top (or right).
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float value);
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;
    void UpdatePrevData();

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStartLocalCursor;
    Vector2 m_ContentStartPosition;
    RectF m_ViewBounds;
    RectF m_ContentBounds;
    RectF m_PrevViewBounds;
    RectF m_PrevContentBounds;
    Vector2 m_PrevPosition;
    bool m_HasPrev = false;
};

} // namespace pairwell::platform
