/*
 * Drives single tweens through their whole life: delay, start, easing, loops, completion, killing
 * and restarting. Most tests tween m_Value or a local through a getter and a setter, run a number
 * of frames and compare the result with a value worked out by hand. Callbacks either count or
 * write to m_Log, which shows what fired and what stayed silent. A tween is configured in the same
 * statement that creates it, before the next frame steps it, so the settings are in place when it
 * starts.
 */
#include "TweenFixture.h"

#include "platform/core/LifeToken.h"
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include <memory>

namespace pairwell::platform {
namespace {

class TweenTest : public TweenFixture {
protected:
    float m_Value = 0.0f;
    // The getter supplies the start value and the setter receives every new one; both reach
    // m_Value through this, so the tween may not be stepped after the fixture is gone.
    Tweener::Ptr FloatTo(float end, float duration)
    {
        return Tweener::To([this] { return m_Value; }, [this](float v) { m_Value = v; }, end, duration);
    }
};

TEST_F(TweenTest, ReachesTheEndExactlyAtItsDurationFollowingItsEase)
{
    // The handle is kept so that the state can still be asked for after the tween has ended.
    auto linear = FloatTo(10.0f, 1.0f)->SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_NEAR(m_Value, 2.5f, 1e-4f);
    Seconds(0.5);
    EXPECT_NEAR(m_Value, 7.5f, 1e-4f);
    EXPECT_TRUE(linear->IsPlaying());
    Seconds(0.25);
    EXPECT_FLOAT_EQ(m_Value, 10.0f);
    EXPECT_FALSE(linear->IsActive()); // auto-killed once done
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged)
{
    auto tween = FloatTo(1.0f, 1.0f);
    EXPECT_EQ(tween->GetEase(), Ease::OutQuad);
    Seconds(0.5);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75; a linear tween would be at 0.5.
    EXPECT_NEAR(m_Value, 0.75f, 1e-4f);

    // Set before the next tween is made, which takes up the new default as soon as it exists.
    TweenManager::SetDefaultEase(Ease::Linear);
    EXPECT_EQ(FloatTo(0.0f, 1.0f)->GetEase(), Ease::Linear);
}

TEST_F(TweenTest, CustomEaseFunctionShapesProgress)
{
    FloatTo(1.0f, 1.0f)->SetEase([](float t) { return t * t * t; });
    Seconds(0.5);
    EXPECT_NEAR(m_Value, 0.125f, 1e-4f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTweensButNotUnscaledOnes)
{
    float ui = 0.0f;
    FloatTo(1.0f, 1.0f)->SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow real time, so it ignores the time scale.
    Tweener::To([&] { return ui; }, [&](float v) { ui = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    Seconds(0.25);
    Time::SetTimeScale(0.0f);
    Seconds(0.5);
    EXPECT_NEAR(m_Value, 0.25f, 1e-4f);
    EXPECT_NEAR(ui, 0.75f, 1e-4f);
    Time::SetTimeScale(2.0f);
    Seconds(0.25);
    // 0.25 s at scale 1, nothing at scale 0, then 0.25 s at scale 2: 0.25 + 0 + 0.5.
    EXPECT_NEAR(m_Value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValueIsReadWhenItEnds)
{
    auto tween = FloatTo(10.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart(Note("start"));
    Frames(15);
    m_Value = 4.0f; // changed during the delay: the tween starts from here
    Frames(14);
    // 29 frames have passed and the delay lasts 30. The tween may not have read its start value
    // yet, or the change to 4 would be lost.
    EXPECT_FALSE(tween->HasStarted());
    EXPECT_TRUE(m_Log.empty());
    Frames(1);
    EXPECT_EQ(m_Log, std::vector<std::string>{"start"});
    Seconds(0.5);
    // Halfway from 4 to 10 is 7; from the original 0 it would be 5.
    EXPECT_NEAR(m_Value, 7.0f, 1e-3f);
}

// The value expected after at seconds of a 1 s tween from 0 to 10 that runs loops times.
struct LoopCase {
    LoopType type;
    int loops;
    double at;
    float expected;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement)
{
    // Incremental starts each pass where the last one ended, so 1.5 s gives 10 + 5 and 3 s gives
    // 30. Yoyo ends at the start after an even number of passes and at the end after an odd one: 0
    // for two, 10 for three.
    const std::vector<LoopCase> cases = {
        {LoopType::Restart, 3, 1.25, 2.5f},     {LoopType::Restart, 3, 3.0, 10.0f},
        {LoopType::Yoyo, 2, 1.25, 7.5f},        {LoopType::Yoyo, 2, 2.0, 0.0f},
        {LoopType::Yoyo, 3, 3.0, 10.0f},        {LoopType::Incremental, 3, 1.5, 15.0f},
        {LoopType::Incremental, 3, 3.0, 30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " x" << c.loops << " at " << c.at);
        // Cases that stop before their last loop leave a tween whose callbacks refer to counters
        // of that round, so it must go before the next frame runs.
        TweenManager::Reset();
        m_Value = 0.0f;
        int steps = 0;
        int completions = 0;
        FloatTo(10.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type)->OnStepComplete([&] { ++steps; })
            ->OnComplete([&] { ++completions; });
        Seconds(c.at);
        EXPECT_NEAR(m_Value, c.expected, 1e-3f);
        const bool done = c.at >= c.loops;
        EXPECT_EQ(completions, done ? 1 : 0);
        // OnStepComplete fires once for each finished pass, the last one included: one step at
        // 1.25 s, three at 3 s.
        EXPECT_EQ(steps, static_cast<int>(c.at + 1e-9));
    }
}

TEST_F(TweenTest, DelayBeforeAnEndlessLoopRunsOnce)
{
    int loopsDone = 0;
    auto tween = FloatTo(1.0f, 0.5f)->SetEase(Ease::Linear)->SetDelay(1.0f)->SetLoops(-1)->OnStepComplete([&] {
        ++loopsDone;
    });
    Seconds(1.0);
    EXPECT_NEAR(m_Value, 0.0f, 1e-4f);
    Seconds(0.25);
    EXPECT_NEAR(m_Value, 0.5f, 1e-3f);
    Seconds(0.5); // into the second loop at once: no second delay
    EXPECT_EQ(loopsDone, 1);
    EXPECT_NEAR(m_Value, 0.5f, 1e-3f);
    Seconds(10.0);
    // 11.75 s minus the 1 s delay is 10.75 s, or 21.5 loops of 0.5 s. A delay repeated on each
    // loop would leave far fewer.
    EXPECT_EQ(loopsDone, 21);
    EXPECT_TRUE(tween->IsPlaying());
}

TEST_F(TweenTest, RelativeFromAndSpeedBasedTargets)
{
    m_Value = 5.0f;
    // SetRelative makes the end an offset from the start value: 5 + 3 = 8.
    FloatTo(3.0f, 1.0f)->SetRelative()->SetEase(Ease::Linear);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(m_Value, 8.0f);

    FloatTo(2.0f, 1.0f)->From()->SetEase(Ease::Linear); // from 2 back to 8
    // From() swaps the direction and applies the given value at once, before a frame has run.
    EXPECT_FLOAT_EQ(m_Value, 2.0f);
    Seconds(0.5);
    EXPECT_NEAR(m_Value, 5.0f, 1e-3f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(m_Value, 8.0f);

    // With SetSpeedBased the second argument is a speed, not a duration: the distance from 8 to 18
    // at 5 per second takes 2 s.
    auto bySpeed = FloatTo(18.0f, 5.0f)->SetSpeedBased()->SetEase(Ease::Linear); // 10 units at 5/s
    Seconds(1.0);
    EXPECT_NEAR(m_Value, 13.0f, 1e-3f);
    EXPECT_FLOAT_EQ(bySpeed->Duration(), 2.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(m_Value, 18.0f);
}

TEST_F(TweenTest, CounterHandsOutRoundedWholeNumbers)
{
    std::vector<int> seen;
    Tweener::Counter(0, 100, 1.0f, [&](int v) { seen.push_back(v); })->SetEase(Ease::Linear);
    Seconds(1.0);
    // An assertion that stops the test, since the reads below need the elements to exist. One call
    // per frame also means that the start value 0 is not handed out.
    ASSERT_EQ(seen.size(), 60u);
    EXPECT_EQ(seen.front(), 2); // 1.67 rounded
    EXPECT_EQ(seen[29], 50);
    EXPECT_EQ(seen.back(), 100);
}

TEST_F(TweenTest, VectorAndColourValuesMoveTogether)
{
    Vector3 position{0, 0, 0};
    Color color = Color::Black();
    Tweener::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{2, 4, 6}, 1.0f)->SetEase(Ease::Linear);
    // Black starts opaque, so green rises from 0 to 1 while alpha falls from 1 to 0, and both meet
    // at 0.5. This shows that each channel moves by itself.
    Tweener::To([&] { return color; }, [&](Color c) { color = c; }, Color::White().WithAlpha(0.0f), 1.0f)
        ->SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(position.z, 3.0f, 1e-4f);
    EXPECT_NEAR(color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillByIdentifierStopsOnlyThoseTweens)
{
    float a = 0, b = 0, c = 0;
    // v is a reference to one of the locals above, and the inner lambdas keep that reference, so
    // the floats must outlive the frames run here.
    auto make = [](float& v) { return Tweener::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f); };
    make(a)->SetId(7)->OnKill(Note("a killed"))->OnComplete(Note("a complete"));
    make(b)->SetId("pulse");
    make(c)->SetId(8);
    Seconds(0.5);
    const float aAtKill = a;
    // Kill returns how many tweens matched. Numbers and strings both work as ids, and an unknown
    // id gives 0.
    EXPECT_EQ(TweenManager::Kill(7), 1);
    EXPECT_EQ(TweenManager::Kill("pulse", true), 1);
    EXPECT_EQ(TweenManager::Kill(99), 0);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(a, aAtKill);
    EXPECT_FLOAT_EQ(b, 1.0f); // completed on kill
    EXPECT_GT(c, aAtKill);
    // The plain kill runs OnKill but not OnComplete, and a stays where it was.
    EXPECT_EQ(m_Log, std::vector<std::string>{"a killed"});
}

TEST_F(TweenTest, KillTweensOfTargetWithOrWithoutCompleting)
{
    int target = 0;
    int other = 0;
    float second = 0.0f;
    float third = 0.0f;
    FloatTo(1.0f, 1.0f)->SetTarget(&target)->OnComplete(Note("first complete"));
    Tweener::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f)->SetTarget(&target);
    auto unrelated = Tweener::To([&] { return third; }, [&](float v) { third = v; }, 1.0f, 1.0f)->SetTarget(&other);
    Seconds(0.25);
    EXPECT_TRUE(TweenManager::IsTweening(&target));
    // true completes both tweens on the way out, so their values reach the end and the completion
    // callback runs. The tween with the other target is left alone.
    EXPECT_EQ(TweenManager::KillTweensOf(&target, true), 2);
    EXPECT_FALSE(TweenManager::IsTweening(&target));
    EXPECT_FLOAT_EQ(second, 1.0f);
    EXPECT_EQ(m_Log, std::vector<std::string>{"first complete"});
    EXPECT_TRUE(unrelated->IsActive());

    auto again = FloatTo(5.0f, 1.0f)->SetTarget(&target);
    Seconds(0.25);
    const float frozen = m_Value;
    // Without the flag the value stays where the last frame left it.
    EXPECT_EQ(TweenManager::KillTweensOf(&target), 1);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(m_Value, frozen);
    EXPECT_FALSE(again->IsActive());
}

TEST_F(TweenTest, IsTweeningSeesPausedTweensUnlessOnlyPlayingIsAsked)
{
    int target = 0;
    auto tween = FloatTo(1.0f, 1.0f)->SetTarget(&target)->Pause();
    EXPECT_TRUE(TweenManager::IsTweening(&target));
    EXPECT_FALSE(TweenManager::IsTweening(&target, true));
    tween->Play();
    // Playing counts from the call to Play(), with no frame needed in between.
    EXPECT_TRUE(TweenManager::IsTweening(&target, true));
    EXPECT_FALSE(TweenManager::IsTweening(nullptr));
}

TEST_F(TweenTest, TweenWhoseTargetDiesEndsSilently)
{
    // LifeToken stands in for an object with a limited life. Resetting the pointer destroys it,
    // which the tween learns through Watch().
    auto owner = std::make_unique<LifeToken>();
    int setsAfterDeath = 0;
    bool dead = false;
    auto tween = Tweener::To([&] { return m_Value; },
                             [&](float v) {
                                 // The setter and OnUpdate add to the same counter once dead is
                                 // set, so a single stray step after the death would show.
                                 m_Value = v;
                                 if (dead)
                                     ++setsAfterDeath;
                             },
                             1.0f, 1.0f)
                     ->SetTarget(owner.get(), owner->Watch())
                     ->OnComplete(Note("complete"))
                     ->OnKill(Note("kill"))
                     ->OnUpdate([&] {
                         if (dead)
                             ++setsAfterDeath;
                     });
    Seconds(0.25);
    owner.reset();
    dead = true;
    Seconds(1.0);
    EXPECT_EQ(setsAfterDeath, 0);
    EXPECT_FALSE(tween->IsActive());
    // A dead target ends the tween without OnComplete and without OnKill, as either might reach
    // into the object that is gone.
    EXPECT_TRUE(m_Log.empty());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedTweenOfADeadTargetNeverReadsIt)
{
    auto owner = std::make_unique<LifeToken>();
    int reads = 0;
    // The getter is what would touch the dead object. It is first due when the delay ends at 0.5
    // s, and the owner dies at 0.25 s.
    Tweener::To([&] { ++reads; return 0.0f; }, [](float) {}, 1.0f, 1.0f)
        ->SetDelay(0.5f)
        ->SetTarget(owner.get(), owner->Watch());
    Seconds(0.25);
    owner.reset();
    Seconds(1.0);
    EXPECT_EQ(reads, 0);
}

TEST_F(TweenTest, TweensStartedAndKilledInsideCallbacksAreSafe)
{
    float second = 0.0f;
    float victim = 0.0f;
    // Both handles are declared before the callback that captures them by reference; doomed gets
    // its tween further down, before the first frame runs.
    Tweener::Ptr doomed;
    Tweener::Ptr started;
    // The callback changes the set of tweens while it is being stepped, in three ways: it ends one
    // still waiting for its turn, adds one, and adds one that ends at once.
    FloatTo(1.0f, 0.5f)->OnComplete([&] {
        doomed->Kill();
        started = Tweener::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f)->SetEase(Ease::Linear);
        FloatTo(1.0f, 0.1f)->Kill(); // made and killed at once
    });
    // Stepped after the tween whose callback kills it, in the same step.
    doomed = Tweener::To([&] { return victim; }, [&](float v) { victim = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Seconds(0.5);
    const float victimAtKill = victim;
    EXPECT_FLOAT_EQ(second, 0.0f); // starts at the next step
    Seconds(0.25);
    EXPECT_FLOAT_EQ(victim, victimAtKill);
    EXPECT_NEAR(second, 0.5f, 1e-3f);
    // Only the tween made in the callback is left: the first has completed, and the other two were
    // killed.
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
}

TEST_F(TweenTest, CallbackKillingItsOwnTweenStopsItThere)
{
    int updates = 0;
    Tweener::Ptr self;
    // The lambda refers to self, which is assigned when the whole chain has returned, well before
    // the first update calls it.
    self = FloatTo(1.0f, 1.0f)->OnUpdate([&] {
        if (++updates == 3)
            self->Kill();
    })->OnComplete(Note("complete"));
    Seconds(1.0);
    // The third update kills the tween from inside its own callback; no further update follows,
    // and OnComplete stays silent.
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(m_Log.empty());
    self.reset();
}

TEST_F(TweenTest, CompleteRestartGotoAndAutoKill)
{
    // Auto-kill is off so that the handle survives its completion; otherwise Restart and Goto
    // would have nothing left to act on.
    auto tween = FloatTo(10.0f, 1.0f)->SetEase(Ease::Linear)->SetAutoKill(false)->OnComplete(Note("complete"));
    Seconds(0.25);
    tween->Complete();
    EXPECT_FLOAT_EQ(m_Value, 10.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive()); // kept: auto-kill is off

    tween->Restart();
    EXPECT_FLOAT_EQ(m_Value, 0.0f);
    Seconds(0.5);
    EXPECT_NEAR(m_Value, 5.0f, 1e-3f);

    // Goto takes a time in seconds and applies the value at once: 0.8 of a 1 s tween to 10 is 8.
    tween->Goto(0.8f);
    EXPECT_NEAR(m_Value, 8.0f, 1e-4f);
    EXPECT_FALSE(tween->IsPlaying()); // Goto pauses unless told to play
    Seconds(0.5);
    EXPECT_NEAR(m_Value, 8.0f, 1e-4f);
    tween->Goto(0.2f, true);
    EXPECT_NEAR(m_Value, 2.0f, 1e-4f);
    Seconds(0.8);
    EXPECT_FLOAT_EQ(m_Value, 10.0f);
    // One entry comes from Complete(), the other from playing from 0.2 to the end. Restart and the
    // two jumps add none.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"complete", "complete"}));
}

TEST_F(TweenTest, EndedHandlesAreInert)
{
    auto tween = FloatTo(1.0f, 0.1f);
    Seconds(0.2);
    ASSERT_FALSE(tween->IsActive());
    // The tween ended by itself after 6 of the 12 frames. Calls on the old handle must neither
    // crash nor revive it: a working Restart would move the value back to 0.
    tween->Restart();
    tween->Play();
    tween->Complete();
    tween->Kill(true);
    Seconds(0.2);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_FLOAT_EQ(m_Value, 1.0f);
}

} // namespace
} // namespace pairwell::platform
