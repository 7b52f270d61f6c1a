/*
 * Runs the DO... shortcuts on a real Transform and checks the position, scale or angles they
 * produce halfway and at the end. The item hangs under a parent away from the origin, so mixing up
 * world and local space would show in the numbers. The other tests cover the way rotations turn,
 * jumps, killing by transform, and what is left of a tween when its object is destroyed or was
 * never there.
 */
#include "TweenFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace pairwell::platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// SetUp runs the base first, since the objects need a fresh platform. With the parent at x = 100,
// a local position of zero reads as {100, 0, 0} in the world.
class TransformTweensTest : public TweenFixture {
protected:
    void SetUp() override
    {
        TweenFixture::SetUp();
        m_Parent = GameObject::Create("Parent");
        m_Parent->transform()->SetPosition({100, 0, 0});
        m_Object = GameObject::Create("Item", m_Parent);
        m_Transform = m_Object->transform();
    }
    GameObject* m_Parent = nullptr;
    GameObject* m_Object = nullptr;
    Transform* m_Transform = nullptr;
};

// start launches the shortcut for 1 s and read fetches the property it should change; half and end
// are what read must return after 0.5 s and 1 s.
struct ShortcutCase {
    const char* name;
    std::function<TweenerPtr(Transform*)> start;
    std::function<Vector3(const Transform*)> read;
    Vector3 half;
    Vector3 end;
};

