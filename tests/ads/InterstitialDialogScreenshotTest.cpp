/*
 * Draws the waiting dialog into an offscreen renderer at four screen sizes and checks a few pixels
 * of the result. SetUp builds a renderer for the size under test and hands it to UiSystem; the
 * test opens the dialog, runs it for half a second, reads the picture back and samples it through
 * At. Points are given in layout units from the centre, so the same numbers serve each size. A PNG
 * is also saved for looking at by eye.
 */
#include "ads/AdWindows.h"
#include "ads/InterstitialDialog.h"
#include "flow/FlowWindowFixture.h"
#include "platform/render/SdlRenderer.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/core.h>
#include <memory>

namespace pairwell {
namespace {

using namespace flowtest;

struct ScreenSize {
    int width, height;
};

// The wait before an interstitial as a player sees it: a small card with the turning spinner
// in the accent colour over the dimmed game, on every phone shape.
class InterstitialDialogScreenshotTest : public FlowWindowTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override
    {
        FlowWindowTest::SetUp();
        AdWindows::RegisterTemplates();
        m_Screen = SdlRenderer::CreateOffscreen(GetParam().width, GetParam().height);
        // A fatal failure here skips the test body, but TearDown still runs, so it must cope with
        // a null m_Screen.
        ASSERT_NE(m_Screen, nullptr);
        UiSystem::Install(m_Screen.get());
        UiSystem::SetClearColor(Theme::Sky::Bottom);
    }

    void TearDown() override
    {
        UiSystem::SetClearColor(Color::Black());
        AdWindows::UnregisterTemplates();
        FlowWindowTest::TearDown();
        // UiSystem was given a bare pointer, so the renderer is kept alive until the base teardown
        // is done.
        m_Screen.reset();
    }

    // The colour at a point in layout units from the screen's centre, y up.
    Color At(float x, float y) const
    {
        // The layout is 1080 units wide whatever the screen. At 540x960 the scale is 0.5, so the
        // card point (-250, -200) becomes pixel (145, 580); y is subtracted because bitmap rows
        // count downwards.
        const float scale = static_cast<float>(GetParam().width) / 1080.0f;
        return m_Frame.Get(static_cast<int>(GetParam().width / 2.0f + x * scale),
                           static_cast<int>(GetParam().height / 2.0f - y * scale));
    }

    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

    std::unique_ptr<SdlRenderer> m_Screen;
    Bitmap m_Frame;
};

TEST_P(InterstitialDialogScreenshotTest, IsACardWithATurningAccentSpinnerOverTheDimmedScreen)
{
    m_Ads->m_InterstitialReady = false;
    Manager().ShowUI(InterstitialDialog::Name, {AdPlacement::Interstitital::Add});
    RunFrames(30); // half a turn: the accent dot stands below the spinner's centre
    m_Frame = m_Screen->ReadPixels();
    const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    m_Screen->SaveScreenshot(
        (folder / fmt::format("interstitial_wait_{}x{}.png", GetParam().width, GetParam().height)).string());

    const Color card = At(-250.0f, -200.0f);
    EXPECT_NEAR(card.b, Theme::Window::Card.b, 0.05f) << "the card";
    // The spinner's centre lies 60 units above the middle and its dot 68 units from that centre,
    // so after half a turn the dot is at 60 - 68 = -8.
    const Color dot = At(0.0f, 60.0f - 68.0f);
    EXPECT_NEAR(dot.r, Theme::Accent::Flat.r, 0.08f) << "the accent dot, half a turn on";
    EXPECT_NEAR(dot.g, Theme::Accent::Flat.g, 0.08f);
    EXPECT_LT(Brightness(At(0.0f, 60.0f)), Brightness(dot)) << "the spinner's hollow centre";
    // 500 units up is still on screen at 900x1200, the squattest size, where half the height is
    // 720 units. The margin makes a barely visible dimming fail.
    EXPECT_LT(Brightness(At(0.0f, 500.0f)), Brightness(Theme::Sky::Bottom) - 0.05f) << "dimmed screen";
}

INSTANTIATE_TEST_SUITE_P(Sizes, InterstitialDialogScreenshotTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}, ScreenSize{1080, 2340},
                                           ScreenSize{900, 1200}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             // Test names may hold letters, digits and underscores, hence the
                             // plain "540x960".
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace pairwell
