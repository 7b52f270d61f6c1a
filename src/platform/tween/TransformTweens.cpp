/*
 * Builds tweens that move, scale, turn or hop a Transform. The public functions choose an accessor
 * pair and hand it with the target value to Whole, Axis, Rotate or Jump. Those give back an
 * already ended tween for a null transform; otherwise they wrap the accessors in a track, and
 * OnTransform turns the track into a tween bound to the transform. World and local versions share
 * the same builders and differ in the accessors they pass.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/JumpTrack.h"
#include "platform/tween/ValueTrack.h"

#include <cmath>
#include <functional>

namespace pairwell::platform {

namespace {

using Vector3Getter = std::function<Vector3()>;
using Vector3Setter = std::function<void(Vector3)>;

// Getter and setter of one property, as closures over a bare Transform pointer; they may run only
// while that transform lives.
struct Access {
    Vector3Getter get;
    Vector3Setter set;
};

Access WorldPosition(Transform* t)
{
    return {[t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }};
}
Access LocalPosition(Transform* t)
{
    return {[t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }};
}
Access LocalScale(Transform* t)
{
    return {[t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }};
}
Access WorldEuler(Transform* t)
{
    return {[t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }};
}
Access LocalEuler(Transform* t)
{
    return {[t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }};
}

// A killed tween instead of null lets callers go on chaining options on the result without a test
// of their own.
TweenerPtr Ended(const char* what)
{
    Log::Warning("{}: no transform", what);
    auto tween = Tweener::Make(nullptr, 0.0f);
    tween->Kill();
    return tween;
}

TweenerPtr OnTransform(Transform* t, std::unique_ptr<TweenTrack> track, float duration)
{
    // The transform's Watch goes along with the target because the track's closures have no check
    // of their own.
    return Tweener::Make(std::move(track), duration)->SetTarget(t, t->Watch());
}

TweenerPtr Whole(const char* what, Transform* t, Access (*access)(Transform*), Vector3 end, float duration)
{
    if (!t)
        return Ended(what);
    Access a = access(t);
    return OnTransform(t, std::make_unique<ValueTrack<Vector3>>(std::move(a.get), std::move(a.set), end), duration);
}

// One component of a vector value; the others are left as they are at every step.
TweenerPtr Axis(const char* what, Transform* t, Access (*access)(Transform*), float Vector3::*axis, float end,
                float duration)
{
    if (!t)
        return Ended(what);
    Access a = access(t);
    auto get = [get = a.get, axis] { return get().*axis; };
    // Reads the vector afresh on each write, so separate X and Y tweens can run together: at (1,
    // 2, 3) an x of 5 writes (5, 2, 3), with whatever y the other tween has just set.
    auto set = [get = a.get, set = a.set, axis](float v) {
        Vector3 value = get();
        value.*axis = v;
        set(value);
    };
    return OnTransform(t, std::make_unique<ValueTrack<float>>(get, set, end), duration);
}

// fmod keeps the sign and leaves less than a full turn, and the branches fold that into -180..180:
// 350 gives -10, -270 gives 90. Exactly 180 or -180 stays as it is, so a half turn keeps its
// direction.
float ShortestTurn(float degrees)
{
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d < -180.0f)
        d += 360.0f;
    return d;
}

class RotationTrack final : public ValueTrack<Vector3> {
public:
    RotationTrack(Access access, Vector3 end, RotateMode mode)
        : ValueTrack<Vector3>(std::move(access.get), std::move(access.set), end), m_Mode(mode)
    {
    }

protected:
    // Fast replaces the end with the start plus the shortest turn on each axis: from 350 to 10 the
    // difference -340 becomes 20 and the end 370, so interpolation passes 360 instead of going
    // back through 180. The shaped end may thus lie outside 0..360.
    Vector3 ShapeEnd(const Vector3& start, const Vector3& end) const override
    {
        if (m_Mode != RotateMode::Fast)
            return end;
        return start + Vector3{ShortestTurn(end.x - start.x), ShortestTurn(end.y - start.y), ShortestTurn(end.z - start.z)};
    }

private:
    RotateMode m_Mode;
};

TweenerPtr Rotate(const char* what, Transform* t, Access (*access)(Transform*), Vector3 end, float duration,
                  RotateMode mode)
{
    if (!t)
        return Ended(what);
    auto tween = OnTransform(t, std::make_unique<RotationTrack>(access(t), end, mode), duration);
    // Relative makes the angles an amount added to the start; ShapeEnd does not shorten them in
    // this mode, so 720 stays two turns.
    return mode == RotateMode::LocalAxisAdd ? tween->SetRelative(true) : tween;
}

// The straight path plus one parabola per hop: 4u(1 - u) is 0 at both ends of a hop and 1 at
// its middle.
TweenerPtr Jump(const char* what, Transform* t, Access (*access)(Transform*), Vector3 end, float power, int jumps,
                float duration)
{
    if (!t)
        return Ended(what);
    Access a = access(t);
    // With 2 jumps and power 3, eased progress 0.25 is the middle of the first hop and adds 3 to
    // y; at 0.5 the path is back on the line. JumpTrack raises a count below 1 to 1.
    return OnTransform(t, std::make_unique<JumpTrack<Vector3>>(std::move(a.get), std::move(a.set), end, power, jumps),
                       duration);
}

} // namespace

// Writes all three components at each step, unlike the single-axis versions below, so it does not
// mix with them on one transform.
TweenerPtr DOMove(Transform* t, Vector3 end, float d) { return Whole("DOMove", t, WorldPosition, end, d); }
TweenerPtr DOMoveX(Transform* t, float x, float d) { return Axis("DOMoveX", t, WorldPosition, &Vector3::x, x, d); }
TweenerPtr DOMoveY(Transform* t, float y, float d) { return Axis("DOMoveY", t, WorldPosition, &Vector3::y, y, d); }
TweenerPtr DOMoveZ(Transform* t, float z, float d) { return Axis("DOMoveZ", t, WorldPosition, &Vector3::z, z, d); }
TweenerPtr DOLocalMove(Transform* t, Vector3 end, float d) { return Whole("DOLocalMove", t, LocalPosition, end, d); }
TweenerPtr DOLocalMoveX(Transform* t, float x, float d)
{
    return Axis("DOLocalMoveX", t, LocalPosition, &Vector3::x, x, d);
}
TweenerPtr DOLocalMoveY(Transform* t, float y, float d)
{
    return Axis("DOLocalMoveY", t, LocalPosition, &Vector3::y, y, d);
}
TweenerPtr DOLocalMoveZ(Transform* t, float z, float d)
{
    return Axis("DOLocalMoveZ", t, LocalPosition, &Vector3::z, z, d);
}

TweenerPtr DOScale(Transform* t, Vector3 end, float d) { return Whole("DOScale", t, LocalScale, end, d); }
// One number for all three axes gives a uniform end scale.
TweenerPtr DOScale(Transform* t, float end, float d) { return Whole("DOScale", t, LocalScale, {end, end, end}, d); }
TweenerPtr DOScaleX(Transform* t, float x, float d) { return Axis("DOScaleX", t, LocalScale, &Vector3::x, x, d); }
TweenerPtr DOScaleY(Transform* t, float y, float d) { return Axis("DOScaleY", t, LocalScale, &Vector3::y, y, d); }
TweenerPtr DOScaleZ(Transform* t, float z, float d) { return Axis("DOScaleZ", t, LocalScale, &Vector3::z, z, d); }

TweenerPtr DORotate(Transform* t, Vector3 end, float d, RotateMode mode)
{
    return Rotate("DORotate", t, WorldEuler, end, d, mode);
}
TweenerPtr DOLocalRotate(Transform* t, Vector3 end, float d, RotateMode mode)
{
    return Rotate("DOLocalRotate", t, LocalEuler, end, d, mode);
}

// The arc is added to world y here and to local y in DOLocalJump, where a rotated parent tilts it.
TweenerPtr DOJump(Transform* t, Vector3 end, float power, int jumps, float d)
{
    return Jump("DOJump", t, WorldPosition, end, power, jumps, d);
}
TweenerPtr DOLocalJump(Transform* t, Vector3 end, float power, int jumps, float d)
{
    return Jump("DOLocalJump", t, LocalPosition, end, power, jumps, d);
}

} // namespace pairwell::platform
