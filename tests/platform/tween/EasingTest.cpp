/*
 * Checks the curves returned by Easing::Evaluate against numbers worked out beforehand and against
 * rules about their shape. One table, kCurves, holds three inner samples per curve and drives both
 * the formula test and the clamping test. Other tests sweep progress from 0 to 1 in steps of a
 * thousandth to find how far a curve swings past its ends. The last test passes the optional shape
 * arguments for Back and Elastic. The tests share only constant data, so their order does not
 * matter.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pairwell::platform {
namespace {

// In and Out partners mirror each other, Out(t) = 1 - In(1 - t), which helps when checking a row:
// InQuad gives 0.0625 at 0.25, so OutQuad must give 0.9375 at 0.75.
struct EaseCase {
    Ease ease;
    std::array<float, 3> atQuarters; // values at 0.25, 0.5, 0.75
};

// Values worked out from each curve's formula.
const std::vector<EaseCase> kCurves = {
    {Ease::Linear, {0.25f, 0.5f, 0.75f}},
    {Ease::InSine, {0.0761205f, 0.2928932f, 0.6173166f}},
    {Ease::OutSine, {0.3826834f, 0.7071068f, 0.9238795f}},
    {Ease::InOutSine, {0.1464466f, 0.5000000f, 0.8535534f}},
    {Ease::InQuad, {0.0625000f, 0.2500000f, 0.5625000f}},
    {Ease::OutQuad, {0.4375000f, 0.7500000f, 0.9375000f}},
    {Ease::InOutQuad, {0.1250000f, 0.5000000f, 0.8750000f}},
    {Ease::InCubic, {0.0156250f, 0.1250000f, 0.4218750f}},
    {Ease::OutCubic, {0.5781250f, 0.8750000f, 0.9843750f}},
    {Ease::InOutCubic, {0.0625000f, 0.5000000f, 0.9375000f}},
    {Ease::InQuart, {0.0039062f, 0.0625000f, 0.3164062f}},
    {Ease::OutQuart, {0.6835938f, 0.9375000f, 0.9960938f}},
    {Ease::InOutQuart, {0.0312500f, 0.5000000f, 0.9687500f}},
    {Ease::InQuint, {0.0009766f, 0.0312500f, 0.2373047f}},
    {Ease::OutQuint, {0.7626953f, 0.9687500f, 0.9990234f}},
    {Ease::InOutQuint, {0.0156250f, 0.5000000f, 0.9843750f}},
    {Ease::InExpo, {0.0055243f, 0.0312500f, 0.1767767f}},
    {Ease::OutExpo, {0.8232233f, 0.9687500f, 0.9944757f}},
    {Ease::InOutExpo, {0.0156250f, 0.5000000f, 0.9843750f}},
    {Ease::InCirc, {0.0317542f, 0.1339746f, 0.3385622f}},
    {Ease::OutCirc, {0.6614378f, 0.8660254f, 0.9682458f}},
    {Ease::InOutCirc, {0.0669873f, 0.5000000f, 0.9330127f}},
    {Ease::InBack, {-0.0641366f, -0.0876975f, 0.1825903f}},
    {Ease::OutBack, {0.8174097f, 1.0876975f, 1.0641366f}},
    {Ease::InOutBack, {-0.0996818f, 0.5000000f, 1.0996818f}},
    {Ease::InElastic, {-0.0055243f, -0.0156250f, 0.0883883f}},
    {Ease::OutElastic, {0.9116117f, 1.0156250f, 1.0055243f}},
    {Ease::InOutElastic, {0.0119694f, 0.5000000f, 0.9880306f}},
    {Ease::InBounce, {0.0273438f, 0.2343750f, 0.5273438f}},
    {Ease::OutBounce, {0.4726562f, 0.7656250f, 0.9726562f}},
    {Ease::InOutBounce, {0.1171875f, 0.5000000f, 0.8828125f}},
};

TEST(EasingTest, CurvesMatchTheirFormulasAndEndpoints)
{
    for (const auto& c : kCurves) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
        // i = 0, 1, 2 gives progress 0.25, 0.5, 0.75. The tolerance covers the table's seven
        // decimals and float rounding.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f * static_cast<float>(i + 1)), c.atQuarters[static_cast<std::size_t>(i)], 2e-6f);
    }
}

TEST(EasingTest, ProgressOutsideTheRangeIsClamped)
{
    for (const auto& c : kCurves) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, -0.5f), Easing::Evaluate(c.ease, 0.0f));
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 2.0f), Easing::Evaluate(c.ease, 1.0f));
    }
}

struct Extreme {
    Ease ease;
    float at;
    float value;
};

TEST(EasingTest, BackAndElasticOvershoot)
{
    // Back passes the end by about 10 %, Elastic by about 37 %, at these points.
    const std::vector<Extreme> extremes = {
        {Ease::InBack, 0.4199f, -0.1000041f},
        {Ease::OutBack, 0.5801f, 1.1000041f},
        {Ease::InElastic, 0.86526f, -0.3730980f},
        {Ease::OutElastic, 0.13474f, 1.3730980f},
    };
    for (const auto& e : extremes) {
        SCOPED_TRACE(static_cast<int>(e.ease));
        EXPECT_NEAR(Easing::Evaluate(e.ease, e.at), e.value, 1e-5f);
        // Starting at 0 and 1 means only values outside the normal range can move these two.
        float lowest = 0.0f;
        float highest = 1.0f;
        for (int i = 0; i <= 1000; ++i) {
            const float v = Easing::Evaluate(e.ease, static_cast<float>(i) / 1000.0f);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // The sign of value picks the side: a negative one is a dip below 0, the others are peaks
        // above 1. The tolerance is ten times wider than for the single point, because the sweep
        // can miss the true extreme by up to half a step.
        EXPECT_NEAR(e.value < 0.0f ? lowest : highest, e.value, 1e-4f);
    }
}

TEST(EasingTest, BounceNeverLeavesTheRange)
{
    for (Ease ease : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce})
        for (int i = 0; i <= 1000; ++i) {
            const float v = Easing::Evaluate(ease, static_cast<float>(i) / 1000.0f);
            // A millionth of slack absorbs float rounding where a bounce touches 0 or 1.
            EXPECT_GE(v, -1e-6f);
            EXPECT_LE(v, 1.0f + 1e-6f);
        }
}

TEST(EasingTest, ShapeParametersChangeBackAndElastic)
{
    // Overshoot 3: OutBack peaks at 1.25.
    float highest = 0.0f;
    // With u = t - 1 the curve is 1 + 4u^3 + 3u^2, which peaks at u = -0.5: 1 - 0.5 + 0.75 = 1.25.
    // That is t = 0.5, a point the sweep hits at i = 500.
    for (int i = 0; i <= 1000; ++i)
        highest = std::max(highest, Easing::Evaluate(Ease::OutBack, static_cast<float>(i) / 1000.0f, 3.0f));
    EXPECT_NEAR(highest, 1.25f, 1e-3f);
    // Overshoot 0 turns Back into a cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // Amplitude 2 and period 0.5: 2 * 2^-5 * sin((0.5 - s) * 4 pi) + 1 with s = 0.5 / (2 pi) * asin(0.5).
    const float s = 0.5f / (2.0f * 3.14159265f) * std::asin(0.5f);
    // s comes to 1/24, so the sine is taken at 330 degrees and is -0.5; expected is then 1 -
    // 0.03125 = 0.96875.
    const float expected = 2.0f * std::pow(2.0f, -5.0f) * std::sin((0.5f - s) * 4.0f * 3.14159265f) + 1.0f;
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 2.0f, 0.5f), expected, 1e-5f);
    // An amplitude below 1 is raised to 1: the default curve.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.3f, 0.5f), Easing::Evaluate(Ease::OutElastic, 0.3f), 1e-6f);
}

} // namespace
} // namespace pairwell::platform
