/*
 * Exercises the two ways a component can be reached globally: ComponentSingleton, which creates
 * its object on demand and rejects duplicates, and PersistentInstance, which creates nothing and
 * follows the latest component. SoundDesk ties the first kind to the event bus, so its handler
 * count shows whether creation, duplicate removal and teardown stay in step. Destruction of
 * objects is checked after a frame has run, which is why RunFrames precedes those expectations.
 */
#include "support/PlatformFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/WeakRef.h"
#include "shell/AudioManager.h"
#include "shell/ComponentSingleton.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/PersistentInstance.h"

#include <gtest/gtest.h>

#include <string>

namespace pairwell {
namespace {

using platform::GameObject;
using platform::SceneManager;
using platform::WeakRef;

// Listens on the bus from its creation and leaves it at teardown, only while the bus exists.
class SoundDesk : public ComponentSingleton<SoundDesk> {
public:
    // Static, so the count carries over from a destroyed desk to its replacement; SetUp puts it
    // back to zero for each test.
    static inline int s_InitRuns = 0;
    int heard = 0;

    void OnPing(const EventInfo&) { ++heard; }

protected:
    void Awake() override
    {
        // The base step has to come first because the check below reads m_Instance. A second desk
        // does not match it and so never registers, which keeps the PING count at 1 in the
        // intruder test.
        ComponentSingleton::Awake();
        if (m_Instance.Get() == this)
            EventManager::Instance().RegisterEvent("PING", EventDelegateCallback(this, &SoundDesk::OnPing));
    }
    void OnDestroy() override
    {
        // Instance() would build a new bus if none existed, so the check comes first. A duplicate
        // desk also gets here without having registered; its removal matches nothing, because
        // callbacks are compared by target as well as handler, and the first desk stays on the
        // bus.
        if (EventManager::CheckInstance())
            EventManager::Instance().RemoveEvent("PING", EventDelegateCallback(this, &SoundDesk::OnPing));
    }
    void OnInit() override
    {
        ComponentSingleton::OnInit();
        ++s_InitRuns;
    }
};

class NamedDesk : public ComponentSingleton<NamedDesk> {
public:
    static constexpr const char* ClassName = "MixingDesk";
};

class Keeper : public PersistentInstance<Keeper> {};

class ComponentSingletonTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        SoundDesk::s_InitRuns = 0;
        SceneManager::Register("Level", [](platform::Scene&) {});
    }
    void TearDown() override
    {
        PlatformFixture::TearDown();
        // Listeners left on the bus would otherwise reach the next test. The check avoids creating
        // a bus merely to destroy it.
        if (EventManager::CheckInstance())
            EventManager::Instance().Destroy();
    }
};

TEST_F(ComponentSingletonTest, InstanceCreatesNamedObjectOnceAndInitsIt)
{
    EXPECT_FALSE(SoundDesk::CheckInstance());
    SoundDesk& desk = SoundDesk::Instance();
    EXPECT_TRUE(SoundDesk::CheckInstance());
    EXPECT_EQ(&SoundDesk::Instance(), &desk);
    EXPECT_EQ(desk.gameObject()->name(), "SoundDesk");
    EXPECT_TRUE(desk.IsInited());
    EXPECT_EQ(SoundDesk::s_InitRuns, 1);
    EXPECT_EQ(desk.gameObject()->scene(), &SceneManager::dontDestroyOnLoadScene());
    EXPECT_EQ(NamedDesk::Instance().gameObject()->name(), "MixingDesk");
}

TEST_F(ComponentSingletonTest, InitTwiceRunsOnInitOnce)
{
    SoundDesk& desk = SoundDesk::Instance();
    desk.Init();
    desk.Init();
    EXPECT_EQ(SoundDesk::s_InitRuns, 1);
}

TEST_F(ComponentSingletonTest, PlacedInstanceIsKeptAndInitedByFirstInitCall)
{
    GameObject* placed = GameObject::Create("Placed");
    SoundDesk* desk = placed->AddComponent<SoundDesk>();
    EXPECT_FALSE(desk->IsInited()) << "the when-created step does not init";
    EXPECT_EQ(&SoundDesk::Instance(), desk) << "Instance finds it instead of making one";
    // Finding a placed desk does not init it either: the count is still 0 after Instance() and
    // rises to 1 at the explicit Init.
    EXPECT_EQ(SoundDesk::s_InitRuns, 0);
    desk->Init();
    EXPECT_EQ(SoundDesk::s_InitRuns, 1);
}

