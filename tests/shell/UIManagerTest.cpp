/*
 * Checks how the window manager opens, orders and closes windows, and when it tells the game that
 * none is left. A window leaves the list as soon as CloseUI is called, but the news that all have
 * closed waits for its animation, so many tests count frames: 18 for a Largen close, 60 for
 * InOutBack, none for None. The fixture counts events and sounds and supplies windows whose
 * callbacks a test can set. Later tests cover windows that close themselves or each other,
 * resources that cannot be shown, and scene changes.
 */
#include "WindowFixture.h"

#include "platform/core/SceneManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "shell/MessagePanel.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace pairwell {
namespace {

using namespace windowtest;

using Names = std::vector<std::string>;

// The three windows differ in the length of their close, which lets tests overlap two closes or
// have one end at once.
class UIManagerTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        RegisterWindow("SettingDialog", {PanelShowType::Largen});
        RegisterWindow("PauseDialog", {PanelShowType::InOutBack});
        RegisterWindow("CantUseHintDialog", {PanelShowType::None});
    }

    // Shows the window, closes it after openFrames and steps framesIntoClose into its close.
    void ShowThenClose(const std::string& name, int openFrames, int framesIntoClose)
    {
        ProbeWindow* window = Show(name);
        RunFrames(openFrames);
        Manager().CloseUI(window);
        RunFrames(framesIntoClose);
    }

    // Steps the frames after which the game has heard `count` times that every window closed,
    // and checks that the last of them came on the final frame and not one sooner.
    void ExpectAllClosedAfter(int frames, int count, const char* why = "")
    {
        // Stopping one frame short pins the event to an exact frame; a check at the end alone
        // would also accept one that came too early.
        RunFrames(frames - 1);
        EXPECT_EQ(m_AllClosed, count - 1) << "still closing";
        RunFrames(1);
        EXPECT_EQ(m_AllClosed, count) << why;
    }
};

// The strip is a child of the layer from the start, so the child counts in later tests are one
// higher than the number of windows.
TEST_F(UIManagerTest, TheWindowLayerSortsOnDialogAndScalesFromThePhoneReference)
{
    UIManager& manager = Manager();
    Canvas* layer = manager.canvas();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->sortingLayerName, "Dialog");
    EXPECT_EQ(layer->sortingOrder, 0);
    EXPECT_TRUE(layer->isRootCanvas());
    EXPECT_EQ(layer->renderMode, Canvas::RenderMode::ScreenSpaceCamera);
    const auto* scaler = layer->gameObject()->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode, CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution.x, 1080.0f);
    EXPECT_EQ(scaler->referenceResolution.y, 1920.0f);
    EXPECT_NE(layer->gameObject()->GetComponent<GraphicRaycaster>(), nullptr) << "windows take the pointer";
    EXPECT_TRUE(layer->transform()->IsChildOf(manager.transform()));

    MessagePanel* strip = manager.messagePanel();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->gameObject()->parent(), layer->gameObject());
    EXPECT_FALSE(strip->gameObject()->activeSelf()) << "hidden until a message comes";
    EXPECT_TRUE(manager.openWindows().empty());
    EXPECT_EQ(manager.GetLastOpenUI(), nullptr);
}

// A window of type None is at rest at once, so its content is already at full size when the
// pointer is tried.
TEST_F(UIManagerTest, APointerOnAnOpenWindowReachesIt)
{
    ProbeWindow* window = Show("CantUseHintDialog");
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast({270.0f, 480.0f}), window->m_Content->gameObject());
}

TEST_F(UIManagerTest, ShowUIBuildsTheWindowOnTheLayerHandsItTheParametersAndTellsTheGame)
{
    // The parameters travel as std::any, so a window has to read them back with exactly the type
    // they were passed as: here an int and a std::string, not a character pointer.
    ProbeWindow* window = Show("PauseDialog", {std::any(2), std::any(std::string("Survival"))});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->gameObject()->parent(), Manager().canvas()->gameObject());
    EXPECT_EQ(window->PanelPath, "PauseDialog");
    EXPECT_EQ(Manager().GetUI("PauseDialog"), window);
    EXPECT_EQ(Manager().GetLastOpenUI(), window);
    EXPECT_EQ(Manager().openWindows(), Names{"PauseDialog"});
    EXPECT_EQ(window->shows, 1);
    ASSERT_EQ(window->lastParameters.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(window->lastParameters[0]), 2);
    EXPECT_EQ(std::any_cast<std::string>(window->lastParameters[1]), "Survival");
    EXPECT_EQ(m_Shown, 1);
    EXPECT_EQ(PlayCount("dialog_show"), 1);
}

