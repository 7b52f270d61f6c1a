/*
 * Runs the real App on a small scene built here and judges it by exit code, logged errors, frame
 * count and the pixels of saved PNGs. A test adjusts the fixture's options, usually writes a
 * script, and then Run plays it to the end; the tests that call Start on their own App check what
 * happens before any frame. The frame counter, log sink, data folder and clock are shared by the
 * whole process, so each has to be put back or reset between tests.
 */
#include "app/App.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DataFolder.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "shell/Random.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace pairwell;
using namespace pairwell::platform;
namespace fs = std::filesystem;

// The digits are red, green, blue, alpha, so the last FF makes the colour opaque. PixelAt leaves
// alpha out, which is why Red is compared as 0xFF0000.
constexpr Color Red = Color::FromHex(0xFF0000FF, true);
constexpr Color Green = Color::FromHex(0x00FF00FF, true);
constexpr Color Blue = Color::FromHex(0x0000FFFF, true);

// Turns green when clicked; counts frames so tests can tell how long the program ran.
class TestButton : public Component, public IPointerClickHandler {
public:
    // Needs an Image on the same object; BuildButtonScene adds it before this component.
    void OnPointerClick(PointerEventData&) override { gameObject()->GetComponent<Image>()->color = Green; }
    void Update() override { ++s_Frames; }
    static inline int s_Frames = 0;
};

// A blue screen with a red 400 x 200 button in the middle.
void BuildButtonScene(Scene&)
{
    GameObject* layer = GameObject::Create<RectTransform>("Canvas");
    layer->AddComponent<Canvas>();
    layer->AddComponent<CanvasScaler>();
    layer->AddComponent<GraphicRaycaster>();
    GameObject* background = GameObject::Create<RectTransform>("Background", layer);
    auto* backgroundRect = background->GetComponent<RectTransform>();
    // Anchors in opposite corners with no extra size stretch the background over the whole canvas.
    backgroundRect->SetAnchors({0, 0}, {1, 1});
    backgroundRect->SetSizeDelta({0, 0});
    auto* backgroundImage = background->AddComponent<Image>();
    backgroundImage->color = Blue;
    // Keeps the background out of hit tests, so the button is the only target and a tap beside it
    // reaches nothing.
    backgroundImage->raycastTarget = false;
    GameObject* button = GameObject::Create<RectTransform>("Button", layer);
    button->GetComponent<RectTransform>()->SetSizeDelta({400, 200});
    button->AddComponent<Image>()->color = Red;
    button->AddComponent<TestButton>();
}

class ProgramRun : public ::testing::Test {
protected:
    ProgramRun()
        : m_Folder(pairwell::test::MakeTempFolder("pairwell_app"))
    {
        fs::create_directories(m_Folder);
        // The counter is static and would otherwise carry over from the test before.
        TestButton::s_Frames = 0;
        SceneManager::Register("ButtonScene", BuildButtonScene);
        m_Options.offscreen = true;
        m_Options.dataDir = m_Folder / "data";
        // While this sink is in place, errors are collected for the tests to compare and lines of
        // other levels are dropped. The sink holds a pointer to the fixture, so it must not
        // outlive it.
        m_PreviousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                m_Errors.emplace_back(line);
        });
    }
    ~ProgramRun() override
    {
        // The old sink returns first, so nothing logged during the rest of the teardown reaches
        // the dying fixture.
        Log::SetSink(std::move(m_PreviousSink));
        DataFolder::UseDefault();
        fs::remove_all(m_Folder);
    }

    fs::path WriteScript(const std::string& text)
    {
        // Also selects the script in m_Options, so the next Run plays it. A second call overwrites
        // the same file.
        const fs::path file = m_Folder / "script.txt";
        std::ofstream(file) << text;
        m_Options.script = file;
        return file;
    }
    int Run()
    {
        // Each call builds a new App and destroys it on return, so one test can run the program
        // twice; the options carry over between the runs.
        App app(m_Options);
        return app.Run("ButtonScene");
    }
    // The colour of a pixel of a saved PNG, as 0xRRGGBB.
    static std::uint32_t PixelAt(const fs::path& png, int x, int y)
    {
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        EXPECT_NE(loaded, nullptr) << png;
        // The failure is already recorded; returning 0 only avoids using a null surface.
        if (!loaded)
            return 0;
        // RGBA32 puts the bytes in memory as R, G, B, A whatever the machine's byte order, so the
        // reads below hold for any PNG format.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // Rows can be padded, so the step down is the pitch and not width times 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        const std::uint8_t* p = row + x * 4;
        const std::uint32_t rgb = (p[0] << 16) | (p[1] << 8) | p[2];
        SDL_FreeSurface(rgba);
        return rgb;
    }

    fs::path m_Folder;
    CommandLine::Options m_Options;
    std::vector<std::string> m_Errors;
    Log::Sink m_PreviousSink;
};

