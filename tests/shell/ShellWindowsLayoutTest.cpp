// The settings window, the statistics carousel and the mode cards on every phone shape, read by
// the layout checker as a player would see them once open.

#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"
#include "shell/ModeDataDialog.h"
#include "shell/ModeIntroDialog.h"
#include "shell/SettingDialog.h"
#include "shell/SettingsFixture.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pairwell {
namespace {

using settingstest::SettingsTest;
using testsupport::LayoutCheck;

// Each test of this class runs once per phone shape, and GetParam() gives the shape of the current
// run.
class ShellWindowsLayoutTest : public SettingsTest, public ::testing::WithParamInterface<LayoutCheck::Shape> {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // Device and installed screen get the same shape before any window opens, so windows are
        // laid out for the size they are checked against.
        platform::Device::SetScreenSize(GetParam().width, GetParam().height);
        m_Screen = LayoutCheck::InstallScreen(GetParam(), UIManager::Instance().canvas()->gameObject());
    }
    void TearDown() override
    {
        // The base goes first and the renderer last, so the renderer outlives the windows being
        // torn down.
        SettingsTest::TearDown();
        platform::Device::Reset();
        m_Screen.reset();
    }

    std::unique_ptr<platform::NullRenderer> m_Screen;
};

TEST_P(ShellWindowsLayoutTest, EveryWindowFitsTheScreen)
{
    struct Opening {
        const char* window;
        UIBase::ParamList parameters;
    };
    // The mode card is opened three times under one name with different modes, so each round must
    // close its window before the next one starts.
    const Opening openings[] = {
        {SettingDialog::Name, {}},
        {ModeDataDialog::Name, {}},
        {ModeIntroDialog::Name, {GameMode::Classic, ModeIntroDialog::Opening::OnEntry}},
        {ModeIntroDialog::Name, {GameMode::Dynamic, ModeIntroDialog::Opening::OnEntry}},
        {ModeIntroDialog::Name, {GameMode::Survival, ModeIntroDialog::Opening::FromSettings}},
    };
    for (const Opening& opening : openings) {
        UIBase* window = UIManager::Instance().ShowUI(opening.window, opening.parameters);
        ASSERT_NE(window, nullptr) << opening.window;
        // Sixty frames let the opening animation end; checking sooner would measure a window still
        // in motion.
        RunFrames(60);
        EXPECT_EQ(LayoutCheck::ReportOnScreen(), "") << opening.window << " at " << GetParam().name;
        // Without a closing animation two frames are enough to clear the screen for the next
        // window.
        window->ShowType = PanelShowType::None;
        UIManager::Instance().CloseUI(opening.window);
        RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShellWindowsLayoutTest, ::testing::ValuesIn(LayoutCheck::PhoneShapes()), LayoutCheck::ShapeName{});

} // namespace
} // namespace pairwell