// Showing an open window again returns the same one and drops the new parameters, so it keeps the
// 1 and never sees the 7. The game is still told of both shows, but a single close is enough.
TEST_F(UIManagerTest, AWindowShownTwiceIsOneWindowListedOnceAndOneCloseEndsIt)
{
    ProbeWindow* first = Show("SettingDialog", {std::any(1)});
    RunFrames(5);
    ProbeWindow* again = Show("SettingDialog", {std::any(7)});
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->shows, 1) << "an open window is not shown again";
    EXPECT_EQ(std::any_cast<int>(first->lastParameters.at(0)), 1);
    EXPECT_EQ(PlayCount("dialog_show"), 1);
    EXPECT_EQ(m_Shown, 2) << "the game hears every show";
    EXPECT_EQ(Manager().openWindows(), Names{"SettingDialog"});
    EXPECT_EQ(Manager().canvas()->gameObject()->childCount(), 2) << "the strip and one window";

    Manager().CloseUI("SettingDialog");
    // The list is empty at once, 18 frames before the game is told that the window has closed.
    EXPECT_TRUE(Manager().openWindows().empty());
    EXPECT_EQ(Manager().GetLastOpenUI(), nullptr);
    RunFrames(18);
    EXPECT_EQ(m_AllClosed, 1);
}

// The list runs from front to back, while the layer's children run the other way: the last child
// is drawn on top. Showing an open window again has to move it in both.
TEST_F(UIManagerTest, ShowingAnOpenWindowBringsItToTheFront)
{
    ProbeWindow* setting = Show("SettingDialog");
    ProbeWindow* pause = Show("PauseDialog");
    EXPECT_EQ(Manager().openWindows(), (Names{"PauseDialog", "SettingDialog"}));
    EXPECT_EQ(Manager().GetLastOpenUI(), pause);

    Show("SettingDialog");
    EXPECT_EQ(Manager().openWindows(), (Names{"SettingDialog", "PauseDialog"}));
    EXPECT_EQ(Manager().GetLastOpenUI(), setting);
    const int last = Manager().canvas()->gameObject()->childCount() - 1;
    EXPECT_EQ(Manager().canvas()->gameObject()->GetChild(last), setting->gameObject()) << "drawn on top";

    Manager().CloseUI(setting);
    EXPECT_EQ(Manager().GetLastOpenUI(), pause);
    EXPECT_EQ(Manager().openWindows(), Names{"PauseDialog"});
}

TEST_F(UIManagerTest, ClosingTheOnlyWindowTellsTheGameOnceAfterItsAnimation)
{
    ProbeWindow* window = Show("SettingDialog");
    RunFrames(20);
    Manager().CloseUI(window);
    ExpectAllClosedAfter(18, 1);
    // A further second makes sure the news is not repeated.
    RunFrames(60);
    EXPECT_EQ(m_AllClosed, 1);
}

// The first close has 13 frames left when the second window opens. It ends while that window is in
// the list, so the game hears nothing until the second one has closed too.
TEST_F(UIManagerTest, AWindowShownWhileTheLastOneClosesKeepsTheGameWaiting)
{
    ShowThenClose("SettingDialog", 20, 5);
    ProbeWindow* pause = Show("PauseDialog");
    RunFrames(60);
    EXPECT_EQ(m_AllClosed, 0);
    EXPECT_EQ(Manager().GetLastOpenUI(), pause);

    Manager().CloseUI(pause);
    ExpectAllClosedAfter(60, 1);
}

