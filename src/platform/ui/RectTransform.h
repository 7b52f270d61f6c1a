#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/render/RectF.h"

#include <array>

namespace pairwell::platform {

// A rectangle laid out inside its parent's rectangle, in layout units (y up):
//  - the anchors (fractions of the parent's rectangle) give the region the rectangle follows;
//  - its size is that region's size plus sizeDelta;
//  - its pivot (a fraction of its own rectangle) sits at anchoredPosition from the point of
//    the anchor region that the pivot picks.
// The Transform's local position is kept in step: setting either one updates the other.
class RectTransform : public ComponentBase<RectTransform, Transform> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    // The transform as a rectangle, or null for a plain Transform; remembered by its object,
    // so the layout and draw walks make no type test per call.
    static RectTransform* Of(Transform* transform);
    static const RectTransform* Of(const Transform* transform);

    Vector2 anchorMin() const { return m_AnchorMin; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    Vector2 pivot() const { return m_Pivot; }
    Vector2 anchoredPosition() const { return m_AnchoredPosition; }
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Moving the pivot keeps the rectangle where it is, as an editor does.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in its own space (the pivot at the origin).
    RectF rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rectangle in the parent's space; a parent without one counts as a point.
    RectF parentRect() const;
    // Re-derives the local position from the anchored position (after the parent changed size).
    void SyncLocalPosition();
    // The same two with the parent's rectangle already known, so a walk down the tree does not
    // climb back up to the root for every element.
    void SyncLocalPositionIn(const RectF& parentRect);
    RectF RectIn(const RectF& parentRect) const;
    // A root drawing layer places itself; its rectangle is not laid out in a parent.
    void SetDrivenByCanvas(bool driven) { m_DrivenByCanvas = driven; }
    bool drivenByCanvas() const { return m_DrivenByCanvas; }

protected:
    void OnLocalTransformChanged() override;
    void OnTransformParentChanged() override;

private:
    Vector2 AnchorReference() const { return AnchorReferenceIn(parentRect()); }
    Vector2 AnchorReferenceIn(const RectF& parentRect) const;
    void DeriveAnchoredPosition();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.0f, 100.0f};
    bool m_DrivenByCanvas = false;
    bool m_Syncing = false;
    Vector3 m_KnownLocal;
};

} // namespace pairwell::platform
