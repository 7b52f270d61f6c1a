/*
 * Animates one value of type T through a getter and a setter: it fixes a start and an end, then
 * writes the blend of the two for the eased progress it is handed. The tween_math overloads give
 * float, int, the vectors and Color the same operations, so the template needs no case per type.
 * Capture or CaptureFrom has to run before Apply, since until then start and end both equal the
 * given value.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/TweenTrack.h"

#include <cmath>
#include <functional>
#include <utility>

namespace pairwell::platform {

// The arithmetic a tweened value type needs.
namespace tween_math {

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Counters show whole numbers: rounded to the nearest.
inline int Lerp(int a, int b, float t)
{
    // Worked in double so that large ints keep their digits and b - a cannot overflow. Halves
    // round away from zero: 0 to 5 at t 0.5 is 2.5, written as 3.
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}

// The Color versions are plain overloads, which win over the templates below and work channel by
// channel.
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Times(Color a, int k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
template <typename T>
T Add(T a, T b) { return a + b; }
template <typename T>
T Sub(T a, T b) { return a - b; }
template <typename T>
T Times(T a, int k) { return a * static_cast<float>(k); }
// Stays in whole numbers; the template would go through float, which is inexact for large
// counters.
inline int Times(int a, int k) { return a * k; }

inline double Distance(float a, float b) { return std::fabs(b - a); }
inline double Distance(int a, int b) { return std::fabs(static_cast<double>(b) - a); }
inline double Distance(Vector2 a, Vector2 b) { return (b - a).Length(); }
inline double Distance(Vector3 a, Vector3 b) { return (b - a).Length(); }
inline double Distance(Color a, Color b)
{
    const Color d = Sub(b, a);
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

} // namespace tween_math

// A value of type T reached through a getter and a setter.
template <typename T>
class ValueTrack : public TweenTrack {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTrack(Getter getter, Setter setter, T given)
        : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_Given(given), m_Start(given), m_End(given)
    {
    }

    void Capture(bool relative) override
    {
        // The first capture wins, so a later call cannot take a half-played value as the start.
        if (m_Captured)
            return;
        m_Captured = true;
        m_Start = Read();
        // With a start of 3 and a given 2, the end is 5 when relative and 2 when not.
        m_End = ShapeEnd(m_Start, relative ? tween_math::Add(m_Start, m_Given) : m_Given);
    }
    void CaptureFrom(bool relative) override
    {
        // Marks the ends as settled, so a Capture that follows leaves this reversed pair alone.
        m_Captured = true;
        // Read before Write below replaces the current value. With 10 current and 4 given, it
        // plays 4 to 10, or 14 to 10 when relative.
        m_End = Read();
        m_Start = relative ? tween_math::Add(m_End, m_Given) : m_Given;
        Write(m_Start);
    }
    void Apply(float eased, int offsetLoops) override
    {
        // Shifts both ends by whole loops: 0 to 10 with offsetLoops 2 plays 20 to 30, so eased 0.5
        // writes 25.
        const T change = tween_math::Sub(m_End, m_Start);
        const T offset = tween_math::Times(change, offsetLoops);
        Write(Value(tween_math::Add(m_Start, offset), tween_math::Add(m_End, offset), eased));
    }
    double Distance() const override { return tween_math::Distance(m_Start, m_End); }
    void Release() override
    {
        // Drops whatever the two functions captured; from here Read returns the given value and
        // Write does nothing.
        m_Getter = nullptr;
        m_Setter = nullptr;
    }

protected:
    // Lets a track bend the end it was given (a rotation takes the shorter way round).
    virtual T ShapeEnd(const T& /*start*/, const T& end) const { return end; }
    // The value at eased progress between from and to.
    virtual T Value(const T& from, const T& to, float eased) const { return tween_math::Lerp(from, to, eased); }

private:
    T Read() const { return m_Getter ? m_Getter() : m_Given; }
    void Write(const T& value) const
    {
        if (m_Setter)
            m_Setter(value);
    }

    Getter m_Getter;
    Setter m_Setter;
    T m_Given;
    T m_Start;
    T m_End;
    bool m_Captured = false;
};

} // namespace pairwell::platform
