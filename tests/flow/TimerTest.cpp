/*
 * Pins down, frame by frame, when the runs of a Timer end, how often its callback is called and
 * what state is left behind. A test configures the timer with SetTimer, starts it with Play and
 * moves time on with RunFrames, where 60 frames make one second. The callback from Count() notes
 * each call and its frame number, and the expectations are written against those numbers. Each
 * test starts at frame 0, so a call made inside Play before any frame has run is logged as 0.
 */
#include "support/PlatformFixture.h"

#include "flow/Timer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/WeakRef.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pairwell {
namespace {

using platform::GameObject;
using platform::Time;

class TimerTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        timer = GameObject::Create("Clock")->AddComponent<Timer>();
    }
    // The callback writes into the fixture through this, so one callback serves to check both the
    // number of calls and their frames.
    std::function<void()> Count()
    {
        return [this] {
            ++calls;
            callFrames.push_back(Time::frameCount());
        };
    }

    // Owned by its game object. With needDestroy the timer deletes itself after the last run and
    // this pointer dangles, so such tests watch it through a WeakRef.
    Timer* timer = nullptr;
    int calls = 0;
    std::vector<long long> callFrames;
};

TEST_F(TimerTest, SetTimerDoesNotStart)
{
    timer->SetTimer(-3, Count(), 2, false);
    EXPECT_FLOAT_EQ(timer->MaxTime(), 0.0f) << "a negative duration is stored as 0";
    EXPECT_FALSE(timer->IsPlay());
    EXPECT_EQ(timer->Loop(), 2);
    RunFrames(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimerTest, RepeatingOneSecondTimerTicksEverySixtyFramesUntilStopped)
{
    timer->SetTimer(1, Count(), -1, false);
    timer->Play();
    RunFrames(600);
    EXPECT_EQ(calls, 10);
    // Ten runs end exactly 60 frames apart, so starting the next run costs no extra frame.
    EXPECT_THAT(callFrames, ::testing::ElementsAre(60, 120, 180, 240, 300, 360, 420, 480, 540, 600));
    EXPECT_TRUE(timer->IsPlay());

    timer->Stop();
    RunFrames(120);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(timer->IsPlay());
}

// Pairs a loop setting with the number of runs it must give. 0, 1 and negative values other than
// -1 all mean a single run; -1 repeats without end and so can't be a case in tests that expect the
// timer to finish.
struct LoopCase {
    int loop;
    int expectedCalls;
};

class TimerLoopTest : public TimerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TimerLoopTest, RunsAsManyTimesAsLoopSaysThenStops)
{
    timer->SetTimer(0.5f, Count(), GetParam().loop, false);
    timer->Play();
    // 300 frames have room for ten runs of 30 frames, so a run too many would be counted.
    RunFrames(300);
    EXPECT_EQ(calls, GetParam().expectedCalls);
    EXPECT_FALSE(timer->IsPlay());
    EXPECT_FLOAT_EQ(timer->RemainTime(), 0.0f);
    EXPECT_NE(timer->gameObject()->GetComponent<Timer>(), nullptr) << "kept without needDestroy";
}

INSTANTIATE_TEST_SUITE_P(Loops, TimerLoopTest,
                         ::testing::Values(LoopCase{2, 2}, LoopCase{3, 3}, LoopCase{1, 1}, LoopCase{0, 1},
                                           LoopCase{-7, 1}));

TEST_F(TimerTest, PausedTimeDoesNotCount)
{
    timer->SetTimer(10, Count(), 0, false);
    timer->Play();
    RunFrames(120);
    timer->Pause();
    // A paused timer still counts as playing; only Stop or the end of the last run clears IsPlay.
    EXPECT_TRUE(timer->IsPlay());
    RunFrames(300);
    EXPECT_NEAR(timer->UsedTime(), 2.0f, 1e-3f);
    timer->Resume();
    // 2 of the 10 s are used, so 8 s or 480 frames remain. Together with the 300 paused frames the
    // run ends at 120 + 300 + 480 = 900.
    RunFrames(479);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Time::frameCount(), 900) << "15 s after Play";
}

TEST_F(TimerTest, TimeScaleZeroFreezesTheCount)
{
    timer->SetTimer(1, Count(), 0, false);
    timer->Play();
    Time::SetTimeScale(0.0f);
    // Frames go on running at scale 0 but add no time, so the full 60 frames are still needed
    // afterwards.
    RunFrames(200);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1.0f);
    RunFrames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, PlayDuringRunRestartsWithoutCallback)
{
    timer->SetTimer(1, Count(), 0, false);
    timer->Play();
    RunFrames(50);
    timer->Play();
    EXPECT_FLOAT_EQ(timer->UsedTime(), 0.0f);
    // The 50 frames before the second Play are forgotten; had they counted, the callback would
    // come after 10 more.
    RunFrames(59);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, NegativeAddTimeEndsRunAtNextFrameEnd)
{
    timer->SetTimer(10, Count(), 0, false);
    timer->Play();
    RunFrames(3);
    // 10 - 20 is held at 0. AddTime itself never calls back here; the run, now over its duration,
    // ends with the next frame.
    timer->AddTime(-20);
    EXPECT_FLOAT_EQ(timer->MaxTime(), 0.0f);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->IsPlay());
}

