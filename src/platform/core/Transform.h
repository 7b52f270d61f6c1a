#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

#include <string_view>

namespace pairwell::platform {

// Position, rotation and scale of a GameObject relative to its parent. Every GameObject has
// exactly one, made with it and never removed. Subclasses (a layout rectangle, say) are made
// with GameObject::Create<T>() and hear about changes through the virtual hooks.
//
// Rotation is kept as Euler degrees (2D uses z). World values go through the parent chain;
// the world scale is the product of the scales, exact for the unrotated and the uniformly
// scaled cases.
class Transform : public ComponentBase<Transform> {
public:
    Transform() = default;
    Transform(const Transform&) = default;
    ~Transform() override = default;

    Vector3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position);
    Vector3 localEulerAngles() const { return m_LocalEuler; }
    void SetLocalEulerAngles(Vector3 degrees);
    Quaternion localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    // Local point of this transform -> world, and back. An axis of zero scale maps to 0.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions: rotation only.
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    // Hierarchy, shared with GameObject.
    Transform* parent() const;
    // worldPositionStays keeps world position, rotation and scale; otherwise the local values
    // are kept. A parent inside this object's own subtree is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const; // "a/b/c" below this one
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const; // true for itself
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped
    void SetAsFirstSibling();
    void SetAsLastSibling();

protected:
    // After the parent changed (the local values may have changed too).
    virtual void OnTransformParentChanged() {}
    // After a child was added, removed or moved to another sibling index.
    virtual void OnTransformChildrenChanged() {}
    // After a local value changed (position, rotation or scale).
    virtual void OnLocalTransformChanged() {}

private:
    friend class GameObject;

    Vector3 m_LocalPosition;
    Vector3 m_LocalEuler;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
};

} // namespace pairwell::platform
