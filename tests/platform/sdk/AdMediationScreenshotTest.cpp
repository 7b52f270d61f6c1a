/*
 * Draws simulated ads through a real offscreen renderer and checks the pixels. The fixture
 * installs the screen, the UI and an SDK that starts without delay; a test then creates and shows
 * an ad, runs frames until it has loaded, saves a picture and samples points inside and outside
 * the ad. The samples tell a light panel from the dark clear colour.
 */
#include "platform/render/SdlRenderer.h"
#include "platform/sdk/AdMediationAdView.h"
#include "platform/sdk/SimulatedAdMediation.h"
#include "platform/ui/UiSystem.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace pairwell::platform {
namespace {

constexpr Color Sky = Color::FromHex(0x1B1F4AFF, true);

// The simulated network's banner and medium rectangle drawn on a 540 x 960 offscreen screen.
class AdMediationScreenshotTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        m_Screen = SdlRenderer::CreateOffscreen(540, 960);
        ASSERT_NE(m_Screen, nullptr);
        UiSystem::Install(m_Screen.get());
        UiSystem::SetClearColor(Sky);
        AdMediationSettings settings;
        // With no start delay, the two frames run at the end of this method are enough to finish
        // initialisation.
        settings.initSeconds = 0.0;
        m_Sdk = static_cast<SimulatedAdMediation*>(&AdMediation::Install(std::make_unique<SimulatedAdMediation>(settings)));
        m_Sdk->SetSdkKey("key");
        m_Sdk->InitializeSdk();
        RunFrames(2);
    }
    void TearDown() override
    {
        AdMediation::Uninstall();
        UiSystem::SetClearColor(Color::Black());
        // UiSystem was given a raw pointer to m_Screen, so it has to let go before the screen is
        // reset.
        UiSystem::Uninstall();
        PlatformFixture::TearDown();
        m_Screen.reset();
    }

    // Averages the three colour channels. Sky has 27, 31 and 74 of 255, about 0.17 on average,
    // which is under the 0.2 limit the tests use.
    float Brightness(int x, int y) const
    {
        const Color c = m_Screen->ReadPixels().Get(x, y);
        return (c.r + c.g + c.b) / 3.0f;
    }

    void Save(const char* name) const
    {
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        m_Screen->SaveScreenshot((folder / name).string());
    }

    std::unique_ptr<SdlRenderer> m_Screen;
    SimulatedAdMediation* m_Sdk = nullptr;
};

TEST_F(AdMediationScreenshotTest, ABannerIsALightFramedStripOnTheBottomEdge)
{
    m_Sdk->CreateBanner("banner", AdViewPosition::BottomCenter);
    m_Sdk->SetBannerBackgroundColor("banner", Color::FromHex(0x00000000, true));
    m_Sdk->ShowBanner("banner");
    // Load times are the defaults here, so 150 frames, 2.5 seconds at 60 a second, leave time to
    // load and draw.
    RunFrames(150);
    ASSERT_NE(m_Sdk->DrawnView("banner"), nullptr);
    Save("ad_banner.png");

    // Rows from the top: the banner fills the last 75 of 960, 480 pixels wide.
    EXPECT_GT(Brightness(400, 940), 0.9f) << "the light panel";
    EXPECT_LT(Brightness(400, 870), 0.2f) << "the sky above the banner";
    EXPECT_LT(Brightness(10, 940), 0.2f) << "the transparent strip beside the ad";
}

TEST_F(AdMediationScreenshotTest, AMediumRectangleIsALightFramedPanelInTheCentre)
{
    m_Sdk->CreateMRec("mrec", AdViewPosition::Centered);
    m_Sdk->ShowMRec("mrec");
    RunFrames(150);
    ASSERT_NE(m_Sdk->DrawnView("mrec"), nullptr);
    Save("ad_mrec.png");

    // The panel covers 450 x 375 pixels around the centre, columns 45 to 495 and rows 292 to 668.
    // Row 600 is inside, row 240 above it and column 30 to its left.
    EXPECT_GT(Brightness(270, 600), 0.9f) << "the light panel";
    EXPECT_LT(Brightness(270, 240), 0.2f) << "the sky above it";
    EXPECT_LT(Brightness(30, 480), 0.2f) << "the sky beside it";
}

} // namespace
} // namespace pairwell::platform