TEST_F(ProgramRun, ScriptTapsTheButtonAndScreenshotsShowIt)
{
    const fs::path before = m_Folder / "before.png";
    const fs::path after = m_Folder / "after.png";
    // The script taps at 540, 960 while the picture is sampled at 270, 480: with the default 540 x
    // 960 window, script coordinates are twice the pixel ones, and both points are the middle of
    // the screen.
    WriteScript("wait 2\n"
                "screenshot " + before.string() + "\n"
                "tap 540 960   # the button\n"
                "wait 1\n"
                "screenshot " + after.string() + "\n"
                "quit\n");
    ASSERT_EQ(Run(), App::ExitOk);
    EXPECT_EQ(PixelAt(before, 270, 480), 0xFF0000u);
    EXPECT_EQ(PixelAt(after, 270, 480), 0x00FF00u);
    EXPECT_EQ(PixelAt(after, 10, 10), 0x0000FFu);
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(ProgramRun, TapBesideTheButtonChangesNothing)
{
    const fs::path shot = m_Folder / "shot.png";
    m_Options.width = 1080;
    m_Options.height = 1920;
    m_Options.screenshot = shot;
    // The button is 200 high around y 960, so it ends near 1060 and a tap at 1300 is well below
    // it.
    WriteScript("wait 1\ntap 540 1300\nwait 2\nquit\n");
    ASSERT_EQ(Run(), App::ExitOk);
    EXPECT_EQ(PixelAt(shot, 540, 960), 0xFF0000u);
}

TEST_F(ProgramRun, FramesOptionRunsExactlyThatManyFramesAndSavesTheLast)
{
    m_Options.frames = 7;
    m_Options.seed = 4242;
    m_Options.screenshot = m_Folder / "last.png";
    ASSERT_EQ(Run(), App::ExitOk);
    // The scene builds in the first frame and updates from then on.
    EXPECT_EQ(TestButton::s_Frames, 6);
    EXPECT_EQ(Random::CurrentSeed(), 4242u);
    EXPECT_EQ(PixelAt(m_Folder / "last.png", 270, 480), 0xFF0000u);
    // The fixture creates only the parent folder, so the run itself must have made this one.
    EXPECT_TRUE(fs::is_directory(m_Folder / "data"));
}

TEST_F(ProgramRun, StartLeavesEveryFrameToTheCaller)
{
    // The App stays alive in the test because the frames are run after Start has returned.
    App app(m_Options);
    ASSERT_EQ(app.Start("ButtonScene"), App::ExitOk);
    EXPECT_EQ(TestButton::s_Frames, 0);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    // Three frames are one that builds the scene and two that update it, hence the count of 2.
    Engine::RunFrames(3);
    EXPECT_NE(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(TestButton::s_Frames, 2);
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(ProgramRun, StartRefusesASceneThatIsNotRegistered)
{
    App app(m_Options);
    EXPECT_EQ(app.Start("NoSuchScene"), App::ExitFailure);
}

TEST_F(ProgramRun, BadScriptIsAUsageErrorNamingTheLine)
{
    const fs::path file = WriteScript("wait 1\n\ntap 540\n");
    EXPECT_EQ(Run(), App::ExitUsage);
    EXPECT_EQ(m_Errors, std::vector<std::string>{file.string() + ":3: tap needs two numbers"});
    EXPECT_EQ(TestButton::s_Frames, 0);
}

TEST_F(ProgramRun, MissingScriptIsAUsageError)
{
    m_Options.script = m_Folder / "absent.txt";
    EXPECT_EQ(Run(), App::ExitUsage);
    EXPECT_EQ(m_Errors, std::vector<std::string>{(m_Folder / "absent.txt").string() + ": cannot be read"});
}

TEST_F(ProgramRun, ScreenshotThatCannotBeSavedFailsTheRun)
{
    m_Options.frames = 2;
    m_Options.screenshot = m_Folder / "no_such_folder" / "x.png";
    EXPECT_EQ(Run(), App::ExitFailure);
    WriteScript("screenshot " + (m_Folder / "no_such_folder" / "y.png").string() + "\nquit\n");
    // Without this the option's own picture would fail again and hide whether the script's
    // screenshot fails the run.
    m_Options.screenshot.reset();
    EXPECT_EQ(Run(), App::ExitFailure);
}

TEST_F(ProgramRun, AStayInTheBackgroundRunsNoFramesButTakesItsTimeOnTheWallClock)
{
    const DateTime start(2026, 6, 1, 12, 0, 0, 0, DateTimeKind::Local);
    // With the time set by hand, only the stay away moves the clock: 30 frames at 60 a second make
    // the 0.5 seconds expected below, and the frames in the foreground add nothing.
    Clock::SetNow(start);
    WriteScript("wait 2\n"
                "background\n"
                "wait 30\n"
                "foreground\n"
                "wait 3\n"
                "quit\n");
    const int code = Run();
    const double away = Clock::Now().SecondsSince(start);
    // Comes before the first ASSERT, which would leave the test at once and keep the clock fixed
    // for later tests.
    Clock::UseSystem();
    ASSERT_EQ(code, App::ExitOk);
    // Two frames before (the first builds the scene), four after: none of the thirty away.
    EXPECT_EQ(TestButton::s_Frames, 5);
    EXPECT_NEAR(away, 0.5, 1e-3);
}

TEST_F(ProgramRun, AScreenshotTakenInTheBackgroundShowsTheLastFrame)
{
    const fs::path away = m_Folder / "away.png";
    // The script quits without coming back to the foreground, and that must still be a normal
    // exit.
    WriteScript("wait 2\n"
                "background\n"
                "screenshot " + away.string() + "\n"
                "wait 5\n"
                "quit\n");
    ASSERT_EQ(Run(), App::ExitOk);
    ASSERT_TRUE(fs::exists(away));
    EXPECT_EQ(PixelAt(away, 270, 480), 0xFF0000u);
    EXPECT_TRUE(m_Errors.empty());
}

} // namespace
