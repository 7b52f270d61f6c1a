/*
 * These tests pin down when a coroutine task resumes and what ends it. Routines write markers into
 * a shared log, RunFrames moves the clock by whole frames, and the order of the markers or the
 * frame in which one appears is the result. The first group covers the kinds of wait, the next
 * nesting and captured state, and the last cancellation through the handle, the owner component or
 * its object.
 */
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"

#include "platform/core/ComponentBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tasks/TaskScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pairwell::platform {
namespace {

using ::testing::ElementsAre;

// An empty component, needed because tasks are started on and owned by a component.
class Host : public ComponentBase<Host> {};

// An operation a test finishes by hand.
class ManualOperation : public AsyncOperation {
public:
    void Finish() { Complete(); }
};

class TaskSchedulerTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the host object is created inside the environment it
        // prepares.
        PlatformFixture::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    // Runs frames until the marker appears; returns the frame it appeared in, or -1.
    long long FrameOf(const std::string& marker, int maxFrames = 600)
    {
        // Looks at the log before running a frame, so a task that ended without waiting is
        // reported at the starting frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (std::find(log.begin(), log.end(), marker) != log.end())
                return Time::frameCount();
            RunFrames(1);
        }
        return -1;
    }
    // Takes its arguments by value because they must live in the coroutine's own state; a
    // reference to a caller's temporary would dangle after the first wait.
    Routine Note(std::string text, Wait wait)
    {
        log.push_back(text + ":begin");
        co_await std::move(wait);
        log.push_back(text + ":end");
    }

    Host* host = nullptr;
    std::vector<std::string> log;
};

