#include "WindowFixture.h"

#include "platform/render/SdlRenderer.h"
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace pairwell {
namespace {

using namespace windowtest;

constexpr Color Backdrop = Color::FromHex(0xF4EBD9FF, true);
constexpr Color PanelColor = Color::FromHex(0xE8503AFF, true);

// A 540 x 960 offscreen screen (half a pixel a layout unit) behind the window layer.
class WindowScreenshotTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Screen = SdlRenderer::CreateOffscreen(540, 960);
        ASSERT_NE(m_Screen, nullptr);
        UiSystem::Install(m_Screen.get());
        UiSystem::SetClearColor(Backdrop);
    }
    void TearDown() override
    {
        UiSystem::SetClearColor(Color::Black());
        WindowTest::TearDown();
        m_Screen.reset();
    }

    Color Pixel(int x, int y) const { return m_Screen->ReadPixels().Get(x, y); }

    void Save(const std::string& name) const
    {
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        m_Screen->SaveScreenshot((folder / name).string());
    }

    std::unique_ptr<SdlRenderer> m_Screen;
};

void ExpectColor(Color actual, Color expected, const char* what)
{
    constexpr float Tolerance = 8.0f / 255.0f;
    EXPECT_NEAR(actual.r, expected.r, Tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, Tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, Tolerance) << what;
}

float Brightness(Color c)
{
    return (c.r + c.g + c.b) / 3.0f;
}

TEST_F(WindowScreenshotTest, AGrowingWindowIsPartlySeeThroughAndSmallerMidway)
{
    RegisterWindow("SettingDialog", {PanelShowType::Largen, true, PanelColor, {800.0f, 600.0f}});
    Show("SettingDialog");
    RunFrames(3); // 0.05 s of the 0.3 s growth; the fade is half done
    Save("window_growing.png");

    const float alpha = Easing::Evaluate(Ease::OutQuad, 0.5f);
    ExpectColor(Pixel(270, 480), Color::Lerp(Backdrop, PanelColor, alpha), "blended panel at the centre");
    const float scale = 0.3f + 0.7f * Easing::Evaluate(Ease::OutBack, 3.0f / 18.0f);
    const int halfWidthPx = static_cast<int>(std::lround(400.0f * 0.5f * scale));
    ExpectColor(Pixel(270 + halfWidthPx + 8, 480), Backdrop, "beyond the scaled edge");
    ExpectColor(Pixel(270 + halfWidthPx - 8, 480), Color::Lerp(Backdrop, PanelColor, alpha), "inside the scaled edge");

    RunFrames(20);
    Save("window_shown.png");
    ExpectColor(Pixel(270, 480), PanelColor, "opaque at rest");
    ExpectColor(Pixel(270 + 190, 480), PanelColor, "full width at rest");
    ExpectColor(Pixel(270 + 210, 480), Backdrop, "outside the panel");
}

TEST_F(WindowScreenshotTest, TheMessageStripIsADarkBarWithWhiteTextAtTheTop)
{
    Manager().ShowMessage("Sorry, a video isn't available at this time.");
    RunFrames(1);
    const Color before = Pixel(40, 47);
    RunFrames(11); // down after 0.2 s: the bar's top 20 units (10 px) below the screen's
    Save("message_strip.png");

    ExpectColor(before, Backdrop, "still above the screen when it starts");
    ExpectColor(Pixel(270, 5), Backdrop, "above the bar");
    ExpectColor(Pixel(270, 90), Backdrop, "below the bar");
    const Color bar = Pixel(40, 47);
    EXPECT_LT(Brightness(bar), 0.25f) << "dark bar";
    const Bitmap frame = m_Screen->ReadPixels();
    int white = 0;
    for (int y = 20; y < 75; ++y)
        for (int x = 60; x < 480; ++x)
            if (Brightness(frame.Get(x, y)) > 0.9f)
                ++white;
    EXPECT_GT(white, 150) << "white text on the bar";
    EXPECT_LT(white, 55 * 420 / 2) << "text, not a white block";
}

} // namespace
} // namespace pairwell
