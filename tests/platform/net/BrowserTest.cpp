#include "platform/net/Browser.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using pairwell::platform::Browser;

TEST(BrowserTest, OnlyHttpAndHttpsAddressesCount)
{
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://example.com/privacy.html", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/terms?lang=en", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"--help", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Browser::IsWebUrl(c.url), c.web) << c.url;
}

class BrowserLaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Dir = pairwell::test::MakeTempFolder("pairwell_browser");
        m_Record = m_Dir / "argv.txt";
        std::filesystem::remove(m_Record);
        const auto launcher = m_Dir / "launcher.sh";
        std::ofstream(launcher) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << m_Record.string() << "'\n";
        std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
        m_Previous = Browser::Launcher();
        Browser::SetLauncher(launcher.string());
    }
    void TearDown() override
    {
        Browser::SetLauncher(m_Previous);
        std::filesystem::remove_all(m_Dir);
    }

    std::string Recorded() const
    {
        std::ifstream in(m_Record);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_Dir;
    std::filesystem::path m_Record;
    std::string m_Previous;
};

TEST_F(BrowserLaunchTest, TheUrlReachesTheLauncherAsOneArgumentUntouched)
{
    const std::string url = "https://example.com/p?a=1&b=$(touch%20x);echo`id`|cat";
    ASSERT_TRUE(Browser::OpenURL(url));
    Browser::WaitForLaunchers();
    EXPECT_EQ(Recorded(), "1\n" + url + "\n");
}

TEST_F(BrowserLaunchTest, ANonWebAddressStartsNothing)
{
    EXPECT_FALSE(Browser::OpenURL("file:///etc/passwd"));
    Browser::WaitForLaunchers();
    EXPECT_FALSE(std::filesystem::exists(m_Record));
}

TEST_F(BrowserLaunchTest, AMissingLauncherIsReportedNotThrown)
{
    Browser::SetLauncher((m_Dir / "no-such-launcher").string());
    EXPECT_FALSE(Browser::OpenURL("https://example.com/"));
}

} // namespace
