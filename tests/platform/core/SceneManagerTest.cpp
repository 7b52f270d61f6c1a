/*
 * Drives scene loads frame by frame and checks when the old scene goes, when the new one is built
 * and in which order components step. The fixture registers two scene builders; each counts its
 * run in builds and creates one root object whose Recorder writes to the shared journal. A test
 * requests a load, steps frames with RunFrames, then compares the operation, the counts and the
 * journal.
 */
#include "Recorder.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/WeakRef.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace pairwell::platform {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;

class SceneManagerTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        // The builders capture this fixture, so they must not run once it is gone; each test
        // registers its own under the same names.
        SceneManager::Register("Home", [this](Scene&) { Build("Home"); });
        SceneManager::Register("Game", [this](Scene&) { Build("Game"); });
    }
    void Build(const std::string& name)
    {
        ++builds[name];
        GameObject::Create(name + "Root")->AddComponent<Recorder>(&journal, name);
    }
    // Empties the vector in place, so the recorders' pointers to it stay good and the next check
    // sees only new lines.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    std::map<std::string, int> builds;
};

TEST_F(SceneManagerTest, HeldLoadWaitsAtNinetyPercentThenReplacesPreviousScene)
{
    SceneManager::LoadScene("Home");
    RunFrames(3);
    ASSERT_EQ(SceneManager::activeSceneName(), "Home");
    GameObject* survivor = GameObject::Create("Survivor");
    survivor->AddComponent<Recorder>(&journal, "kept");
    GameObject::DontDestroyOnLoad(survivor);
    // A weak reference turns false when its object is destroyed, which a raw pointer could not
    // show.
    WeakRef<GameObject> homeRoot(GameObject::Find("HomeRoot"));
    Take();

    auto operation = SceneManager::LoadSceneAsync("Game");
    ASSERT_TRUE(operation);
    // Set before any frame runs, so the load cannot activate first.
    operation->SetAllowSceneActivation(false);
    int completions = 0;
    operation->OnCompleted([&](AsyncOperation& op) {
        ++completions;
        EXPECT_TRUE(op.isDone());
        EXPECT_EQ(SceneManager::activeSceneName(), "Game");
    });

    RunFrames(10);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    EXPECT_TRUE(homeRoot);
    EXPECT_EQ(builds["Game"], 0);

    // Drops the survivor's lines from the held frames, so the exact list below covers the
    // activation frame alone.
    Take();

    operation->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Game");
    EXPECT_FALSE(homeRoot);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Survivor"), survivor);
    // The swap and the new scene's first updates share one frame. Home is torn down before Game is
    // built, and both Updates come before either LateUpdate. The survivor has no OnDisable line.
    EXPECT_THAT(Take(), ElementsAre("Home:OnDisable", "Home:OnDestroy", "Game:Awake", "Game:OnEnable", "Game:Start",
                                    "kept:Update", "Game:Update", "kept:LateUpdate", "Game:LateUpdate"));
}

TEST_F(SceneManagerTest, ProgressClimbsOverLoadFrames)
{
    SceneManager::SetLoadFrames(3);
    auto operation = SceneManager::LoadSceneAsync("Game");
    operation->SetAllowSceneActivation(false);
    std::vector<float> progress;
    // Three load frames share the 0.9, so each adds 0.3; the fourth shows the held load resting
    // there.
    for (int i = 0; i < 4; ++i) {
        RunFrames(1);
        progress.push_back(operation->progress());
    }
    EXPECT_THAT(progress, ElementsAre(::testing::FloatEq(0.3f), ::testing::FloatEq(0.6f), ::testing::FloatEq(0.9f),
                                      ::testing::FloatEq(0.9f)));
}

TEST_F(SceneManagerTest, ReloadBuildsActiveSceneAfresh)
{
    SceneManager::LoadScene("Game");
    RunFrames(3);
    WeakRef<GameObject> first(GameObject::Find("GameRoot"));
    ASSERT_TRUE(first);

    auto reload = SceneManager::ReloadActiveScene();
    RunFrames(3);
    EXPECT_TRUE(reload->isDone());
    EXPECT_EQ(builds["Game"], 2);
    EXPECT_FALSE(first);
    GameObject* second = GameObject::Find("GameRoot");
    ASSERT_NE(second, nullptr);
    // One root means the old one was removed, not left beside the new.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
}

TEST_F(SceneManagerTest, QueuedLoadsActivateInOrder)
{
    auto home = SceneManager::LoadScene("Home");
    auto game = SceneManager::LoadScene("Game");
    // Both loads are requested before the first frame, yet two frames finish only Home; Game needs
    // two more.
    RunFrames(2);
    EXPECT_TRUE(home->isDone());
    EXPECT_FALSE(game->isDone());
    RunFrames(2);
    EXPECT_TRUE(game->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Game");
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndGivesNoOperation)
{
    testsupport::LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere", LogLevel::Error));
    EXPECT_FALSE(SceneManager::IsLoading());
}

TEST_F(SceneManagerTest, CompletionCallbackAddedLateRunsAtOnce)
{
    auto operation = SceneManager::LoadScene("Home");
    RunFrames(2);
    ASSERT_TRUE(operation->isDone());
    bool called = false;
    // No frame is stepped after this, so the callback has to run inside OnCompleted itself.
    operation->OnCompleted([&](AsyncOperation&) { called = true; });
    EXPECT_TRUE(called);
}

} // namespace
} // namespace pairwell::platform
