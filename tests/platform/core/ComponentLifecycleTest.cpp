/*
 * Pins the order in which the engine calls component steps, from Awake through the frame updates
 * to OnDestroy, including for objects that come and go in the middle of a frame. Recorders write
 * entries such as a:Update into one journal owned by the fixture. Tests run frames, take the
 * journal and compare it whole, so an extra step fails just as a missing one does. Destroy only
 * marks its target, and the teardown comes at the end of the next frame that runs.
 */
#include "Recorder.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pairwell::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Recorder;

class ComponentLifecycleTest : public testsupport::PlatformFixture {
protected:
    // The recorder is given the address of the journal, so recorders on different objects write
    // into one list and their order relative to each other can be checked.
    Recorder* Add(GameObject* object, const std::string& name)
    {
        return object->AddComponent<Recorder>(&journal, name);
    }
    // Leaves the journal empty as it hands the entries over, so each call returns only the steps
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Two started objects, "F" with recorder "f" and "S" with recorder "s", and an empty journal.
    struct StartedPair {
        GameObject* first;
        GameObject* second;
        Recorder* f;
    };
    StartedPair StartTwoObjects()
    {
        GameObject* first = GameObject::Create("F");
        GameObject* second = GameObject::Create("S");
        Recorder* f = Add(first, "f");
        Add(second, "s");
        // Gets Start out of the way, so that later journals begin with Update. F was made first,
        // so its steps come before those of S.
        RunFrames(1);
        Take();
        return {first, second, f};
    }

    std::vector<std::string> journal;
};

TEST_F(ComponentLifecycleTest, StepsRunInEngineOrderAcrossFrames)
{
    GameObject* object = GameObject::Create("A");
    Add(object, "a");
    Add(object, "b");
    // Both steps run inside AddComponent, before any frame, so a has finished its OnEnable before
    // b wakes.
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"));

    RunFrames(1);
    // Each step goes through both components before the next step begins, so a LateUpdate can
    // count on the updates of the others being done.
    EXPECT_THAT(Take(), ElementsAre("a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"));
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"));

    GameObject::Destroy(object);
    EXPECT_THAT(Take(), IsEmpty()) << "destruction waits for the end of the frame";
    RunFrames(1);
    // No Update appears, because a destroyed object drops out of the frame steps at once although
    // its teardown waits. Both OnDisable calls come before the first OnDestroy.
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"));
    RunFrames(1);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ComponentLifecycleTest, InactiveObjectWakesAtFirstActivation)
{
    GameObject* object = GameObject::Create("A");
    // Must come before Add, since a component added to an active object wakes at once.
    object->SetActive(false);
    Add(object, "a");
    RunFrames(1);
    EXPECT_THAT(Take(), IsEmpty());

    object->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable"));
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable", "a:OnEnable")) << "Awake runs once";
}

TEST_F(ComponentLifecycleTest, DeactivatingParentDisablesWholeSubtree)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    GameObject* grandchild = GameObject::Create("G", child);
    Add(parent, "p");
    Add(grandchild, "g");
    RunFrames(1);
    Take();

    parent->SetActive(false);
    // activeSelf is the object's own switch, while activeInHierarchy also needs its parents to be
    // active. Turning P off changes only the second one for G.
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf());
    EXPECT_THAT(Take(), ElementsAre("p:OnDisable", "g:OnDisable"));
    RunFrames(1);
    EXPECT_THAT(Take(), IsEmpty()) << "no per-frame step while inactive";

    // Logs nothing now, as g is already off through P. It counts when P comes back and C holds G
    // down.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("p:OnEnable")) << "an inactive child keeps its subtree off";
    child->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("g:OnEnable"));
}

TEST_F(ComponentLifecycleTest, DisabledComponentSkipsUpdateButKeepsAwake)
{
    GameObject* object = GameObject::Create("A");
    Recorder* a = Add(object, "a");
    a->SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable"));
    RunFrames(1);
    EXPECT_THAT(Take(), IsEmpty()) << "Start waits until the component is enabled";

    a->SetEnabled(true);
    RunFrames(1);
    // OnEnable comes straight from SetEnabled and the rest from the frame. Awake is missing
    // because it already ran when the component was added.
    EXPECT_THAT(Take(), ElementsAre("a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"));
    EXPECT_TRUE(a->isActiveAndEnabled());
}

TEST_F(ComponentLifecycleTest, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate)
{
    GameObject* spawner = GameObject::Create("S");
    Recorder* s = Add(spawner, "s");
    RunFrames(1);
    Take();

    s->onUpdate = [this](Recorder& self) {
        Add(GameObject::Create("N"), "n");
        self.onUpdate = nullptr;
    };
    RunFrames(1);
    // N wakes inside the update of s but gets no Start, Update or LateUpdate in this frame.
    EXPECT_THAT(Take(), ElementsAre("s:Update", "n:Awake", "n:OnEnable", "s:LateUpdate"));
    RunFrames(1);
    // Start runs ahead of all updates in the frame, even that of s, which is older than n.
    EXPECT_THAT(Take(), ElementsAre("n:Start", "s:Update", "n:Update", "s:LateUpdate", "n:LateUpdate"));
}

