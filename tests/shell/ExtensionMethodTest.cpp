/*
 * Checks small helpers on game objects and components: guarded activation, delayed callbacks,
 * timer creation and list shuffling. Time is advanced by whole frames at 60 a second, so a delay
 * of 0.5 s falls due on the 30th frame. Null arguments are expected to be tolerated, and
 * DelayInvoke and CreateTimer also log a warning for them.
 */
#include "shell/ExtensionMethod.h"

#include "flow/Timer.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/GameObject.h"
#include "shell/Random.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace pairwell {
namespace {

using platform::GameObject;
using platform::Transform;

class ExtensionMethodTest : public testsupport::PlatformFixture {};

// Counts its enable and disable steps.
class ActiveWatch : public platform::ComponentBase<ActiveWatch> {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

TEST_F(ExtensionMethodTest, SafeSetActiveChangesOnlyWhatDiffers)
{
    GameObject* go = GameObject::Create("Panel");
    auto* watch = go->AddComponent<ActiveWatch>();

    ExtensionMethod::SafeSetActive(go, false);
    ExtensionMethod::SafeSetActive(go, false);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(watch->disables, 1);

    ExtensionMethod::SafeSetActive(go, true);
    ExtensionMethod::SafeSetActive(go, true);
    EXPECT_TRUE(go->activeSelf());
    // Two in total: one enable when the component was added to an active object, and one when the
    // object was switched back on.
    EXPECT_EQ(watch->enables, 2);
    ExtensionMethod::SafeSetActive(nullptr, true);
}

TEST_F(ExtensionMethodTest, DelayInvokeCallsBackOnceAfterTheDelay)
{
    auto* owner = GameObject::Create("Owner")->AddComponent<ActiveWatch>();
    int calls = 0;
    ExtensionMethod::DelayInvoke(owner, [&] { ++calls; }, 0.5f);

    // 29 frames are about 0.483 s, just short of the delay; the next frame reaches 0.5 s. The 60
    // frames after that would reveal a repeating callback.
    RunFrames(29);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(ExtensionMethodTest, DelayInvokeDiesWithItsComponent)
{
    GameObject* go = GameObject::Create("Owner");
    auto* owner = go->AddComponent<ActiveWatch>();
    int calls = 0;
    const auto task = ExtensionMethod::DelayInvoke(owner, [&] { ++calls; }, 0.5f);
    EXPECT_TRUE(task.IsRunning());

    RunFrames(10);
    // Destroys the component and not its object. The Transform found at the end shows that the
    // object lives on, so the pending call is tied to the component alone.
    GameObject::Destroy(owner);
    RunFrames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_NE(go->GetComponent<Transform>(), nullptr);
}

TEST_F(ExtensionMethodTest, DelayInvokeWithoutCallbackOrComponentIsHarmless)
{
    auto* owner = GameObject::Create("Owner")->AddComponent<ActiveWatch>();
    // An empty callback still gives a task that runs out: 0.1 s is 6 frames, so after 10 it has
    // ended without calling anything.
    const auto task = ExtensionMethod::DelayInvoke(owner, {}, 0.1f);
    RunFrames(10);
    EXPECT_FALSE(task.IsRunning());

    testsupport::LogCapture log;
    // The lambda fails the test if it is ever called, and the 10 frames after it leave time for
    // that.
    EXPECT_TRUE(ExtensionMethod::DelayInvoke(nullptr, [] { FAIL(); }, 0.1f).IsEmpty());
    RunFrames(10);
    EXPECT_TRUE(log.Contains("DelayInvoke", platform::LogLevel::Warning));
}

TEST_F(ExtensionMethodTest, CreateTimerAddsAGameClockToTheObject)
{
    GameObject* go = GameObject::Create("Clock");
    Timer* timer = ExtensionMethod::CreateTimer(go);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(go->GetComponent<Timer>(), timer);

    int runs = 0;
    timer->SetTimer(1.0f, [&] { ++runs; });
    timer->Play();
    RunFrames(60);
    EXPECT_EQ(runs, 1);

    testsupport::LogCapture log;
    EXPECT_EQ(ExtensionMethod::CreateTimer(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("CreateTimer", platform::LogLevel::Warning));
}

TEST_F(ExtensionMethodTest, ShuffleIsTheGamesListShuffle)
{
    std::vector<int> list(9);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> expected = list;

    // Seeding the same value before both shuffles makes them draw the same random sequence, so
    // equal results mean the same algorithm.
    Random::Seed(20240611);
    Shuffle(expected);
    Random::Seed(20240611);
    ExtensionMethod::Shuffle(list);

    EXPECT_EQ(list, expected);
    // The list started with value i at index i, so a match here would be an element that stayed in
    // place; the shuffle must move all nine.
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(list[static_cast<std::size_t>(i)], i);
}

} // namespace
} // namespace pairwell
