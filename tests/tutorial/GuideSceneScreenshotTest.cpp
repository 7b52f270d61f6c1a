/*
 * Renders the tutorial scene to an offscreen bitmap and judges it by pixel statistics instead of
 * comparing it with stored images. Each test moves the guide to a moment, waits out the animations
 * and captures a frame; Share then takes an object's rectangle from the UI dump and measures what
 * part of its pixels pass a colour test. The suite runs once per screen size, and the thresholds
 * are shared by both.
 */
#include "GuideSceneFixture.h"

#include "board/OffscreenScreen.h"
#include "shell/Theme.h"
#include "tutorial/GuideFuncIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/core.h>

namespace pairwell {
namespace {

using namespace guidescenetest;

struct ScreenSize {
    int width, height;
};

bool Near(Color a, Color b, float tolerance)
{
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

bool White(Color c)
{
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}

// A plain mean without weights for the eye: pure blue (0, 0, 1) counts as 0.33, the same as pure
// green.
float Brightness(Color c)
{
    return (c.r + c.g + c.b) / 3.0f;
}

// The tutorial drawn for real on an offscreen phone screen, at phone and full size, checked by
// what a player sees where the UI dump says things are.
class GuideSceneScreenshotTest : public GuideSceneTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override
    {
        GuideSceneTest::SetUp();
        m_Offscreen = std::make_unique<boardtest::OffscreenScreen>(GetParam().width, GetParam().height);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws to a
        // screen that did not open.
        ASSERT_TRUE(m_Offscreen->IsOpen());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the scene is torn down while the offscreen screen still exists.
        GuideSceneTest::TearDown();
        m_Offscreen.reset();
    }

    void Capture(const char* moment)
    {
        // The dump is refreshed right before the picture is taken, so the rectangles Share reads
        // match the pixels in m_Frame. Call this before any Share, which looks only at the latest
        // capture.
        RunFrames(1);
        Refresh();
        m_Frame = m_Offscreen->Capture(fmt::format("guide_{}_{}x{}.png", moment, GetParam().width, GetParam().height));
    }

    // The share of a dumped object's pixels that pass the test.
    template <typename Test>
    float Share(const std::string& name, Test test) const
    {
        const platform::RectF r = Node(name).rect;
        // Dump rectangles are in units of a screen 1080 wide. At 540 pixels the scale is 0.5, so a
        // rect with x 100 and width 200 covers pixel columns 50 to 149. The one scale serves both
        // axes, which fits as both sizes are 9:16.
        const float scale = static_cast<float>(GetParam().width) / 1080.0f;
        const int left = static_cast<int>(r.x * scale), top = static_cast<int>(r.y * scale);
        const int width = static_cast<int>(r.w * scale), height = static_cast<int>(r.h * scale);
        int passed = 0;
        // One index walks the rectangle row by row: with width 100, i = 250 is column 50 of row 2.
        for (int i = 0; i < width * height; ++i)
            passed += test(m_Frame.Get(left + i % width, top + i / width)) ? 1 : 0;
        return width * height > 0 ? static_cast<float>(passed) / static_cast<float>(width * height) : 0.0f;
    }

    float WhiteShare(const std::string& name) const { return Share(name, White); }

    std::unique_ptr<boardtest::OffscreenScreen> m_Offscreen;
    Bitmap m_Frame;
};

TEST_P(GuideSceneScreenshotTest, TheFirstLessonShowsItsMessageWithGoldWordsOverTheBoardOnTheNightSky)
{
    EnterGuide();
    Wait(GuideCheckerBoard::HandStartWait + GuideCheckerBoard::HandFadeInTime + 0.3f);
    Capture("lesson0");

    const Color gold = Theme::Guide::Highlight;
    EXPECT_GT(Share("GuideText", [gold](Color c) { return Near(c, gold, 0.1f); }), 0.01f) << "the highlighted words";
    EXPECT_GT(WhiteShare("GuideText"), 0.02f) << "the rest of the message in white";
    EXPECT_GT(WhiteShare("Back1Btn"), 0.01f) << "the back button's white arrow";
    EXPECT_GT(WhiteShare("GuideHand"), 0.05f) << "the hand over the first cell";
    // The spread between the strongest and weakest channel tells colour from grey: white or grey
    // gives about 0, while (0.9, 0.5, 0.2) gives 0.7.
    EXPECT_GT(Share("Cell 0-2", [](Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.25f; }),
              0.03f)
        << "a digit in its colour";
    const Color corner = m_Frame.Get(GetParam().width / 2, 2);
    EXPECT_LT(Brightness(corner), 0.35f) << "a night sky";
    EXPECT_GT(corner.b, corner.r) << "deep blue-violet";
}

TEST_P(GuideSceneScreenshotTest, TheMessageLayerDimsTheSceneButLeavesThePairsLeftNumberBright)
{
    EnterGuide();
    guide->ShowGuideLevel(5);
    Wait(GuideMaskLayer::FadeTime + 0.1f);
    Capture("pairs_left");

    EXPECT_GT(WhiteShare("GuideMaskText"), 0.04f) << "the message on its card";
    EXPECT_GT(WhiteShare("TapTextRect"), 0.02f) << "the tap label";
    EXPECT_GT(WhiteShare("HintTipText"), 0.008f) << "the number lifted above the dim";
    // Digits under the dim lose their brightness.
    EXPECT_EQ(Share("Cell 0-0", [](Color c) { return Brightness(c) > 0.6f; }), 0.0f);
}

TEST_P(GuideSceneScreenshotTest, TheAddLessonShowsTheBarWithTheTaughtButtonLit)
{
    EnterGuide();
    guide->ShowGuideLevel(5);
    guide->ShowGuideStep(1);
    // Waits for the growth alone, so the capture falls in the hold, before the icon flies off.
    Wait(GuideFuncIcon::GrowTime);
    Capture("add_icon");
    const Color accent = Theme::Guide::FuncIconFill;
    EXPECT_GT(Share("FuncImageRect", [accent](Color c) { return Near(c, accent, 0.12f); }), 0.3f) << "the grown icon";

    Wait(GuideFuncIcon::HoldTime + GuideFuncIcon::FlyTime + 0.1f);
    Capture("add_button");
    EXPECT_EQ(FindNode(m_Screen, "FuncImageRect"), nullptr) << "the icon is gone";
    for (const char* button : {"AddSlot", "UndoPropBtn", "ShufflePropBtn", "SwapPropBtn", "HintPropBtn"})
        EXPECT_GT(Share(button, [](Color c) { return Brightness(c) > 0.35f; }), 0.008f) << button << " shows its icon";
    EXPECT_GT(WhiteShare("AddSlot"), WhiteShare("UndoPropBtn")) << "Add is lit, Undo is off";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuideSceneScreenshotTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // suffixes, and they must be unique; "540x960" fits.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace pairwell
