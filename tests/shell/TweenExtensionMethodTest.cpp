/*
 * Checks two rotation tweens on a bare element: a turn about z and a shake that fades back to its
 * starting angle. Some tests let frames run the tween, others jump to chosen times with Goto to
 * read the angle at the end of a move. Frames are a sixtieth of a second, so 30 of them make half
 * a second.
 */
#include "shell/TweenExtensionMethod.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pairwell {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

class TweenExtensionMethodTest : public testsupport::PlatformFixture {
protected:
    Transform* MakeElement(Vector3 euler)
    {
        Transform* t = GameObject::Create("Element")->transform();
        t->SetLocalEulerAngles(euler);
        return t;
    }
    static float Z(const Transform* t) { return t->localEulerAngles().z; }
};

// Half of a one-second linear turn to 270 is 135. The x and y angles start at 10 and 20, so a
// tween that reset them would show in the final comparison.
TEST_F(TweenExtensionMethodTest, DOLocalRotationZTurnsStraightAndKeepsTheOtherAngles)
{
    Transform* t = MakeElement({10, 20, 0});
    TweenExtensionMethod::DOLocalRotationZ(t, 270.0f, 1.0f)->SetEase(platform::Ease::Linear);

    RunFrames(30);
    // The long way round, as asked: not folded to -90.
    EXPECT_NEAR(Z(t), 135.0f, 0.5f);
    RunFrames(31);
    EXPECT_EQ(t->localEulerAngles(), (Vector3{10, 20, 270}));
}

// A vibrato of 6 gives 6 + 2 = 8 moves: half a step out, six full steps from side to side, and
// half a step home. That is seven steps in all, hence 0.5 / 7 s for a step.
TEST_F(TweenExtensionMethodTest, ShakeOfVibratoSixMakesEightFadingMovesBackToTheStart)
{
    const float z0 = 17.3f;
    Transform* t = MakeElement({0, 0, z0});
    auto shake = TweenExtensionMethod::DOShakeAnchorRotation(t, 0.5f, 20.0f, 6);

    EXPECT_EQ(shake->StepCount(), 8);
    EXPECT_FLOAT_EQ(shake->Duration(), 0.5f);

    // Each move ends on its angle: up by the strength, then swings that shrink by 20 / 7.
    const float step = 0.5f / 7.0f;
    const float fade = 20.0f / 7.0f;
    std::vector<std::pair<float, float>> ends = {{step / 2, z0 + 20.0f}};
    for (int i = 0; i < 6; ++i) {
        // The swing starts at 20 and loses 20 / 7, about 2.86, per move: 17.14 below the start,
        // then 14.29 above it, down to 2.86 above it for the sixth.
        const float amplitude = 20.0f - fade * static_cast<float>(i + 1);
        ends.push_back({step / 2 + step * static_cast<float>(i + 1), i % 2 == 0 ? z0 - amplitude : z0 + amplitude});
    }
    for (const auto& [time, angle] : ends) {
        shake->Goto(time);
        EXPECT_NEAR(Z(t), angle, 1e-3f) << "at " << time;
    }

    // The jumps above left the tween partway, so it is rewound before it plays through. The end is
    // compared exactly, as a shake must leave no drift behind.
    shake->Goto(0.0f);
    shake->Play();
    RunFrames(30);
    EXPECT_FALSE(shake->IsActive());
    EXPECT_EQ(Z(t), z0);
}

// The moves are the clamped vibrato plus 2: 0 and 1 both give 3, and 400 is cut to 100, giving
// 102. Strength is held between -180 and 180, and its sign decides which way the first move goes.
struct ClampCase {
    float strength;
    int vibrato;
    int moves;
    float firstAngle;
};

class ShakeClampTest : public TweenExtensionMethodTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ShakeClampTest, StrengthAndVibratoAreClamped)
{
    Transform* t = MakeElement({0, 0, 0});
    auto shake = TweenExtensionMethod::DOShakeAnchorRotation(t, 1.0f, GetParam().strength, GetParam().vibrato);
    EXPECT_EQ(shake->StepCount(), GetParam().moves);
    // The first move ends after half a step, and a step is the duration over moves - 1: with 3
    // moves that is 1 / 2 / 2 = 0.25 s.
    shake->Goto(1.0f / static_cast<float>(GetParam().moves - 1) / 2.0f);
    EXPECT_NEAR(Z(t), GetParam().firstAngle, 1e-3f);
    shake->Goto(1.0f);
    EXPECT_EQ(Z(t), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Widgets, ShakeClampTest,
                         ::testing::Values(ClampCase{500.0f, 0, 3, 180.0f}, ClampCase{-500.0f, 1, 3, -180.0f},
                                           ClampCase{40.0f, 400, 102, 40.0f}));

// The shake would last 30 frames but only 7 have run at the end, so it can be inactive only
// because its element went.
TEST_F(TweenExtensionMethodTest, TheShakeDiesWithItsElement)
{
    Transform* t = MakeElement({0, 0, 0});
    auto shake = TweenExtensionMethod::DOShakeAnchorRotation(t, 0.5f, 40.0f, 10);
    RunFrames(5);
    EXPECT_TRUE(platform::TweenManager::IsTweening(t));

    GameObject::Destroy(t->gameObject());
    RunFrames(2);
    EXPECT_FALSE(shake->IsActive());
}

} // namespace
} // namespace pairwell
