/*
 * Renders the store sheet offscreen over a plain sky colour and judges the picture by a few
 * sampled pixels. The fixture makes a renderer of the parameter's size and lends it to the UI
 * system; the test opens the sheet, runs frames, saves a PNG, then reads colours back at fractions
 * of the screen, so one set of positions serves each shape.
 */
#include "platform/render/SdlRenderer.h"
#include "platform/sdk/StoreSheet.h"
#include "platform/ui/UiSystem.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <memory>

namespace pairwell::platform {
namespace {

constexpr Color Sky = Color::FromHex(0x6A74D8FF, true);

struct Shape {
    int width;
    int height;
};

// The store's sheet over a bright screen, on phone shapes from 3:4 to 9:20.
class StoreSheetScreenshotTest : public testsupport::PlatformFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        m_Screen = SdlRenderer::CreateOffscreen(GetParam().width, GetParam().height);
        // A fatal failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_NE(m_Screen, nullptr);
        UiSystem::Install(m_Screen.get());
        UiSystem::SetClearColor(Sky);
    }
    void TearDown() override
    {
        PlatformFixture::TearDown();
        UiSystem::SetClearColor(Color::Black());
        // The UI system was given a raw pointer, so it lets go before the renderer is freed.
        UiSystem::Uninstall();
        m_Screen.reset();
    }

    Color At(float x, float y) const
    {
        // Fractions must stay below 1: at 960 high, 0.99 gives row 950, while 1.0 would give 960,
        // one past the last.
        return m_Screen->ReadPixels().Get(static_cast<int>(x * GetParam().width), static_cast<int>(y * GetParam().height));
    }

    std::unique_ptr<SdlRenderer> m_Screen;
    bool m_Answered = false;
};

TEST_P(StoreSheetScreenshotTest, DimsTheGameAndShowsALightCardWithTheBlueBuyButtonAtTheBottom)
{
    StoreSheet::Open("Remove Ads", "$4.99", [this](bool) { m_Answered = true; });
    RunFrames(2);
    const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    m_Screen->SaveScreenshot((folder / fmt::format("store_sheet_{}x{}.png", GetParam().width, GetParam().height)).string());

    const Color dimmed = At(0.5f, 0.1f);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (Sky.r + Sky.g + Sky.b) * 0.6f) << "the game is dimmed";
    const Color card = At(0.03f, 0.99f);
    EXPECT_GT(card.r + card.g + card.b, 2.7f) << "the card reaches the bottom edge";
    // The Buy button: right of the middle, near the bottom.
    bool blue = false;
    // Steps of 0.005 are 4.8 pixels at 960 high. The low red bound keeps the white card from
    // counting as blue.
    for (float y = 0.80f; y < 0.99f && !blue; y += 0.005f) {
        const Color c = At(0.73f, y);
        blue = c.b > 0.8f && c.r < 0.3f;
    }
    EXPECT_TRUE(blue) << "the Buy button";
    EXPECT_FALSE(m_Answered);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoreSheetScreenshotTest,
                         ::testing::Values(Shape{540, 960}, Shape{1080, 2340}, Shape{900, 1200}, Shape{1080, 2400}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace
} // namespace pairwell::platform
