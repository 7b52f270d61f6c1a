/*
 * Builds timelines out of tweens, intervals, callbacks and nested sequences, runs them in frames
 * of a sixtieth of a second and compares the values and the event log with the times worked out by
 * hand. The tweens write into the fixture's floats or a test's locals through references, and the
 * callbacks append to m_Log, so one log shows the order across all steps. Linear easing keeps the
 * expected numbers simple: a value is just the share of its duration that has passed. Later tests
 * cover loops, dead targets, killing, jumping in time and steps that are refused.
 */
#include "TweenFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/LifeToken.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "support/LogCapture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>

namespace pairwell::platform {
namespace {

// The helpers hand out tweens and callbacks that refer to this fixture. TweenFixture::TearDown
// drops the tweens before the fixture and its floats go away.
class SequenceTest : public TweenFixture {
protected:
    // A linear tween of v to end in duration that notes its completion.
    Tweener::Ptr Linear(float& v, float end, float duration, std::string name = "")
    {
        // The getter and setter hold v by reference, so v has to outlive the tween or the last
        // frame that steps it.
        auto tween = Tweener::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)->SetEase(Ease::Linear);
        if (!name.empty())
            tween->OnComplete(Note(name));
        return tween;
    }
    // Notes the frame in which it runs.
    auto NoteFrame(std::string what)
    {
        // On a fresh platform the first frame run logs as 1, so an event at time t in seconds is
        // expected at frame t * 60, rounded up.
        return [this, what = std::move(what)] { m_Log.push_back(fmt::format("{}@{}", what, Time::frameCount())); };
    }
    Tween::Callback Mark(std::string what, bool withFrame)
    {
        // The two lambdas have different types, so each is wrapped in Tween::Callback to give the
        // conditional a single type.
        return withFrame ? Tween::Callback(NoteFrame(std::move(what))) : Tween::Callback(Note(std::move(what)));
    }
    Sequence::Ptr Timeline(bool withFrames)
    {
        // Append and AppendInterval place a step at the current end, Join puts it beside the step
        // appended last, and InsertCallback takes an absolute time, whatever the order of the
        // calls.
        return Sequence::Create()
            ->Append(Linear(a, 1.0f, 0.5f)->OnComplete(Mark("a done", withFrames)))  // 0 .. 0.5
            ->Join(Linear(b, 1.0f, 0.25f)->OnComplete(Mark("b done", withFrames)))   // 0 .. 0.25
            ->AppendCallback(Mark("after a", withFrames))                            // 0.5
            ->AppendInterval(0.25f)                                                  // 0.5 .. 0.75
            ->Append(Linear(c, 1.0f, 0.25f)->OnComplete(Mark("c done", withFrames))) // 0.75 .. 1
            ->InsertCallback(0.3f, Mark("at 0.3", withFrames))
            ->OnComplete(Mark("done", withFrames));
    }
    float a = 0, b = 0, c = 0;
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksLandOnTheirTimes)
{
    auto seq = Timeline(true);
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
    Frames(6); // 0.1 s
    // After 0.1 s, a is 0.1 / 0.5 of the way and b is 0.1 / 0.25.
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    EXPECT_NEAR(b, 0.4f, 1e-4f);
    Frames(24);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Frames(21); // 0.85 s
    // c began at 0.75, so 51 frames give (0.85 - 0.75) / 0.25 = 0.4.
    EXPECT_NEAR(c, 0.4f, 1e-4f);
    Frames(9);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // 0.25, 0.3, 0.5 and 1 s fall on frames 15, 18, 30 and 60. At frame 30 the tween's own
    // completion comes before the callback appended after it.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"b done@15", "at 0.3@18", "a done@30", "after a@30", "c done@60",
                                               "done@60"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, EverythingInOneLongFrameHappensInTimelineOrder)
{
    Timeline(false);
    // One frame of 2 s covers the whole 1 s timeline, so only the sequence itself can keep the
    // events in order.
    Engine::RunFrame(2.0f);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"b done", "at 0.3", "a done", "after a", "c done", "done"}));
    EXPECT_FLOAT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, StepsShorterThanAFrameKeepExactTime)
{
    auto seq = Sequence::Create();
    // Sized up front because the tweens keep references to the elements; growing the vector later
    // could move them and leave those references dangling.
    std::vector<float> values(10, 0.0f);
    for (int i = 0; i < 10; ++i) {
        seq->Append(Linear(values[static_cast<std::size_t>(i)], 1.0f, 0.004f));
        seq->AppendCallback(NoteFrame(fmt::format("step {}", i)));
    }
    seq->Append(Linear(a, 1.0f, 0.5f)); // starts at 0.04
    Frames(3);
    // Step i ends at 0.004 * (i + 1) s. Frame 1 reaches 0.0167 and covers steps 0 to 3 (0.016),
    // frame 2 reaches 0.0333 and covers up to step 7 (0.032), frame 3 takes the last two.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"step 0@1", "step 1@1", "step 2@1", "step 3@1", "step 4@2", "step 5@2",
                                               "step 6@2", "step 7@2", "step 8@3", "step 9@3"}));
    for (float v : values)
        EXPECT_FLOAT_EQ(v, 1.0f);
    Frames(27);
    // At frame 30 this is 0.46 / 0.5 = 0.92. Had each short step been rounded up to a whole frame,
    // the tween would start much later and the value would be lower.
    EXPECT_NEAR(a, (0.5f - 0.04f) / 0.5f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(a, (32.0f / 60.0f - 0.04f) / 0.5f, 1e-4f);
    Frames(1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(seq->Duration(), 0.54f);
}

// Another owner adds its own steps to a sequence it was handed.
void AddClosingSteps(Sequence& sequence, float& value, const std::function<Tween::Callback()>& closing)
{
    sequence.Append(Tweener::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f)
                        ->SetEase(Ease::Linear));
    // closing runs right here, while the sequence is being built; what it returns is the callback
    // that fires at the end.
    sequence.AppendCallback(closing());
}

