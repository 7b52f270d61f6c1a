/*
 * Steps the scene controller through frames at 60 a second and checks which loads it accepts, how
 * long it refuses the next one, and what has changed once a scene appears. The fixture starts the
 * device on a temporary folder and registers bare scenes, so loads finish without the game's own
 * content. A test requests a load, waits in FramesUntilActive, and has to let the half-second
 * cooldown pass before another request can succeed; a null result from LoadScene means the request
 * was refused. The last test registers scenes with pictures instead and counts the textures a null
 * renderer is asked to make.
 */
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "shell/SceneController.h"
#include "shell/UIManager.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using platform::SceneManager;

// The six game scenes registered, each with a main camera of its own.
class SceneControllerTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up before the device and the scenes, and TearDown takes things
        // down in the same order, with the device reset last. The folder is a member, so it is
        // still there when the reset runs.
        PlatformFixture::SetUp();
        platform::Device::Start({}, m_Folder.Path());
        for (const char* scene : {"Home", "Game", "DynamicGame", "SurvivalGame", "Guide", "FirstGame"})
            SceneManager::Register(scene, [](platform::Scene&) {
                // The loader runs when its scene is loaded, so a load brings a camera of its own,
                // and the MainCamera tag is what lets Camera::main() find it.
                platform::GameObject* camera = platform::GameObject::Create("Main Camera");
                camera->SetTag("MainCamera");
                camera->AddComponent<platform::Camera>();
            });
    }
    void TearDown() override
    {
        PlatformFixture::TearDown();
        platform::Device::Reset();
    }

    static SceneController& Controller() { return SceneController::Instance(); }

    // Frames until the named scene is the active one (at most two seconds).
    static int FramesUntilActive(const std::string& name)
    {
        // A scene that never appears gives 120, which is why callers check for a result below 120.
        // A scene that is already active gives 0 without running a frame.
        int frames = 0;
        while (SceneManager::activeSceneName() != name && frames < 120) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    pairwell::test::TempFolder m_Folder{"pairwell-scenes"};
};

// The second request comes in the same frame as the first and the third one frame later. Both must
// be dropped rather than queued, so Game is still active ten frames after it appeared.
TEST_F(SceneControllerTest, TwoLoadsInQuickSuccessionLoadOnlyTheFirst)
{
    EXPECT_NE(Controller().LoadScene(Scene::Game), nullptr);
    EXPECT_EQ(Controller().LoadScene(Scene::SurvivalGame), nullptr);
    RunFrames(1);
    EXPECT_EQ(Controller().LoadScene(Scene::DynamicGame), nullptr);

    ASSERT_LT(FramesUntilActive("Game"), 120);
    RunFrames(10);
    EXPECT_EQ(SceneManager::activeSceneName(), "Game");
    EXPECT_EQ(Controller().CurrentScene, Scene::Game);
}

// The cooldown is counted from the moment the scene appears, not from the request. After 27 frames
// (0.45 s) a load is still refused; 5 more make 32 frames, about 0.53 s, and the next one goes
// through.
TEST_F(SceneControllerTest, ALoadIsRefusedUntilHalfASecondAfterItsSceneAppeared)
{
    Controller().LoadScene(Scene::Game);
    ASSERT_LT(FramesUntilActive("Game"), 120);

    RunFrames(27); // 0.45 s after the scene appeared
    EXPECT_EQ(Controller().LoadScene(Scene::Home), nullptr);
    EXPECT_TRUE(Controller().m_IsLoading);
    RunFrames(5); // 0.53 s
    EXPECT_FALSE(Controller().m_IsLoading);
    EXPECT_NE(Controller().LoadScene(Scene::Home), nullptr);
    EXPECT_LT(FramesUntilActive("Home"), 120);
}

// Holding back activation keeps the load pending for 90 frames, or 1.5 s. That is far longer than
// the cooldown, so a cooldown counted from the request would wrongly accept the second load.
// CurrentScene must not move until the scene really appears.
TEST_F(SceneControllerTest, AHeldBackLoadKeepsRefusingAndChangesNothingUntilItIsLetGo)
{
    auto load = Controller().LoadScene(Scene::FirstGame);
    ASSERT_NE(load, nullptr);
    load->SetAllowSceneActivation(false);
    RunFrames(90);
    EXPECT_EQ(Controller().CurrentScene, Scene::Home);
    EXPECT_EQ(Controller().LoadScene(Scene::Home), nullptr);

    load->SetAllowSceneActivation(true);
    ASSERT_LT(FramesUntilActive("FirstGame"), 120);
    EXPECT_EQ(Controller().CurrentScene, Scene::FirstGame);
}

// Before any load both fields are Home. After Game, SurvivalGame and Home in turn, LastScene must
// read Home, Game and SurvivalGame.
TEST_F(SceneControllerTest, CurrentAndLastSceneFollowEachCompletedLoad)
{
    EXPECT_EQ(Controller().CurrentScene, Scene::Home);
    EXPECT_EQ(Controller().LastScene, Scene::Home);

    const Scene sequence[] = {Scene::Game, Scene::SurvivalGame, Scene::Home};
    Scene previous = Scene::Home;
    for (Scene scene : sequence) {
        ASSERT_NE(Controller().LoadScene(scene), nullptr) << SceneName(scene);
        ASSERT_LT(FramesUntilActive(std::string(SceneName(scene))), 120);
        EXPECT_EQ(Controller().CurrentScene, scene);
        EXPECT_EQ(Controller().LastScene, previous);
        previous = scene;
        // 40 frames are about 0.67 s, enough to clear the half-second cooldown so that the next
        // load is not refused.
        RunFrames(40);
    }
}