// The slide is 10 frames in when the second window opens and 30 in when that one starts to close.
// After 18 more it stands at 48 of 60, which leaves the 12 frames of the second check. Windows
// still animating out do not count as open, so the game is told twice.
TEST_F(UIManagerTest, EachLastWindowClosingOverAnotherTellsTheGameWhenItHasGone)
{
    ShowThenClose("PauseDialog", 61, 10);
    ProbeWindow* setting = Show("SettingDialog");
    RunFrames(20);
    Manager().CloseUI(setting); // ends 18 frames later, while the slide has 30 to go
    ExpectAllClosedAfter(18, 1, "no window is open once the second has gone");
    ExpectAllClosedAfter(12, 2, "the first still tells its own end");
    RunFrames(30);
    EXPECT_EQ(m_AllClosed, 2);
}

// Where the window calls CloseUI on itself: while it is being shown, or when its show has ended.
enum class CloseMoment { InOnShow, InOnShowOver };

struct SelfCloseCase {
    const char* name;
    PanelShowType showType;
    bool withContent;
    CloseMoment moment;
    bool byName;
};

// For type None, or without content, the show ends inside ShowUI itself, so those windows close
// before ShowUI has returned. In the last case the show runs for 18 frames first.
const SelfCloseCase SelfCloseCases[] = {
    {"OnShowByWindow", PanelShowType::Largen, true, CloseMoment::InOnShow, false},
    {"OnShowByName", PanelShowType::InOutBack, true, CloseMoment::InOnShow, true},
    {"OnShowWithoutContent", PanelShowType::Largen, false, CloseMoment::InOnShow, false},
    {"InstantShowOverByWindow", PanelShowType::None, true, CloseMoment::InOnShowOver, false},
    {"InstantShowOverByName", PanelShowType::Fade, false, CloseMoment::InOnShowOver, true},
    {"AnimatedShowOverByName", PanelShowType::Largen, true, CloseMoment::InOnShowOver, true},
};

class UIManagerSelfCloseTest : public UIManagerTest, public ::testing::WithParamInterface<SelfCloseCase> {};

// A window can vanish while the manager is still busy opening it. It must not be listed
// afterwards, and the show event must still come before the one that says all windows have closed,
// or a game that pauses on the first would never go on.
TEST_P(UIManagerSelfCloseTest, AWindowClosingItselfDuringItsShowLeavesTheListAndLetsTheGameGoOn)
{
    const SelfCloseCase& c = GetParam();
    WeakRef<ProbeWindow> closed;
    // The callback stores the window in a weak reference first, so the test can tell later that it
    // was destroyed even though Show may not return it.
    const std::function<void(ProbeWindow&)> closeSelf = [byName = c.byName, &closed](ProbeWindow& window) {
        closed = &window;
        if (byName)
            UIManager::Instance().CloseUI("Quitter");
        else
            UIManager::Instance().CloseUI(&window);
    };
    WindowDesign design{c.showType, c.withContent};
    (c.moment == CloseMoment::InOnShow ? design.whenShown : design.whenShowOver) = closeSelf;
    RegisterWindow("Quitter", design);

    Show("Quitter");
    // The slowest case needs 18 frames to show and 18 to close, so 60 are enough for each of them.
    RunFrames(60);

    EXPECT_TRUE(Manager().openWindows().empty());
    EXPECT_EQ(Manager().GetUI("Quitter"), nullptr);
    EXPECT_FALSE(closed) << "its close has ended";
    EXPECT_EQ(m_WindowEvents, (Names{EventNames::UI_EVENT_EXIST_SHOW_DIALOG, EventNames::UI_EVENT_CLOSE_ALL_DIALOG}))
        << "the last word the game hears is that every window has gone";
}

// The case names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Moments, UIManagerSelfCloseTest, ::testing::ValuesIn(SelfCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Although the design asks for Largen, closing inside OnShow skips both animations and both
// sounds.
TEST_F(UIManagerTest, AWindowClosedByItsOwnOnShowIsNeverSeenOrHeard)
{
    WindowDesign design{PanelShowType::Largen};
    design.whenShown = [](ProbeWindow& window) { UIManager::Instance().CloseUI(&window); };
    RegisterWindow("Quitter", design);

    EXPECT_EQ(Show("Quitter"), nullptr) << "no longer registered";
    // Child 0 is the strip. The window is destroyed only at the end of the frame, so it is still
    // there but has to be inactive, or it would be drawn once.
    const GameObject* quitter = Manager().canvas()->gameObject()->GetChild(1);
    ASSERT_NE(quitter, nullptr);
    EXPECT_FALSE(quitter->activeSelf());
    EXPECT_EQ(PlayCount("dialog_show"), 0);
    EXPECT_EQ(PlayCount("dialog_close"), 0);
    RunFrames(1);
    EXPECT_EQ(Manager().canvas()->gameObject()->childCount(), 1) << "only the strip";
    EXPECT_EQ(m_AllClosed, 1);
}