TEST_F(TimerTest, AddTimeLengthensRunUnderWay)
{
    timer->SetTimer(1, Count(), 0, false);
    timer->Play();
    RunFrames(30);
    timer->AddTime(1);
    // The run now lasts 2 s or 120 frames, of which 30 are gone, so it ends on the 90th frame from
    // here.
    RunFrames(89);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, ZeroDurationEndsInsidePlayOnce)
{
    timer->SetTimer(0, Count(), 0, false);
    timer->Play();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->IsPlay());
}

class TimerZeroDurationLoopTest : public TimerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TimerZeroDurationLoopTest, CountedRunsOfDurationZeroEndInsidePlayThenOneAtEachFrameEnd)
{
    timer->SetTimer(0, Count(), GetParam().loop, false);
    timer->Play();
    EXPECT_EQ(calls, 1) << "only the run Play started ends inside it";
    RunFrames(5);
    EXPECT_EQ(calls, GetParam().expectedCalls);
    std::vector<long long> expectedFrames;
    // Run 0 ends in Play at frame 0 and run n at the end of frame n, so a loop of 3 gives 0, 1, 2.
    for (int run = 0; run < GetParam().expectedCalls; ++run)
        expectedFrames.push_back(run);
    EXPECT_EQ(callFrames, expectedFrames);
    EXPECT_FALSE(timer->IsPlay());
}

INSTANTIATE_TEST_SUITE_P(Loops, TimerZeroDurationLoopTest,
                         ::testing::Values(LoopCase{0, 1}, LoopCase{1, 1}, LoopCase{2, 2}, LoopCase{3, 3},
                                           LoopCase{-7, 1}));

TEST_F(TimerTest, ZeroDurationTimerPlayedAgainInTheSameFrameEndsAgainInsidePlay)
{
    timer->SetTimer(0, Count(), 0, false);
    timer->Play();
    // The first run is already over, so this is a fresh start and not a restart that would drop a
    // callback.
    timer->Play();
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(callFrames, ::testing::ElementsAre(0, 0));
}

TEST_F(TimerTest, RepeatingTimerWhoseDurationDropsToZeroEndsAtMostOnePerFrame)
{
    timer->SetTimer(1, Count(), -1, false);
    timer->Play();
    RunFrames(10);
    // The run under way is past its new duration of 0 and ends at frame 11; each following run
    // then takes one frame.
    timer->AddTime(-1);
    RunFrames(5);
    EXPECT_THAT(callFrames, ::testing::ElementsAre(11, 12, 13, 14, 15));
}

TEST_F(TimerTest, CountedTimerShortenedToZeroEndsAtMostOnePerFrame)
{
    timer->SetTimer(1, Count(), 5, false);
    timer->Play();
    RunFrames(10);
    timer->AddTime(-1);
    // One frame more than the five runs need, to show that no sixth run follows.
    RunFrames(6);
    EXPECT_THAT(callFrames, ::testing::ElementsAre(11, 12, 13, 14, 15));
}

TEST_F(TimerTest, ManyCountedRunsOfZeroDoNotNestInsidePlay)
{
    // If each run started the next from inside its own end, this many would pile up on the call
    // stack. Play ends one run and three frames end three more, which makes 4.
    timer->SetTimer(0, Count(), 20000, false);
    timer->Play();
    RunFrames(3);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(timer->IsPlay());
}