TEST_F(ComponentSingletonTest, SecondInstanceDestroysItsOwnObjectAndFirstKeepsHandlers)
{
    SoundDesk& first = SoundDesk::Instance();
    GameObject* intruder = GameObject::Create("Intruder");
    intruder->AddComponent<SoundDesk>();
    // Taken while the intruder still exists, so that after the frame the reference can tell that
    // its whole object went, not just the component.
    WeakRef<GameObject> intruderRef(intruder);
    RunFrames(1);

    EXPECT_FALSE(intruderRef);
    EXPECT_EQ(&SoundDesk::Instance(), &first);
    EventManager::Instance().TriggerEvent("PING");
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(EventManager::Instance().ListenerCount("PING"), 1u);
}

TEST_F(ComponentSingletonTest, SurvivesSceneLoads)
{
    SoundDesk& desk = SoundDesk::Instance();
    SceneManager::LoadScene("Level");
    RunFrames(3);
    ASSERT_EQ(SceneManager::activeSceneName(), "Level");
    EXPECT_EQ(&SoundDesk::Instance(), &desk);
    EXPECT_EQ(SoundDesk::s_InitRuns, 1);
}

TEST_F(ComponentSingletonTest, DestroyClearsInstanceAndNextInstanceIsFresh)
{
    SoundDesk& desk = SoundDesk::Instance();
    WeakRef<GameObject> object(desk.gameObject());
    desk.Destroy();
    EXPECT_FALSE(SoundDesk::CheckInstance());
    // Asked for in the same frame as Destroy, before any frame has run. The last check of this
    // test, after that frame, shows that the old object's teardown does not clear the new
    // instance.
    SoundDesk& fresh = SoundDesk::Instance();
    EXPECT_NE(&fresh, &desk);
    EXPECT_EQ(SoundDesk::s_InitRuns, 2);
    RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(&SoundDesk::Instance(), &fresh);
}

TEST_F(ComponentSingletonTest, InstanceWhoseObjectWasDestroyedIsMadeAgain)
{
    SoundDesk& desk = SoundDesk::Instance();
    GameObject::Destroy(desk.gameObject());
    RunFrames(1);
    EXPECT_FALSE(SoundDesk::CheckInstance());
    EXPECT_TRUE(SoundDesk::Instance().IsInited());
    EXPECT_EQ(SoundDesk::s_InitRuns, 2);
}

// The game's own manager that listens on the bus, torn down once the bus has gone: by its
// Destroy, or with its object.
class TeardownWithoutBusTest : public ComponentSingletonTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TeardownWithoutBusTest, TheAudioManagerLeavingTheBusCreatesNoBus)
{
    AudioManager& audio = AudioManager::Instance();
    // Proves that the manager is listening before the bus goes; otherwise its teardown would have
    // nothing to leave and the test would pass without testing anything.
    ASSERT_EQ(EventManager::Instance().ListenerCount(EventNames::ADS_REWARD_OPEN), 1u);
    EventManager::Instance().Destroy();
    ASSERT_FALSE(EventManager::CheckInstance());
    // Without this reference a teardown that never ran would look the same as one that created no
    // bus.
    const WeakRef<AudioManager> alive(&audio);

    if (GetParam())
        audio.Destroy();
    else
        GameObject::Destroy(audio.gameObject());
    RunFrames(1);
    ASSERT_FALSE(alive) << "its teardown ran";
    EXPECT_FALSE(EventManager::CheckInstance());
}

INSTANTIATE_TEST_SUITE_P(Teardowns, TeardownWithoutBusTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ByDestroy" : "WithItsObject"); });

TEST_F(ComponentSingletonTest, PersistentInstanceTakesLatestAndSurvivesLoads)
{
    EXPECT_EQ(Keeper::Instance(), nullptr);
    Keeper* first = GameObject::Create("K1")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    Keeper* second = GameObject::Create("K2")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), second) << "no duplicate check";

    SceneManager::LoadScene("Level");
    RunFrames(3);
    EXPECT_EQ(Keeper::Instance(), second);
    EXPECT_NE(GameObject::Find("K1"), nullptr);
    // K1 is still alive at this point, yet Instance() becomes null: losing the latest component
    // does not fall back to an earlier one.
    GameObject::Destroy(second->gameObject());
    RunFrames(1);
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

} // namespace
} // namespace pairwell
