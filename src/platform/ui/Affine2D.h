#pragma once

#include "platform/core/Vector2.h"

#include <cmath>

namespace pairwell::platform {

// A 2D affine map p' = (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // this after o: (this * o)(p) = this(o(p)).
    constexpr Affine2D operator*(const Affine2D& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // Identity when singular, so a zero scale maps everything to one point instead of NaN.
    Affine2D Inverse() const
    {
        const float det = a * d - b * c;
        if (std::abs(det) < 1e-12f)
            return {0, 0, 0, 0, 0, 0};
        const float id = 1.0f / det;
        Affine2D r{d * id, -b * id, -c * id, a * id, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    bool Invertible() const { return std::abs(a * d - b * c) >= 1e-12f; }

    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees)
    {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translate * rotate * scale, as a transform's local values compose.
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s)
    {
        return Translation(t) * Rotation(degrees) * Scale(s);
    }
};

} // namespace pairwell::platform