TEST_F(TimerTest, RepeatingZeroDurationTimerDoesNotSpinInsidePlay)
{
    timer->SetTimer(0, Count(), -1, false);
    timer->Play();
    EXPECT_EQ(calls, 1) << "the first run ends in Play, the next waits for a frame end";
    RunFrames(3);
    EXPECT_THAT(callFrames, ::testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(TimerTest, StopFromCallbackEndsRepeatingTimer)
{
    timer->SetTimer(0.5f, [this] {
        ++calls;
        // The stop must hold even though the timer would start its next run after this callback
        // returns; 200 frames would fit six runs.
        timer->Stop();
    }, -1, false);
    timer->Play();
    RunFrames(200);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->IsPlay());
}

struct OvershootCase {
    float duration;
    int loop;
    int frames;
    std::vector<long long> expectedFrames;
};

class TimerOvershootTest : public TimerTest, public ::testing::WithParamInterface<OvershootCase> {};

TEST_P(TimerOvershootTest, EachRunEndsAtTheFirstFrameEndAtOrAfterItsDurationAndDropsTheOvershoot)
{
    const OvershootCase& c = GetParam();
    timer->SetTimer(c.duration, Count(), c.loop, false);
    timer->Play();
    RunFrames(c.frames);
    EXPECT_EQ(callFrames, c.expectedFrames);
    // An endless timer is always in the middle of a run, so only the others have a finished count
    // to look at.
    if (c.loop != -1) {
        EXPECT_FALSE(timer->IsPlay());
        EXPECT_FLOAT_EQ(timer->UsedTime(), c.duration) << "the finished count reads as the whole duration";
    }
}

// 0.11 s is 6.6 frames: runs end at frames 7, 14, 21; carrying the overshoot would give 7, 14, 20.
INSTANTIATE_TEST_SUITE_P(Durations, TimerOvershootTest,
                         ::testing::Values(OvershootCase{0.11f, -1, 21, {7, 14, 21}},
                                           OvershootCase{1.01f, 3, 250, {61, 122, 183}},
                                           OvershootCase{0.25f, -1, 45, {15, 30, 45}},
                                           OvershootCase{0.3f, 0, 40, {18}}));

TEST_F(TimerTest, ACallbackThatSetsTheTimerAnewRunsToItsEndAndTheNewSettingStands)
{
    // Long enough that the callback's captures live on the heap, where a freed callback shows.
    const std::string label = "the first callback, still running";
    std::vector<std::string> heard;
    timer->SetTimer(0.5f, [this, label, &heard] {
        // Replaces the callback that is running at this moment. The next line still reads the
        // captured label, so the timer has to keep the old callback alive until it returns.
        timer->SetTimer(2, [&heard] { heard.emplace_back("second"); }, 0, false);
        heard.push_back(label);
    }, -1, false);
    timer->Play();
    RunFrames(30);
    EXPECT_EQ(heard, std::vector<std::string>{label});
    EXPECT_FALSE(timer->IsPlay()) << "set, not started";
    EXPECT_FLOAT_EQ(timer->MaxTime(), 2.0f);
    EXPECT_FLOAT_EQ(timer->UsedTime(), 0.0f);
    EXPECT_EQ(timer->Loop(), 0);

    // Neither the new setting nor the old endless loop may run on its own; only the Play below
    // starts the count.
    RunFrames(200);
    EXPECT_EQ(heard.size(), 1u);
    timer->Play();
    RunFrames(120);
    EXPECT_EQ(heard, (std::vector<std::string>{label, "second"}));
}

TEST_F(TimerTest, ACallbackThatSetsAndPlaysTheTimerStartsTheNewRunAtOnce)
{
    int first = 0;
    timer->SetTimer(0.5f, [this, &first] {
        ++first;
        timer->SetTimer(1, Count(), 2, false);
        // The new run starts at frame 30, where the first one ended, so its two runs of 60 frames
        // end at 90 and 150.
        timer->Play();
    }, 0, false);
    timer->Play();
    RunFrames(30 + 120);
    EXPECT_EQ(first, 1);
    EXPECT_THAT(callFrames, ::testing::ElementsAre(90, 150));
    EXPECT_FALSE(timer->IsPlay());
}

// How the timer is set before its callback stops it. The name becomes part of the test name, so it
// must be unique and hold only letters, digits or underscores.
struct StopCase {
    const char* name;
    int loop;
    bool needDestroy;
};

class TimerStoppedByItsCallbackTest : public TimerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TimerStoppedByItsCallbackTest, ThatRunIsTheLastAndEndsAsALastRunDoes)
{
    const StopCase& c = GetParam();
    // Tells whether the component still exists, which has to be known before the raw pointer is
    // used again.
    platform::WeakRef<Timer> ref(timer);
    timer->SetTimer(0.5f, [this] {
        ++calls;
        timer->Stop();
    }, c.loop, c.needDestroy);
    timer->Play();
    RunFrames(30);
    EXPECT_EQ(calls, 1);
    if (c.needDestroy) {
        EXPECT_FALSE(ref) << "set to go after its last run";
    } else {
        ASSERT_TRUE(ref);
        EXPECT_FALSE(timer->IsPlay());
        EXPECT_FLOAT_EQ(timer->RemainTime(), 0.0f);
    }
    // Time for two more runs, in case the stop only delayed the loop.
    RunFrames(60);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Loops, TimerStoppedByItsCallbackTest,
                         ::testing::Values(StopCase{"OneRunDestroyed", 1, true}, StopCase{"CountedDestroyed", 3, true},
                                           StopCase{"EndlessDestroyed", -1, true}, StopCase{"OneRunKept", 1, false},
                                           StopCase{"CountedKept", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, SetTimerDuringRunStopsTheOldCount)
{
    timer->SetTimer(1, Count(), 0, false);
    timer->Play();
    RunFrames(30);
    // Setting the timer again drops the half-finished run without a callback and leaves the timer
    // stopped.
    timer->SetTimer(1, Count(), 0, false);
    RunFrames(120);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimerTest, NeedDestroyRemovesTimerAfterLastRun)
{
    platform::WeakRef<Timer> ref(timer);
    // Fetched while the timer exists, because the object outlives it: only the component is
    // removed.
    GameObject* object = timer->gameObject();
    timer->SetTimer(20, Count(), 1, true);
    timer->Play();
    // 20 s are 1200 frames, so the timer must still be there one frame before the end.
    RunFrames(1199);
    EXPECT_TRUE(ref);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Timer>(), nullptr);
}

TEST_F(TimerTest, DestroyedTimerNeverCallsBack)
{
    timer->SetTimer(1, Count(), -1, false);
    timer->Play();
    GameObject::Destroy(timer->gameObject());
    RunFrames(120);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace pairwell