TEST_F(SequenceTest, BuiltPausedExtendedByAnotherOwnerAndPlayedLater)
{
    auto seq = Sequence::Create()->Pause();
    seq->Append(Linear(a, 1.0f, 0.5f));
    AddClosingSteps(*seq, b, [this] { return Note("closed"); });
    // The tween for a, the tween for b and the closing callback each count as a step.
    EXPECT_EQ(seq->StepCount(), 3);
    // A paused sequence takes no time from the frames that pass, so a full second leaves it at its
    // beginning.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(seq->HasStarted());

    seq->Play();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    Seconds(0.25);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_TRUE(m_Log.empty());
    Seconds(0.25);
    EXPECT_EQ(m_Log, std::vector<std::string>{"closed"});
}

TEST_F(SequenceTest, PrependIntervalPushesEverythingLater)
{
    auto seq = Sequence::Create()->Append(Linear(a, 1.0f, 0.5f))->InsertCallback(0.1f, Note("cb"));
    // Join goes beside the step placed last, here the prepended interval, so b starts at 0 and not
    // with a. The interval moves a to 0.25 .. 0.75 and the callback from 0.1 to 0.35.
    seq->PrependInterval(0.25f)->Join(Linear(b, 1.0f, 0.25f)); // joins at the new start, 0
    EXPECT_FLOAT_EQ(seq->Duration(), 0.75f);
    Frames(15);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_TRUE(m_Log.empty());
    Frames(6); // 0.35 s: past the moved callback
    EXPECT_EQ(m_Log, std::vector<std::string>{"cb"});
    Frames(9);
    // 30 frames are 0.5 s, and a has been moving since 0.25: 0.25 / 0.5.
    EXPECT_NEAR(a, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, ChainedMovesReadTheirStartWhenTheyBegin)
{
    auto seq = Sequence::Create()->Append(Linear(a, 10.0f, 0.5f))->Append(Linear(a, 4.0f, 0.5f));
    Seconds(0.75); // the second move starts from 10, where the first one ended
    // Halfway from 10 to 4 is 7. A start value read when the tween was created, 0, would give 2
    // instead.
    EXPECT_NEAR(a, 7.0f, 1e-3f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(a, 4.0f);
}

// The state expected at a given number of seconds: the tweened value and how often the callback
// has fired by then.
struct SequenceLoopCase {
    LoopType type;
    double at;
    float expected;
    int callbacks;
};

TEST_F(SequenceTest, LoopsRestartFromStartValuesOrPlayBackwards)
{
    // The callback sits at 0.4 in a 1 s pass. Restart meets it again at 1.4, so 1.25 still shows
    // one call and 1.5 shows two. Yoyo runs the second pass backwards and meets it at 1.6, so 1.75
    // shows two calls and a value of 0.25.
    const std::vector<SequenceLoopCase> cases = {
        {LoopType::Restart, 0.5, 0.5f, 1}, {LoopType::Restart, 1.25, 0.25f, 1}, {LoopType::Restart, 1.5, 0.5f, 2},
        {LoopType::Restart, 2.0, 1.0f, 2}, {LoopType::Yoyo, 1.25, 0.75f, 1},    {LoopType::Yoyo, 1.75, 0.25f, 2},
        {LoopType::Yoyo, 2.0, 0.0f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " at " << c.at);
        // A case that stops early, such as the one at 0.5, leaves a sequence that still refers to
        // a and to that round's calls, so it is dropped before time moves again.
        TweenManager::Reset();
        a = 0.0f;
        int calls = 0;
        Sequence::Create()
            ->Append(Linear(a, 1.0f, 1.0f))
            ->InsertCallback(0.4f, [&] { ++calls; })
            ->SetLoops(2, c.type);
        Seconds(c.at);
        EXPECT_NEAR(a, c.expected, 1e-3f);
        EXPECT_EQ(calls, c.callbacks);
    }
}

TEST_F(SequenceTest, DelayBeforeAnEndlessSequenceRunsOnce)
{
    int loops = 0;
    Sequence::Create()
        ->Append(Linear(a, 1.0f, 0.5f))
        ->AppendCallback([&] { ++loops; })
        ->SetDelay(1.0f)
        ->SetLoops(-1);
    Seconds(1.25);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-3f); // second loop, straight after the first
    EXPECT_EQ(loops, 1);
    Seconds(5.0);
    // 6.75 s have passed, 1 s of it delay: 5.75 / 0.5 = 11.5, so eleven loops are complete. The
    // sequence is still running when the test returns, and TearDown drops it.
    EXPECT_EQ(loops, 11);
}

TEST_F(SequenceTest, NestedSequenceEventsInterleaveInTimelineOrder)
{
    // The nested sequence is inserted at 0, so its local times are also the outer ones. It lasts
    // at least to 0.3, which puts "outer end" after "inner 0.3".
    auto inner = Sequence::Create()
                     ->InsertCallback(0.1f, Note("inner 0.1"))
                     ->InsertCallback(0.3f, Note("inner 0.3"))
                     ->AppendInterval(0.2f);
    Sequence::Create()
        ->Insert(0.0f, inner)
        ->InsertCallback(0.0f, Note("outer 0"))
        ->InsertCallback(0.2f, Note("outer 0.2"))
        ->AppendCallback(Note("outer end"));
    Engine::RunFrame(1.0f);
    // "outer 0" comes first although inner was inserted before it: time decides the order across
    // nesting levels, not the order of the calls.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"outer 0", "inner 0.1", "outer 0.2", "inner 0.3", "outer end"}));
}

TEST_F(SequenceTest, ChildWhoseTargetDiesIsSkippedAndTheRestKeepsTime)
{
    auto owner = std::make_unique<LifeToken>();
    // The first tween is tied to owner: the pointer names the target, and Watch() lets the tween
    // notice its death.
    auto seq = Sequence::Create()
                   ->Append(Linear(a, 1.0f, 0.5f, "a done")->SetTarget(owner.get(), owner->Watch()))
                   ->Append(Linear(b, 1.0f, 0.5f, "b done"))
                   ->OnComplete(Note("done"));
    Seconds(0.25);
    owner.reset();
    const float frozen = a;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(a, frozen);
    // b still starts at 0.5 s, as the dead step keeps its place on the timeline: 0.75 s in all
    // gives 0.25 / 0.5. Closing the gap would put b further on.
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    Seconds(0.25);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"b done", "done"}));
}