TEST_F(SceneControllerTest, EachSceneLoadsUnderItsOwnName)
{
    // Home is loaded first although it is already the current scene, so a load of the current
    // scene has to be accepted too.
    const Scene scenes[] = {Scene::Home, Scene::Game, Scene::DynamicGame, Scene::SurvivalGame, Scene::Guide, Scene::FirstGame};
    for (Scene scene : scenes) {
        ASSERT_NE(Controller().LoadScene(scene), nullptr);
        EXPECT_LT(FramesUntilActive(std::string(SceneName(scene))), 120) << SceneName(scene);
        RunFrames(40);
    }
}

// The cast makes a value that names no scene. The refusal has to come before the loading flag is
// set, otherwise the valid request that follows would be turned away.
TEST_F(SceneControllerTest, AValueWithoutASceneIsRefusedAndBlocksNothing)
{
    EXPECT_EQ(Controller().LoadScene(static_cast<Scene>(9)), nullptr);
    EXPECT_FALSE(Controller().m_IsLoading);
    EXPECT_NE(Controller().LoadScene(Scene::Game), nullptr);
}

// The fraction is dropped: 960 / 50 = 19.2 gives 19, 1920 / 50 = 38.4 gives 38, and 3200 / 50 is
// exactly 64. The size changes before the load and the threshold is read after it, because the
// load is what brings the threshold up to date.
TEST_F(SceneControllerTest, TheDragThresholdIsTheScreenHeightOverFifty)
{
    struct Case {
        int width, height, threshold;
    };
    const Case cases[] = {{540, 960, 19}, {1080, 1920, 38}, {1440, 3200, 64}};
    Scene next = Scene::Game;
    for (const Case& c : cases) {
        platform::Device::SetScreenSize(c.width, c.height);
        ASSERT_NE(Controller().LoadScene(next), nullptr);
        FramesUntilActive(std::string(SceneName(next)));
        EXPECT_EQ(platform::EventSystem::current().pixelDragThreshold, c.threshold) << c.height;
        RunFrames(40);
        // Alternating between two scenes makes the wait in FramesUntilActive real; asking for the
        // active scene again would end it after no frames.
        next = next == Scene::Game ? Scene::Home : Scene::Game;
    }
}

// The window layer is built before the load, so it outlives the scene change and has to be handed
// the camera that came with the new scene.
TEST_F(SceneControllerTest, TheWindowLayerIsDrawnByTheNewScenesCamera)
{
    UIManager::Instance().Init();
    Controller().LoadScene(Scene::Game);
    ASSERT_LT(FramesUntilActive("Game"), 120);

    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(UIManager::Instance().canvas()->worldCamera.Get(), camera);
}

// A scene that draws one image of each of the given pictures.
void RegisterPictures(const char* scene, std::vector<platform::Sprite::Ptr> pictures)
{
    // The loader keeps its own copy of the list, so repeated loads of a scene show the same sprite
    // objects. What can come and go between visits is the texture made for a sprite.
    SceneManager::Register(scene, [pictures](platform::Scene&) {
        platform::GameObject* layer = platform::GameObject::Create<platform::RectTransform>("Layer");
        layer->AddComponent<platform::Canvas>();
        layer->AddComponent<platform::CanvasScaler>();
        for (const auto& picture : pictures) {
            platform::GameObject* image = platform::GameObject::Create<platform::RectTransform>("Picture", layer);
            image->GetComponent<platform::RectTransform>()->SetSizeDelta({200, 200});
            image->AddComponent<platform::Image>()->sprite = picture;
        }
    });
}

// Game shows the circle, a ring and a picture; Home shows the same circle and a rounded rectangle.
// The running texture count tells what was released, since a picture that was let go has to be
// made again when it is next drawn.
TEST_F(SceneControllerTest, PicturesOnlyTheSceneThatWentDrewAreReleasedOnceTheNewOneIsDrawnButShapesStay)
{
    platform::NullRenderer renderer;
    platform::UiSystem::Install(&renderer);
    const auto shared = platform::Sprite::Circle(80);
    const auto gamePicture = platform::Sprite::Picture(platform::Bitmap(8, 8), "GamePicture");
    RegisterPictures("Game", {shared, platform::Sprite::Ring(10, 80), gamePicture});
    RegisterPictures("Home", {shared, platform::Sprite::RoundedRect(12)});
    auto visit = [&](Scene scene) {
        RunFrames(40); // past the cooldown of the last load
        ASSERT_NE(Controller().LoadScene(scene), nullptr);
        ASSERT_LT(FramesUntilActive(std::string(SceneName(scene))), 120);
        // One more frame draws the new scene, and the old scene's pictures are let go only after
        // that.
        RunFrames(1);
    };

    visit(Scene::Game);
    const long long madeForGame = renderer.texturesCreated();
    visit(Scene::Home);
    // The picture both scenes show is kept: home made only its own.
    EXPECT_EQ(renderer.texturesCreated(), madeForGame + 1);
    visit(Scene::Game);
    // The picture went with the game scene, so coming back makes it again; the ring, a shape
    // cheap to keep, stayed.
    EXPECT_EQ(renderer.texturesCreated(), madeForGame + 2);
    // The renderer is a local of this test and the UI system was given its address, so it has to
    // be taken out before the test returns.
    platform::UiSystem::Uninstall();
}

} // namespace
} // namespace pairwell