TEST_F(TransformTweensTest, ShortcutsMoveScaleAndTurnTheirPart)
{
    // DOMove goes from world x 100 to 110, hence 105 halfway. The single-axis cases also check
    // that the other two axes stay put. Angles are not wrapped: two full turns read 360 halfway
    // and 720 at the end.
    const std::vector<ShortcutCase> cases = {
        {"DOMove", [](Transform* t) { return DOMove(t, {110, 20, 0}, 1); }, [](const Transform* t) { return t->position(); },
         {105, 10, 0}, {110, 20, 0}},
        {"DOMoveY", [](Transform* t) { return DOMoveY(t, 20, 1); }, [](const Transform* t) { return t->position(); },
         {100, 10, 0}, {100, 20, 0}},
        {"DOLocalMove", [](Transform* t) { return DOLocalMove(t, {10, -20, 4}, 1); },
         [](const Transform* t) { return t->localPosition(); }, {5, -10, 2}, {10, -20, 4}},
        {"DOLocalMoveX", [](Transform* t) { return DOLocalMoveX(t, 8, 1); },
         [](const Transform* t) { return t->localPosition(); }, {4, 0, 0}, {8, 0, 0}},
        {"DOScale", [](Transform* t) { return DOScale(t, 3.0f, 1); }, [](const Transform* t) { return t->localScale(); },
         {2, 2, 2}, {3, 3, 3}},
        {"DOScaleX", [](Transform* t) { return DOScaleX(t, 0.0f, 1); }, [](const Transform* t) { return t->localScale(); },
         {0.5f, 1, 1}, {0, 1, 1}},
        {"DOLocalRotate beyond 360", [](Transform* t) { return DOLocalRotate(t, {0, 0, 720}, 1, RotateMode::FastBeyond360); },
         [](const Transform* t) { return t->localEulerAngles(); }, {0, 0, 360}, {0, 0, 720}},
        {"DOLocalRotate add", [](Transform* t) { return DOLocalRotate(t, {0, 0, 90}, 1, RotateMode::LocalAxisAdd); },
         [](const Transform* t) { return t->localEulerAngles(); }, {0, 0, 45}, {0, 0, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old tweens go first and the transform is set back after that, so each row starts
        // from the same pose.
        TweenManager::Reset();
        m_Transform->SetLocalPosition({0, 0, 0});
        m_Transform->SetLocalScale({1, 1, 1});
        m_Transform->SetLocalEulerAngles({0, 0, 0});
        auto tween = c.start(m_Transform)->SetEase(Ease::Linear);
        // The shortcut sets the transform as the target by itself, which is what lets KillTweensOf
        // and IsTweening find the tween.
        EXPECT_EQ(tween->Target(), m_Transform);
        Seconds(0.5);
        ExpectNear(c.read(m_Transform), c.half);
        Seconds(0.5);
        ExpectNear(c.read(m_Transform), c.end);
    }
}

TEST_F(TransformTweensTest, FastRotationTakesTheShorterWayRound)
{
    m_Transform->SetLocalEulerAngles({0, 0, 350});
    // Going from 350 down to 10 would be 340 degrees; the shorter way is 20 degrees up, passing
    // 360 and ending at 370.
    DOLocalRotate(m_Transform, {0, 0, 10}, 1)->SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(m_Transform->localEulerAngles().z, 360.0f, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(m_Transform->localEulerAngles().z, 370.0f, 1e-3f); // 10 degrees, one way round
}

TEST_F(TransformTweensTest, JumpHopsAboveThePathAndLandsOnTheEnd)
{
    // Two hops in 1 s last 0.5 s each, so the first peaks at 0.25 s, when x has covered a quarter
    // of 40.
    DOLocalJump(m_Transform, {40, 0, 0}, 10.0f, 2, 1.0f)->SetEase(Ease::Linear);
    Frames(15); // a quarter: the top of the first hop
    ExpectNear(m_Transform->localPosition(), {10, 10, 0});
    Frames(15); // half: between the hops, on the path
    ExpectNear(m_Transform->localPosition(), {20, 0, 0});
    Frames(30);
    ExpectNear(m_Transform->localPosition(), {40, 0, 0}, 1e-5f);
}

TEST_F(TransformTweensTest, TweenEndsSilentlyWhenItsObjectIsDestroyed)
{
    int calls = 0;
    bool gone = false;
    auto tween = DOLocalMove(m_Transform, {10, 0, 0}, 1)->OnComplete([&] { ++calls; })->OnUpdate([&] {
        if (gone)
            ++calls;
    });
    // The scale step would begin at 0.5 s, after the object is gone. It is skipped, yet the
    // sequence still completes.
    auto seq = Sequence::Create()->AppendInterval(0.5f)->Append(DOScale(m_Transform, 2.0f, 0.5f))->OnComplete([&] {
        ++calls;
    });
    Seconds(0.25);
    EXPECT_TRUE(TweenManager::IsTweening(m_Transform));
    GameObject::Destroy(m_Object); // gone at the end of the next frame
    Frames(1);
    // Set only after the frame that destroys the object, so updates up to then do not count. From
    // here on m_Object and m_Transform must not be used.
    gone = true;
    Seconds(1.0);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(calls, 1); // only the sequence's own completion
}

TEST_F(TransformTweensTest, KillTweensOfTheTransform)
{
    DOLocalMove(m_Transform, {10, 0, 0}, 1);
    DOScale(m_Transform, 2.0f, 1);
    Seconds(0.25);
    // Passing true completes the tweens before they end, so both properties jump from a quarter of
    // the way to their final values.
    EXPECT_EQ(TweenManager::KillTweensOf(m_Transform, true), 2);
    ExpectNear(m_Transform->localPosition(), {10, 0, 0});
    ExpectNear(m_Transform->localScale(), {2, 2, 2});
    EXPECT_FALSE(TweenManager::IsTweening(m_Transform));
}

TEST_F(TransformTweensTest, NullTransformGivesAnEndedTween)
{
    testsupport::LogCapture log;
    // The result is a tween that has already ended, not a null pointer, so callers can go on
    // chaining setters.
    auto tween = DOMove(nullptr, {1, 1, 1}, 1)->SetEase(Ease::OutBack);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(log.Contains("DOMove: no transform", LogLevel::Warning));
    // Running frames shows that nothing is left behind that would step on the null transform.
    Seconds(0.5);
}

} // namespace
} // namespace pairwell::platform