TEST_F(SequenceTest, CompleteFiresWhatIsLeftInOrder)
{
    auto seq = Sequence::Create()
                   ->Append(Linear(a, 1.0f, 0.5f, "a done"))
                   ->AppendCallback(Note("middle"))
                   ->Append(Linear(b, 2.0f, 0.5f, "b done"))
                   ->OnComplete(Note("done"));
    Seconds(0.1);
    // Only the first tween has begun by now. Complete still brings each later step to its end and
    // fires its callbacks, then those of the sequence.
    seq->Complete();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"a done", "middle", "b done", "done"}));
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, KillByIdOrByAChildsTarget)
{
    int target = 0;
    auto seq = Sequence::Create()
                   ->Append(Linear(a, 1.0f, 0.5f))
                   ->Join(Linear(b, 1.0f, 0.5f)->SetTarget(&target))
                   ->SetId("intro")
                   ->OnKill(Note("killed"));
    Seconds(0.25);
    EXPECT_TRUE(TweenManager::IsTweening(&target));
    // The target belongs to one child, so that child alone stops; the sequence and its other child
    // run on, which takes a past 0.5.
    EXPECT_EQ(TweenManager::KillTweensOf(&target), 1);
    const float bFrozen = b;
    Seconds(0.1);
    EXPECT_FLOAT_EQ(b, bFrozen);
    EXPECT_GT(a, 0.5f);
    EXPECT_TRUE(seq->IsActive());

    const float aFrozen = a;
    // The id is set on the sequence and the count is 1, so its children are not counted
    // separately. OnKill fires here and did not fire when the child was killed.
    EXPECT_EQ(TweenManager::Kill("intro"), 1);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(a, aFrozen);
    EXPECT_EQ(m_Log, std::vector<std::string>{"killed"});
}

