#pragma once

#include "platform/core/Vector3.h"

#include <cmath>
#include <numbers>

namespace pairwell::platform {

// Unit rotation. Euler angles are in degrees and applied z, then x, then y (a 2D rotation is
// just z), so angles read back the way they were set for the common cases.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis)
    {
        const float len = axis.Length();
        if (len <= 0.0f)
            return {};
        const float half = degrees * kDegToRad * 0.5f;
        const float s = std::sin(half) / len;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }

    static Quaternion Euler(Vector3 degrees)
    {
        return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
    }

    // Angles in 0..360, inverse of Euler.
    Vector3 EulerAngles() const
    {
        const float sinX = 2.0f * (w * x - y * z);
        float ex = 0.0f;
        float ey = 0.0f;
        float ez = 0.0f;
        if (std::fabs(sinX) >= 0.99999f) {
            // Gimbal lock: fold the y turn into z.
            ex = std::copysign(90.0f, sinX);
            ey = 2.0f * std::atan2(y, w) * kRadToDeg;
            ez = 0.0f;
        } else {
            ex = std::asin(sinX) * kRadToDeg;
            ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
            ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
        }
        return {Wrap(ex), Wrap(ey), Wrap(ez)};
    }

    constexpr Quaternion operator*(Quaternion o) const
    {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    Vector3 operator*(Vector3 v) const
    {
        // v' = v + 2w(q x v) + 2 q x (q x v)
        const Vector3 q{x, y, z};
        const Vector3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    static constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
    static constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

private:
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Wrap(float degrees)
    {
        float d = std::fmod(degrees, 360.0f);
        if (d < 0.0f)
            d += 360.0f;
        if (d >= 359.9995f)
            d = 0.0f;
        return d;
    }
};

} // namespace pairwell::platform