// The other window has no animation, so it is gone while the new one is still in its OnShow. The
// new window has to count as open by then; otherwise the game would be told that none is left just
// as one appears.
TEST_F(UIManagerTest, AWindowClosingAnotherFromItsOnShowKeepsTheGameWaitingForItself)
{
    WindowDesign design{PanelShowType::Largen};
    design.whenShown = [](ProbeWindow&) { UIManager::Instance().CloseUI("CantUseHintDialog"); };
    RegisterWindow("Replacer", design);
    Show("CantUseHintDialog");

    ProbeWindow* replacer = Show("Replacer");
    RunFrames(30);
    EXPECT_EQ(Manager().openWindows(), Names{"Replacer"});
    EXPECT_EQ(m_AllClosed, 0);

    Manager().CloseUI(replacer);
    RunFrames(18);
    EXPECT_EQ(m_AllClosed, 1);
}

// The window is built and shown by hand, so the manager has no entry for it. Closing it by pointer
// must still run its close, destroy it and tell the game.
TEST_F(UIManagerTest, AWindowTheManagerDidNotOpenIsClosedAllTheSame)
{
    GameObject* object = Resources::Instantiate(UIManager::FindResource("SettingDialog"), Manager().canvas()->gameObject());
    auto* window = object->GetComponent<ProbeWindow>();
    window->Show("SettingDialog", {});
    RunFrames(20);
    const WeakRef<ProbeWindow> alive(window);

    Manager().CloseUI(window);
    EXPECT_EQ(window->closes, 1);
    EXPECT_EQ(PlayCount("dialog_close"), 1);
    RunFrames(18);
    EXPECT_FALSE(alive);
    EXPECT_EQ(m_AllClosed, 1);
}

// The lost window never goes through CloseUI, so nothing takes it off the list in the usual way. A
// leftover entry would hold back the news for good once the other window has closed.
TEST_F(UIManagerTest, AWindowDestroyedWithoutClosingDoesNotKeepTheGameWaiting)
{
    ProbeWindow* lost = Show("SettingDialog");
    ProbeWindow* pause = Show("PauseDialog");
    GameObject::Destroy(lost->gameObject());
    RunFrames(61);
    EXPECT_EQ(Manager().GetUI("SettingDialog"), nullptr);

    Manager().CloseUI(pause);
    RunFrames(60);
    EXPECT_EQ(m_AllClosed, 1);
    EXPECT_TRUE(Manager().openWindows().empty());
}