TEST_F(SequenceTest, RestartAndGotoMoveTheWholeTimeline)
{
    auto seq = Sequence::Create()
                   ->Append(Linear(a, 1.0f, 0.5f))
                   ->AppendCallback(Note("half"))
                   ->Append(Linear(b, 1.0f, 0.5f))
                   ->SetAutoKill(false);
    Seconds(1.0);
    // Only possible because auto-kill is off; otherwise the finished sequence would have ended at
    // 1 s.
    seq->Restart();
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Seconds(0.75);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"half", "half"}));

    seq->Goto(0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FALSE(seq->IsPlaying());
    // 0.9 is 0.4 s into b's half second, hence 0.8. The jump back to 0.25 and this jump forward
    // cross "half" twice but add only one entry between them.
    seq->Goto(0.9f, true);
    EXPECT_NEAR(b, 0.8f, 1e-4f);
    EXPECT_EQ(m_Log.size(), 3u);
}

TEST_F(SequenceTest, StepsThatCannotBeAddedAreRefusedWithAWarning)
{
    testsupport::LogCapture log;
    auto started = Linear(a, 1.0f, 1.0f);
    // One frame is enough for the first tween to start on its own, which rules it out as a step.
    Frames(1);
    auto seq = Sequence::Create()->Pause();
    seq->Append(started);
    auto fresh = Linear(b, 1.0f, 1.0f);
    seq->Append(fresh);
    seq->Append(fresh);
    seq->Append(seq);
    auto outer = Sequence::Create();
    outer->Append(seq);
    // seq is already inside outer by now, so accepting this would make a circle. Of all these
    // calls only the first Append(fresh) takes effect on seq, hence a step count of 1.
    seq->Append(outer);
    EXPECT_EQ(seq->StepCount(), 1);
    EXPECT_TRUE(log.Contains("the tween has already started", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("already in a sequence", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("cannot hold itself", LogLevel::Warning));
}

TEST_F(SequenceTest, StepsAddedFromACallbackJoinTheTimeline)
{
    auto seq = Sequence::Create();
    // The callback is the last step when it fires at 0.25 s, so the sequence has to notice the new
    // tween before deciding that it is finished. The lambda holds seq by reference, so the handle
    // must still be set at that moment.
    seq->Append(Linear(a, 1.0f, 0.25f))->AppendCallback([&] { seq->Append(Linear(b, 1.0f, 0.25f, "late done")); });
    Seconds(0.5);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(m_Log, std::vector<std::string>{"late done"});
    seq.reset();
}

} // namespace
} // namespace pairwell::platform