TEST_F(TaskSchedulerTest, FirstStepRunsAtOnceUpToTheFirstWait)
{
    const TaskHandle handle = host->StartTask(Note("t", Wait::Frame()));
    EXPECT_THAT(log, ElementsAre("t:begin"));
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("t:begin", "t:end"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(TaskScheduler::runningCount(), 0);
}

// The wait is given as a function so that it is made inside the running test, not when the cases
// are registered.
struct WaitCase {
    const char* name;
    float timeScale;
    std::function<Wait()> wait;
    long long endFrame; // -1: still waiting after 300 frames
};

// Uses WithParamInterface and not TestWithParam, because the fixture already derives from the test
// base class and a second one would be ambiguous.
class TaskWaitTest : public TaskSchedulerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(TaskWaitTest, ResumesAtTheExpectedFrame)
{
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    host->StartTask(Note("w", c.wait()));
    EXPECT_EQ(FrameOf("w:end", 300), c.endFrame);
}

// The frame numbers rest on 60 frames per second: one second ends at frame 60, at half speed at
// 120, and half a second of real time at 30 even with time frozen. Zero means the task ended in
// its first step, as with a condition that is already true or a null operation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TaskWaitTest,
    ::testing::Values(WaitCase{"Frame", 1.0f, [] { return Wait::Frame(); }, 1},
                      WaitCase{"SecondsZero", 1.0f, [] { return Wait::Seconds(0); }, 1},
                      WaitCase{"OneSecond", 1.0f, [] { return Wait::Seconds(1); }, 60},
                      WaitCase{"HalfSpeed", 0.5f, [] { return Wait::Seconds(1); }, 120},
                      WaitCase{"Frozen", 0.0f, [] { return Wait::Seconds(0.1f); }, -1},
                      WaitCase{"RealtimeIgnoresScale", 0.0f, [] { return Wait::Realtime(0.5f); }, 30},
                      WaitCase{"EndOfFrame", 1.0f, [] { return Wait::EndOfFrame(); }, 1},
                      WaitCase{"UntilTrueAlready", 1.0f, [] { return Wait::Until([] { return true; }); }, 0},
                      WaitCase{"UntilFrameTen", 1.0f, [] { return Wait::Until([] { return Time::frameCount() >= 10; }); }, 10},
                      WaitCase{"WhileBeforeFrameFive", 1.0f, [] { return Wait::While([] { return Time::frameCount() < 5; }); }, 5},
                      WaitCase{"NullOperation", 1.0f, [] { return Wait::For(nullptr); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Half a second is 30 frames: 15 before the freeze and 15 after it. The 100 frozen frames add
// nothing, so the task is still waiting after 14 more and ends on the next.
TEST_F(TaskSchedulerTest, TimeScaleZeroHoldsWaitUntilTimeRuns)
{
    host->StartTask(Note("w", Wait::Seconds(0.5f)));
    RunFrames(15);
    Time::SetTimeScale(0.0f);
    RunFrames(100);
    EXPECT_THAT(log, ElementsAre("w:begin"));
    Time::SetTimeScale(1.0f);
    RunFrames(14);
    EXPECT_THAT(log, ElementsAre("w:begin"));
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("w:begin", "w:end"));
}

TEST_F(TaskSchedulerTest, EndOfFrameRunsAfterTasksPhaseAndBeforeDestruction)
{
    struct Probe : ComponentBase<Probe> {
        std::vector<std::string>* log = nullptr;
        void OnDestroy() override { log->push_back("destroyed"); }
    };
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Probe>()->log = &log;
    host->StartTask(Note("frame", Wait::Frame()));
    host->StartTask(Note("eof", Wait::EndOfFrame()));
    // Destruction is put off until the frame runs. If it happened here, clearing the log would
    // erase "destroyed" and the check would fail.
    GameObject::Destroy(doomed);
    log.clear();
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("frame:end", "eof:end", "destroyed"));
}

TEST_F(TaskSchedulerTest, WaitForOperationResumesOnceItIsDone)
{
    auto operation = std::make_shared<ManualOperation>();
    host->StartTask(Note("op", Wait::For(operation)));
    RunFrames(5);
    EXPECT_THAT(log, ElementsAre("op:begin"));
    operation->Finish();
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("op:begin", "op:end"));
}

TEST_F(TaskSchedulerTest, WaitForSceneLoadResumesAfterActivation)
{
    SceneManager::Register("Next", [](Scene&) {});
    // The host must survive the scene change, or its task would end with it before the wait could
    // resume.
    GameObject::DontDestroyOnLoad(host->gameObject());
    auto load = SceneManager::LoadSceneAsync("Next");
    // Holds the load short of activation, so the five frames below show that the wait does not end
    // early.
    load->SetAllowSceneActivation(false);
    host->StartTask(Note("load", Wait::For(load)));
    RunFrames(5);
    EXPECT_THAT(log, ElementsAre("load:begin"));
    load->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("load:begin", "load:end"));
}

// The inner routine's first step runs within the outer one's, and when it ends the outer goes on
// in the same frame, so a single frame finishes both.
TEST_F(TaskSchedulerTest, NestedRoutinesRunInSequence)
{
    auto outer = [this]() -> Routine {
        log.push_back("outer:begin");
        co_await Note("inner", Wait::Frame());
        log.push_back("outer:end");
    };
    host->StartTask(outer);
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("outer:begin", "inner:begin", "inner:end", "outer:end"));
}

// The lambda is a temporary, gone once StartTask returns, yet the coroutine reads its captured
// step after each wait. The scheduler therefore has to keep the lambda as long as the task. Ticks
// fall at the start and in frames 1 and 2.
TEST_F(TaskSchedulerTest, LambdaWithCapturesStaysAliveForTheWholeTask)
{
    int ticks = 0;
    host->StartTask([&ticks, step = 3]() -> Routine {
        for (int i = 0; i < step; ++i) {
            ++ticks;
            co_await Wait::Frame();
        }
    });
    RunFrames(5);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TaskSchedulerTest, CancelledTaskRunsNoFurther)
{
    const TaskHandle handle = host->StartTask(Note("c", Wait::Seconds(1)));
    RunFrames(10);
    handle.Cancel();
    EXPECT_FALSE(handle.IsRunning());
    // The wait would have ended at frame 60, so 110 frames in total show that it was dropped.
    RunFrames(100);
    EXPECT_THAT(log, ElementsAre("c:begin"));
    handle.Cancel(); // again: nothing happens
}