TEST_F(ComponentLifecycleTest, ComponentAddedDuringAnothersStartStartsInSameFrame)
{
    GameObject* object = GameObject::Create("A");
    Recorder* a = Add(object, "a");
    // Adds a component while the starts are being run, so the engine has to pick up newcomers
    // during that pass and not work from a list fixed beforehand. An object made during Update
    // waits for the next frame instead.
    a->onStart = [this](Recorder& self) { Add(self.gameObject(), "late"); };
    Take();

    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a:Start", "late:Awake", "late:OnEnable", "late:Start", "a:Update", "late:Update",
                                    "a:LateUpdate", "late:LateUpdate"));
}

TEST_F(ComponentLifecycleTest, DestroyDuringUpdateStopsStepsAtOnceAndTearsDownAtFrameEnd)
{
    const StartedPair started = StartTwoObjects();
    // S comes after F in the frame, so s would still have had its Update. Its absence from the
    // journal shows that Destroy takes effect on the steps at once.
    started.f->onUpdate = [second = started.second](Recorder&) { GameObject::Destroy(second); };
    // Tells whether the object still exists without using its pointer, which must not be followed
    // after the frame.
    const LifeWatch watch = started.second->Watch();
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("f:Update", "f:LateUpdate", "s:OnDisable", "s:OnDestroy"));
    EXPECT_FALSE(watch.Alive());
}

TEST_F(ComponentLifecycleTest, ComponentDestroyedAloneLeavesItsObject)
{
    GameObject* object = GameObject::Create("A");
    Recorder* a = Add(object, "a");
    Recorder* b = Add(object, "b");
    RunFrames(1);
    Take();

    GameObject::Destroy(a);
    // a was added first and would be the one found if it were not already marked.
    EXPECT_EQ(object->GetComponent<Recorder>(), b) << "a dying component is no longer found";
    RunFrames(1);
    // a gets no further update, and its teardown follows the last step of b.
    EXPECT_THAT(Take(), ElementsAre("b:Update", "b:LateUpdate", "a:OnDisable", "a:OnDestroy"));
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
}

TEST_F(ComponentLifecycleTest, TransformCannotBeDestroyedAlone)
{
    testsupport::LogCapture log;
    GameObject* object = GameObject::Create("A");
    GameObject::Destroy(object->transform());
    RunFrames(1);
    EXPECT_TRUE(log.Contains("cannot be destroyed on its own", LogLevel::Error));
    EXPECT_NE(object->transform(), nullptr);
    // The transform can still be looked up by type, so the refused call did not mark it as dying.
    EXPECT_EQ(object->GetComponent<Transform>(), object->transform());
}

TEST_F(ComponentLifecycleTest, ObjectDestroyedInOnDestroyGoesInSameFrame)
{
    const StartedPair started = StartTwoObjects();
    // This hook runs during the teardown at the end of the frame and marks S at that moment. The
    // engine must go on until nothing is left to tear down, or S would live for another frame.
    started.f->onDestroy = [second = started.second](Recorder&) { GameObject::Destroy(second); };
    GameObject::Destroy(started.first);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("s:Update", "s:LateUpdate", "f:OnDisable", "f:OnDestroy", "s:OnDisable",
                                    "s:OnDestroy"));
}

TEST_F(ComponentLifecycleTest, PauseAndFocusAreSeparateSignalsToActiveComponents)
{
    GameObject* on = GameObject::Create("On");
    GameObject* off = GameObject::Create("Off");
    Add(on, "on");
    Add(off, "off");
    off->SetActive(false);
    Take();

    // Five signals give four entries: the second true repeats the current state and is dropped.
    // Focus does not touch the pause state, and off hears nothing because its object is inactive.
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(true);
    Engine::SendApplicationFocus(false);
    Engine::SendApplicationFocus(true);
    Engine::SendApplicationPause(false);
    EXPECT_THAT(Take(), ElementsAre("on:Pause(true)", "on:Focus(false)", "on:Focus(true)", "on:Pause(false)"));
    EXPECT_FALSE(Engine::isPaused());
}

TEST_F(ComponentLifecycleTest, ResetTearsDownEverything)
{
    Add(GameObject::Create("A"), "a");
    GameObject* kept = GameObject::Create("K");
    Add(kept, "k");
    // Marks K as kept, which must not save it from Reset.
    GameObject::DontDestroyOnLoad(kept);
    Take();

    Engine::Reset();
    // The order between the two objects is left open here, so the entries are compared without
    // regard to order.
    EXPECT_THAT(Take(), ::testing::UnorderedElementsAre("a:OnDisable", "a:OnDestroy", "k:OnDisable", "k:OnDestroy"));
    EXPECT_EQ(GameObject::Find("K"), nullptr);
    EXPECT_EQ(Time::frameCount(), 0);
}

} // namespace
} // namespace pairwell::platform
