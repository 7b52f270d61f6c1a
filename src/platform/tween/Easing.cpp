/*
 * Maps progress to eased progress, one formula per curve, with no stored state. The short Evaluate
 * picks a default shape value and calls the full one, which clamps t to 0..1 and then chooses the
 * curve. The helpers rely on that clamp for their range. The two halves of each InOut curve meet
 * at 0.5.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pairwell::platform {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2.0f * Pi;

float Power(float t, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1.0f - Power(1.0f - t, n); }
// The factor 2^(n-1) brings the first half to 0.5 at the middle, where the second takes over: with
// n = 2, 0.25 gives 2 * 0.0625 = 0.125 and 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPow(float t, int n)
{
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas of equal steepness. Since n is d squared, neighbours meet at 1: the first gives 1
// at 1/d, and the second, 0.5/d from its centre there, gives 0.25 + 0.75. The last ends at
// 0.015625 + 0.984375 = 1.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The amplitude below 1 is raised to 1 (a smaller one would not reach the end); the phase
// shift makes the curve pass through the end points.
struct ElasticShape {
    float amplitude;
    float period;
    float shift;
};

// The shift makes the sine equal 1 / amplitude at the end point, which cancels the amplitude
// there: amplitude 2 with period 0.3 gives asin(0.5) = Pi / 6 and a shift of 0.025. An amplitude
// below 1 would push the asin argument above 1 and give NaN, hence the fixed quarter period.
ElasticShape Elastic(float amplitude, float period, float defaultPeriod)
{
    const float p = period > 0.0f ? period : defaultPeriod;
    if (amplitude < 1.0f)
        return {1.0f, p, p / 4.0f};
    return {amplitude, p, p / TwoPi * std::asin(1.0f / amplitude)};
}

float InElastic(float t, const ElasticShape& e)
{
    // At t = 0 the power term is still 2^-10, not 0, so the end values are returned outright.
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    return -(e.amplitude * std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - e.shift) * TwoPi / e.period));
}

float OutElastic(float t, const ElasticShape& e)
{
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    return e.amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - e.shift) * TwoPi / e.period) + 1.0f;
}

float InOutElastic(float t, const ElasticShape& e)
{
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    // u runs from -1 to 1; at 0 the wave is -1 / amplitude, so both branches give 0.5.
    const float u = 2.0f * t - 1.0f;
    const float wave = std::sin((u - e.shift) * TwoPi / e.period);
    if (u < 0.0f)
        return -0.5f * e.amplitude * std::pow(2.0f, 10.0f * u) * wave;
    return 0.5f * e.amplitude * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

// With s = 1.70158, t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088: the curve first dips
// below 0. An s of 0 leaves plain t cubed.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s)
{
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float InOutBack(float t, float s)
{
    const float k = s * 1.525f;
    const float u = 2.0f * t;
    // Both halves give 0.5 at u = 1 whatever k is, so changing the overshoot opens no step in the
    // middle.
    if (u < 1.0f)
        return 0.5f * u * u * ((k + 1.0f) * u - k);
    const float v = u - 2.0f;
    return 0.5f * (v * v * ((k + 1.0f) * v + k) + 2.0f);
}

float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpo(float t)
{
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

// The max keeps the sqrt argument from going below 0, where the result would be NaN.
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float OutCirc(float t) { return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f))); }
float InOutCirc(float t)
{
    if (t < 0.5f)
        return (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f;
    const float u = -2.0f * t + 2.0f;
    return (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f) / 2.0f;
}

bool IsElastic(Ease ease) { return ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic; }

} // namespace

float Easing::Evaluate(Ease ease, float t)
{
    // One parameter has two meanings, so its default depends on the curve: 1 for Elastic, 1.70158
    // otherwise.
    return Evaluate(ease, t, IsElastic(ease) ? DefaultAmplitude : DefaultOvershoot, 0.0f);
}

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine: return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOutExpo(t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return OutCirc(t);
    case Ease::InOutCirc: return InOutCirc(t);
    case Ease::InBack: return InBack(t, overshootOrAmplitude);
    case Ease::OutBack: return OutBack(t, overshootOrAmplitude);
    case Ease::InOutBack: return InOutBack(t, overshootOrAmplitude);
    case Ease::InElastic: return InElastic(t, Elastic(overshootOrAmplitude, period, 0.3f));
    case Ease::OutElastic: return OutElastic(t, Elastic(overshootOrAmplitude, period, 0.3f));
    case Ease::InOutElastic: return InOutElastic(t, Elastic(overshootOrAmplitude, period, 0.45f));
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half is a whole bounce squeezed into half the range: t = 0.25 uses OutBounce(0.5) =
    // 0.765625 and gives (1 - 0.765625) / 2, about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

} // namespace pairwell::platform
