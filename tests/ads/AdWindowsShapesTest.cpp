// The short wait before an interstitial, on every phone shape: its card fits, its texts apart.

#include "ads/AdWindows.h"
#include "ads/InterstitialDialog.h"
#include "flow/FlowWindowFixture.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pairwell::flowtest {
namespace {

using testsupport::LayoutCheck;

class AdWindowsShapesTest : public FlowWindowTest, public ::testing::WithParamInterface<LayoutCheck::Shape> {
protected:
    void SetUp() override
    {
        FlowWindowTest::SetUp();
        AdWindows::RegisterTemplates();
        m_Screen = LayoutCheck::InstallScreen(GetParam(), Manager().canvas()->gameObject());
    }
    void TearDown() override
    {
        AdWindows::UnregisterTemplates();
        FlowWindowTest::TearDown();
        m_Screen.reset();
    }

    std::unique_ptr<NullRenderer> m_Screen;
};

TEST_P(AdWindowsShapesTest, TheWaitBeforeAnInterstitialFitsTheScreen)
{
    ASSERT_NE(Manager().ShowUI(InterstitialDialog::Name, {AdPlacement::Interstitital::Level_Start}), nullptr);
    RunFrames(30);
    ASSERT_TRUE(IsOpen(InterstitialDialog::Name));
    EXPECT_EQ(LayoutCheck::ReportOnScreen(), "") << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdWindowsShapesTest, ::testing::ValuesIn(LayoutCheck::PhoneShapes()), LayoutCheck::ShapeName{});

} // namespace
} // namespace pairwell::flowtest