// The failure has to come before the event and the sound: a game told of a window that never
// opened would wait for a close that cannot come.
TEST_F(UIManagerTest, AnUnknownNameIsLoggedAndShowsNothing)
{
    testsupport::LogCapture log;
    EXPECT_EQ(Manager().ShowUI("NoSuchDialog"), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchDialog", LogLevel::Error));
    EXPECT_TRUE(Manager().openWindows().empty());
    EXPECT_EQ(m_Shown, 0);
    EXPECT_EQ(PlayCount("dialog_show"), 0);
}

// The object has already been created under the layer when it turns out to carry no window, so it
// has to be destroyed again. That takes effect at the end of the frame, hence the one frame before
// the count.
TEST_F(UIManagerTest, AResourceWithoutAWindowOnItIsLoggedAndRemoved)
{
    const std::string path = std::string(UIManager::DialogFolder) + "/Plain";
    Resources::Register(path, [](GameObject* parent) { return GameObject::Create<RectTransform>("Plain", parent); });
    testsupport::LogCapture log;
    EXPECT_EQ(Manager().ShowUI("Plain"), nullptr);
    EXPECT_TRUE(log.Contains("Plain", LogLevel::Error));
    RunFrames(1);
    EXPECT_EQ(Manager().canvas()->gameObject()->childCount(), 1) << "only the strip";
    EXPECT_EQ(m_Shown, 0);
    Resources::Unregister(path);
}

TEST_F(UIManagerTest, ClosingWhatIsNotOpenDoesNothing)
{
    ProbeWindow* window = Show("SettingDialog");
    Manager().CloseUI("NoSuchDialog");
    // CloseUI takes a name or a window, and the cast picks the one for windows.
    Manager().CloseUI(static_cast<UIBase*>(nullptr));
    EXPECT_EQ(Manager().openWindows(), Names{"SettingDialog"});

    Manager().CloseUI(window);
    // The window left the list with the first call but exists until its animation ends. The second
    // call must not start another close, play the sound again or report a second end.
    Manager().CloseUI(window); // a second tap on its close button while it animates
    EXPECT_EQ(window->closes, 1);
    EXPECT_EQ(PlayCount("dialog_close"), 1);
    RunFrames(30);
    EXPECT_EQ(m_AllClosed, 1);
}

// A bare name is looked for in the dialog and panel folders, while a full resource path is taken
// as it is. A name found nowhere gives an empty path.
TEST_F(UIManagerTest, WindowsAreFoundByNameInTheDialogAndPanelFoldersOrAsRegistered)
{
    RegisterWindow("ShopPanel", {PanelShowType::Fade}, UIManager::PanelFolder);
    const std::string exact = "Popups/Notice";
    Resources::Register(exact, [](GameObject* parent) {
        GameObject* root = GameObject::Create<RectTransform>("Notice", parent);
        root->AddComponent<ProbeWindow>();
        return root;
    });
    EXPECT_EQ(UIManager::FindResource("ShopPanel"), "UI/Panel/ShopPanel");
    EXPECT_EQ(UIManager::FindResource("SettingDialog"), "UI/Dialog/SettingDialog");
    EXPECT_EQ(UIManager::FindResource(exact), exact);
    EXPECT_EQ(UIManager::FindResource("Missing"), "");
    EXPECT_NE(Show("ShopPanel"), nullptr);
    EXPECT_NE(Show(exact), nullptr);
    // The most recently shown window comes first, and it is listed under the name it was shown
    // with, here the full path.
    EXPECT_EQ(Manager().openWindows(), (Names{exact, "ShopPanel"}));
    Resources::Unregister(exact);
}

// The layer is not part of the scene, so neither an open window nor a running close may be cut off
// by a load. The slide is followed across it: 10 frames before, 5 during and 45 after make its 60.
TEST_F(UIManagerTest, OpenWindowsAndRunningClosesSurviveASceneLoad)
{
    SceneManager::Register("Level", [](Scene&) {});
    ProbeWindow* pause = Show("PauseDialog");
    ProbeWindow* setting = Show("SettingDialog");
    RunFrames(61);
    Manager().CloseUI(pause);
    RunFrames(10);
    const WeakRef<ProbeWindow> closing(pause);

    SceneManager::LoadScene("Level");
    RunFrames(5);
    ASSERT_EQ(SceneManager::activeSceneName(), "Level");
    EXPECT_EQ(Manager().GetUI("SettingDialog"), setting);
    EXPECT_TRUE(closing) << "its close goes on";
    RunFrames(45);
    EXPECT_FALSE(closing);
    // The slide has ended, but the other window is still open, so the game is not told yet.
    EXPECT_EQ(m_AllClosed, 0);

    Manager().CloseUI(setting);
    RunFrames(18);
    EXPECT_EQ(m_AllClosed, 1);
}

// A load through SceneManager alone leaves the layer on its former camera; it takes SceneChanged
// to switch it over. The check before that call shows that the new camera was not picked up by
// itself.
TEST_F(UIManagerTest, SceneChangedDrawsTheLayerWithTheNewMainCamera)
{
    UIManager& manager = Manager();
    SceneManager::Register("Level", [](Scene&) {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
    });
    SceneManager::LoadScene("Level");
    RunFrames(3);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_NE(manager.canvas()->worldCamera.Get(), Camera::main());
    manager.SceneChanged();
    EXPECT_EQ(manager.canvas()->worldCamera.Get(), Camera::main());
}

} // namespace
} // namespace pairwell
