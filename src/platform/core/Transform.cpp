/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * the parent chain on demand, with nothing cached. The world setters convert into the parent's
 * space and then use the local setters, so the same change hook runs. Rotation is held both as a
 * quaternion and as Euler degrees, and code that changes one must update the other. The hierarchy
 * itself lives in GameObject and Scene, which the sibling methods read and MoveTo rearranges.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <limits>

namespace pairwell::platform {

namespace {

float DivideOrZero(float value, float by)
{
    // A zero scale flattens the axis, so no original value can be recovered and 0 stands in for
    // infinity or NaN.
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 DivideOrZero(Vector3 value, Vector3 by)
{
    return {DivideOrZero(value.x, by.x), DivideOrZero(value.y, by.y), DivideOrZero(value.z, by.z)};
}

// Quaternion::Inverse only negates x, y and z, which is a true inverse just for unit length. A
// zero quaternion becomes the identity.
Quaternion Normalized(Quaternion q)
{
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (len <= 0.0f)
        return {};
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

} // namespace

void Transform::SetLocalPosition(Vector3 position)
{
    m_LocalPosition = position;
    OnLocalTransformChanged();
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    // The degrees are kept as given, so 450 reads back as 450, while SetLocalRotation derives them
    // and would give 90.
    m_LocalEuler = degrees;
    m_LocalRotation = Quaternion::Euler(degrees);
    OnLocalTransformChanged();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    m_LocalRotation = Normalized(rotation);
    m_LocalEuler = m_LocalRotation.EulerAngles();
    OnLocalTransformChanged();
}

void Transform::SetLocalScale(Vector3 scale)
{
    m_LocalScale = scale;
    OnLocalTransformChanged();
}

Vector3 Transform::position() const
{
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 world)
{
    const Transform* p = parent();
    SetLocalPosition(p != nullptr ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const
{
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quaternion world)
{
    const Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. Under a
    // parent turned 30 degrees about z, a world turn of 90 is stored as 60.
    SetLocalRotation(p != nullptr ? p->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const
{
    const Transform* p = parent();
    return p != nullptr ? p->lossyScale().Scaled(m_LocalScale) : m_LocalScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    Vector3 point = local;
    // Scale, then rotate, then translate, one level per pass. With scale 2, a 90 degree z turn and
    // position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
    for (const Transform* t = this; t != nullptr; t = t->parent())
        point = t->m_LocalRotation * point.Scaled(t->m_LocalScale) + t->m_LocalPosition;
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Transform* p = parent();
    const Vector3 inParent = p != nullptr ? p->InverseTransformPoint(world) : world;
    // The steps of TransformPoint undone in reverse order, after the recursion has undone the
    // outer levels.
    return DivideOrZero(m_LocalRotation.Inverse() * (inParent - m_LocalPosition), m_LocalScale);
}

Transform* Transform::parent() const
{
    const GameObject* go = gameObject();
    return go != nullptr && go->m_Parent != nullptr ? go->m_Parent->m_Transform : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    GameObject* self = gameObject();
    GameObject* target = newParent != nullptr ? newParent->gameObject() : nullptr;
    if (target == self->m_Parent)
        return;
    // IsChildOf is true for the transform itself, so self-parenting is refused too. Either case
    // would close the parent chain into a loop that root() could never leave.
    if (target != nullptr && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '{}' cannot be placed under its own child '{}'", self->name(), target->name());
        return;
    }
    // Without a new parent this compares equal by construction, so the last condition below is
    // what stops a template from being detached.
    const bool targetIsTemplate = target != nullptr ? target->IsTemplate() : self->IsTemplate();
    if (targetIsTemplate != self->IsTemplate() || (target == nullptr && self->IsTemplate())) {
        Log::Error("SetParent: '{}' cannot move between a template and a scene", self->name());
        return;
    }
    // Read before MoveTo, because these values depend on the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    self->MoveTo(target);
    if (worldPositionStays) {
        // The fields are written directly so the hook runs once, with all three values final.
        m_LocalPosition = newParent != nullptr ? newParent->InverseTransformPoint(worldPosition) : worldPosition;
        m_LocalRotation =
            Normalized(newParent != nullptr ? newParent->rotation().Inverse() * worldRotation : worldRotation);
        m_LocalEuler = m_LocalRotation.EulerAngles();
        // Per axis, a world scale of 6 under a parent scale of 2 becomes 3.
        m_LocalScale = newParent != nullptr ? DivideOrZero(worldScale, newParent->lossyScale()) : worldScale;
        OnLocalTransformChanged();
    }
    OnTransformParentChanged();
    self->RefreshActive();
}

int Transform::childCount() const
{
    return gameObject()->childCount();
}

Transform* Transform::GetChild(int index) const
{
    const GameObject* child = gameObject()->GetChild(index);
    return child != nullptr ? child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first match in sibling order wins and there is no backtracking: if two children are
        // named "a" and only the second holds "b", "a/b" finds nothing.
        for (int i = 0; i < current->childCount() && next == nullptr; ++i) {
            const Transform* child = current->GetChild(i);
            if (child->gameObject()->name() == part && !child->gameObject()->IsDestroying())
                next = child;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path leaves current at this object, which counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::root() const
{
    const Transform* t = this;
    while (t->parent() != nullptr)
        t = t->parent();
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* t = this; t != nullptr; t = t->parent())
        if (t == ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const
{
    const GameObject* self = gameObject();
    if (self->m_Parent != nullptr) {
        const auto& siblings = self->m_Parent->m_Children;
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == self)
                return static_cast<int>(i);
        return -1;
    }
    return self->m_Scene != nullptr ? self->m_Scene->IndexOf(self) : 0;
}

void Transform::SetSiblingIndex(int index)
{
    GameObject* self = gameObject();
    if (self->m_Parent == nullptr && self->m_Scene == nullptr)
        return;
    const int count = self->m_Parent != nullptr ? self->m_Parent->childCount() : self->m_Scene->rootCount();
    // The object is in its own list, so count is at least 1 and the clamp range is valid. Among 4
    // siblings, the maximum int from SetAsLastSibling becomes 3.
    index = std::clamp(index, 0, count - 1);
    if (index == GetSiblingIndex())
        return;
    self->MoveTo(self->m_Parent, index);
}

void Transform::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

} // namespace pairwell::platform