TEST_F(TaskSchedulerTest, TaskCancellingItselfStopsAtItsNextWait)
{
    TaskHandle self;
    self = host->StartTask([&]() -> Routine {
        // This wait comes first because self is assigned only when StartTask returns; without it
        // Cancel would act on an empty handle.
        co_await Wait::Frame();
        // Cancelling does not interrupt code that is running, so the next line still logs; the
        // task ends at the wait after it.
        self.Cancel();
        log.push_back("after cancel");
        co_await Wait::Frame();
        log.push_back("never");
    });
    RunFrames(3);
    EXPECT_THAT(log, ElementsAre("after cancel"));
    EXPECT_FALSE(self.IsRunning());
}

// Both tasks wait for the same frame, so the only difference between them is the component that
// started them.
TEST_F(TaskSchedulerTest, StopAllTasksEndsOnlyThatOwnersTasks)
{
    Host* other = GameObject::Create("Other")->AddComponent<Host>();
    host->StartTask(Note("a", Wait::Frame()));
    other->StartTask(Note("b", Wait::Frame()));
    host->StopAllTasks();
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("a:begin", "b:begin", "b:end"));
}

TEST_F(TaskSchedulerTest, DestroyedOwnerStopsItsTasks)
{
    const TaskHandle handle = host->StartTask(Note("d", Wait::Seconds(0.5f)));
    GameObject::Destroy(host->gameObject());
    // Twice the 30 frames the wait needs, so the absent end marker is not a matter of time.
    RunFrames(60);
    EXPECT_THAT(log, ElementsAre("d:begin"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(TaskScheduler::runningCount(), 0);
}

// Checks the two ways of switching off separately: a disabled component's task still finishes,
// while a deactivated object's task is dropped.
TEST_F(TaskSchedulerTest, DeactivatingOwnerObjectStopsItsTasksButDisablingDoesNot)
{
    const TaskHandle kept = host->StartTask(Note("kept", Wait::Frame()));
    host->SetEnabled(false);
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("kept:begin", "kept:end"));

    log.clear();
    const TaskHandle stopped = host->StartTask(Note("stopped", Wait::Frame()));
    host->gameObject()->SetActive(false);
    // Active again before a frame runs, which shows that the task was ended by the deactivation
    // and not just paused.
    host->gameObject()->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(log, ElementsAre("stopped:begin"));
    EXPECT_FALSE(stopped.IsRunning());
}

TEST_F(TaskSchedulerTest, StartOnInactiveObjectIsRefused)
{
    testsupport::LogCapture capture;
    host->gameObject()->SetActive(false);
    const TaskHandle handle = host->StartTask(Note("x", Wait::Frame()));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(handle.IsEmpty());
    // Not even the first step ran, unlike a normal start, which runs up to the first wait at once.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains("not active", LogLevel::Warning));
}

// A task starts another on a different object and destroys that object in the same step. The new
// task logs its beginning and nothing more, while the one that started it carries on to its end.
TEST_F(TaskSchedulerTest, TaskStartedByTaskAndDestroyedMidwayIsSafe)
{
    GameObject* victim = GameObject::Create("Victim");
    Host* victimHost = victim->AddComponent<Host>();
    host->StartTask([&]() -> Routine {
        co_await Wait::Frame();
        victimHost->StartTask(Note("v", Wait::Frame()));
        GameObject::Destroy(victim);
        co_await Wait::Frame();
        log.push_back("host done");
    });
    RunFrames(4);
    EXPECT_THAT(log, ElementsAre("v:begin", "host done"));
}

} // namespace
} // namespace pairwell::platform
