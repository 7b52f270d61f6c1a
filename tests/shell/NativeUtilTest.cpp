#include "shell/NativeUtil.h"

#include "shell/MessagePanel.h"
#include "shell/SettingsFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pairwell {
namespace {

using settingstest::SettingsTest;

class NativeUtilTest : public SettingsTest {
protected:
    void TearDown() override
    {
        NativeUtil::SetAddresses({});
        SettingsTest::TearDown();
    }
};

TEST_F(NativeUtilTest, EachPageOpensAtItsAddressFromTheSettings)
{
    NativeUtil::SetAddresses({"https://example.org/privacy", "https://example.org/terms"});
    NativeUtil::PrivacyPolicy();
    NativeUtil::TermsOfUse();
    EXPECT_EQ(*m_Opened, (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms"}));
}

TEST_F(NativeUtilTest, EmptyAddressesKeepTheDefaults)
{
    NativeUtil::SetAddresses({"", ""});
    const NativeUtil::Addresses defaults;
    EXPECT_EQ(NativeUtil::GetAddresses().privacyPolicy, defaults.privacyPolicy);
    EXPECT_EQ(NativeUtil::GetAddresses().termsOfUse, defaults.termsOfUse);
}

TEST_F(NativeUtilTest, WithNoBrowserThePlayerIsToldAndTheFailureLogged)
{
    Launch();
    UseBrowser(false);
    testsupport::LogCapture log;
    NativeUtil::TermsOfUse();
    RunFrames(2);
    EXPECT_TRUE(log.Contains("terms of service", platform::LogLevel::Warning));
    const auto strip = Find(UIManager::MessagePanelName);
    ASSERT_TRUE(strip.has_value());
    EXPECT_NE(UiDump::ToJson(*strip).find(NativeUtil::CannotOpenMessage), std::string::npos);
}

} // namespace
} // namespace pairwell
