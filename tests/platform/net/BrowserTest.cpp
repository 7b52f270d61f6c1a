/*
 * Checks which addresses count as web pages, how Browser passes one to an external launcher, and
 * how WebBrowser switches its installed instance. The launch tests write a small shell script that
 * records its arguments in a file, then read that file back. The launcher is a separate process,
 * so WaitForLaunchers has to come before any look at the record.
 */
#include "platform/net/Browser.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using pairwell::platform::Browser;
using pairwell::platform::WebBrowser;

TEST(BrowserTest, OnlyHttpAndHttpsAddressesCount)
{
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme may be in either case, but a host must follow it, and a space or line break
    // refuses the address. A launcher could take "--help" for an option.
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
        // The record must not exist beforehand, because its presence is the proof that a launcher
        // ran.
        std::filesystem::remove(m_Record);
        const auto launcher = m_Dir / "launcher.sh";
        // The script prints the argument count, then each argument on its own line.
        std::ofstream(launcher) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << m_Record.string() << "'\n";
        std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
        m_Browser = std::make_unique<Browser>(launcher.string());
    }
    void TearDown() override
    {
        // A launcher may still be writing into the folder, so it has to end before the folder is
        // removed.
        m_Browser->WaitForLaunchers();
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
    std::unique_ptr<Browser> m_Browser;
};

TEST_F(BrowserLaunchTest, TheUrlReachesTheLauncherAsOneArgumentUntouched)
{
    // A shell would split this address or run parts of it. The recorded count of 1 and the
    // unchanged text show that none was involved.
    const std::string url = "https://example.com/p?a=1&b=$(touch%20x);echo`id`|cat";
    ASSERT_TRUE(m_Browser->OpenURL(url));
    m_Browser->WaitForLaunchers();
    EXPECT_EQ(Recorded(), "1\n" + url + "\n");
}

TEST_F(BrowserLaunchTest, ANonWebAddressStartsNothing)
{
    EXPECT_FALSE(m_Browser->OpenURL("file:///etc/passwd"));
    m_Browser->WaitForLaunchers();
    EXPECT_FALSE(std::filesystem::exists(m_Record));
}

TEST_F(BrowserLaunchTest, AMissingLauncherIsReportedNotThrown)
{
    Browser missing((m_Dir / "no-such-launcher").string());
    // The failed start has to be known before OpenURL returns, since the return value reports it.
    EXPECT_FALSE(missing.OpenURL("https://example.com/"));
}

// Writes down the pages it is asked to open.
class RecordingBrowser : public WebBrowser {
public:
    explicit RecordingBrowser(std::vector<std::string>& pages) : m_Pages(pages) {}
    bool OpenURL(const std::string& url) override
    {
        m_Pages.push_back(url);
        return true;
    }

private:
    // A reference to the test's own vector, so the pages stay readable after the browser is
    // uninstalled.
    std::vector<std::string>& m_Pages;
};

TEST(WebBrowserInstall, TheInstalledBrowserOpensThePagesUntilUninstalled)
{
    std::vector<std::string> pages;
    WebBrowser::Install(std::make_unique<RecordingBrowser>(pages));
    EXPECT_TRUE(WebBrowser::Instance().OpenURL("https://example.com/terms"));
    EXPECT_EQ(pages, std::vector<std::string>{"https://example.com/terms"});

    WebBrowser::Uninstall();
    EXPECT_NE(dynamic_cast<Browser*>(&WebBrowser::Instance()), nullptr); // the system browser again
    EXPECT_EQ(pages.size(), 1u);
}

} // namespace
