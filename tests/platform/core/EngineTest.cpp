#include "platform/core/Engine.h"

#include "Recorder.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Time.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Tweener.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pairwell::platform {
namespace {

// What a rewarded video's countdown and a window's fade do: a timed task of a few seconds and
// a tween, both begun on one object's first frame.
class EngineBackgroundTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        auto* recorder = GameObject::Create("Ad")->AddComponent<testing::Recorder>(&m_Journal, "ad");
        recorder->onStart = [this](testing::Recorder& self) {
            self.StartTask([this]() -> Routine {
                co_await Wait::Seconds(3.0f);
                m_Rewarded = true;
            });
            Tweener::To<float>([this] { return m_Fade; }, [this](float v) { m_Fade = v; }, 1.0f, 2.0f)
                ->SetEase(Ease::Linear);
        };
        recorder->onUpdate = [this](testing::Recorder&) { ++m_Updates; };
        RunFrames(1); // Start; the tween plays from the next step
        m_Journal.clear();
    }

    void TearDown() override
    {
        for (int hook : m_Hooks)
            FrameHooks::Remove(hook);
        PlatformFixture::TearDown();
    }

    void Hook(FramePhase phase, FrameHooks::Hook hook) { m_Hooks.push_back(FrameHooks::Add(phase, std::move(hook))); }

    // Frames until the countdown pays, at most a minute of them.
    int FramesUntilRewarded()
    {
        int frames = 0;
        while (!m_Rewarded && frames < 3600) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    std::vector<int> m_Hooks;
    std::vector<std::string> m_Journal;
    bool m_Rewarded = false;
    float m_Fade = 0.0f;
    int m_Updates = 0;
};

TEST_F(EngineBackgroundTest, NothingStepsWhileTheAppIsAwayAndEverythingGoesOnFromWhereItWas)
{
    RunFrames(60); // one second
    const float fadeBefore = m_Fade;
    const long long frameBefore = Time::frameCount();
    const int updatesBefore = m_Updates;
    EXPECT_NEAR(fadeBefore, 0.5f, 0.01f);

    Engine::SendApplicationPause(true);
    RunFrames(60 * 10); // ten seconds away
    EXPECT_FALSE(m_Rewarded) << "a countdown must not finish, nor pay, in the background";
    EXPECT_EQ(m_Fade, fadeBefore);
    EXPECT_EQ(m_Updates, updatesBefore);
    EXPECT_EQ(Time::frameCount(), frameBefore);

    Engine::SendApplicationPause(false);
    RunFrames(1);
    EXPECT_GT(m_Fade, fadeBefore);
    // Two seconds of the countdown were left, whatever the time spent away.
    EXPECT_NEAR(FramesUntilRewarded(), 60 * 2, 1);
    EXPECT_EQ(m_Fade, 1.0f);
}

TEST_F(EngineBackgroundTest, PauseAndFocusStillReachComponentsInTheBackground)
{
    Engine::SendApplicationFocus(false);
    Engine::SendApplicationPause(true);
    RunFrames(5);
    Engine::SendApplicationPause(false);
    Engine::SendApplicationFocus(true);
    RunFrames(1);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"ad:Focus(false)", "ad:Pause(true)", "ad:Pause(false)",
                                                   "ad:Focus(true)", "ad:Update", "ad:LateUpdate"}));
}

// The input pump still runs away from the foreground: it is how the app hears it is back.
TEST_F(EngineBackgroundTest, InputIsPumpedInTheBackgroundAndAReturnThroughItRunsThatFrame)
{
    std::vector<std::string> phases;
    bool comeBack = false;
    Hook(FramePhase::Input, [&] {
        phases.emplace_back("Input");
        if (comeBack)
            Engine::SendApplicationPause(false);
    });
    Hook(FramePhase::Draw, [&] { phases.emplace_back("Draw"); });

    Engine::SendApplicationPause(true);
    RunFrames(2);
    EXPECT_EQ(phases, (std::vector<std::string>{"Input", "Input"}));

    phases.clear();
    comeBack = true;
    const long long frame = Time::frameCount();
    RunFrames(1);
    EXPECT_EQ(phases, (std::vector<std::string>{"Input", "Draw"}));
    EXPECT_EQ(Time::frameCount(), frame + 1);
}

TEST_F(EngineBackgroundTest, AFrameWhoseInputSendsTheAppAwayStopsThere)
{
    Hook(FramePhase::Input, [] { Engine::SendApplicationPause(true); });
    const int updates = m_Updates;
    const long long frame = Time::frameCount();
    RunFrames(1);
    EXPECT_EQ(m_Updates, updates);
    EXPECT_EQ(Time::frameCount(), frame);
}

} // namespace
} // namespace pairwell::platform
