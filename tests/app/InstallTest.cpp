#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using pairwell::test::TempFolder;
using pairwell::testsupport::ChildProcess;
namespace fs = std::filesystem;

// Installs the build beside the tests into a prefix, then moves the prefix elsewhere, so what
// runs afterwards cannot lean on a path of the build or of the first prefix.
class InstallTest : public ::testing::Test {
protected:
    fs::path Moved() const { return m_Folder / "moved"; }

    void SetUp() override
    {
        const fs::path first = m_Folder / "first";
        const ChildProcess::Result install =
            ChildProcess::Run(PAIRWELL_CMAKE_COMMAND, {"--install", PAIRWELL_BINARY_DIR, "--prefix", first.string()},
                              m_Folder / "install.txt", std::chrono::seconds(120));
        ASSERT_TRUE(install.ExitedWith(0)) << install.output;
        fs::rename(first, Moved());
    }

    TempFolder m_Folder{"pairwell_install"};
};

TEST_F(InstallTest, ThePrefixHoldsTheGameItsAssetsADesktopEntryAndAnIcon)
{
    for (const char* file : {"bin/pairwell", "share/pairwell/assets/Sounds/click.ogg",
                             "share/applications/pairwell.desktop", "share/icons/hicolor/scalable/apps/pairwell.svg"})
        EXPECT_TRUE(fs::is_regular_file(Moved() / file)) << file;
}

TEST_F(InstallTest, TheMovedGameRunsFromAnotherFolderOnItsOwnAssets)
{
    const fs::path elsewhere = m_Folder / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path shot = m_Folder / "home.png";
    const ChildProcess::Result run = ChildProcess::Run(
        Moved() / "bin/pairwell",
        {"--offscreen", "--frames", "90", "--data-dir", (m_Folder / "data").string(), "--screenshot", shot.string()},
        m_Folder / "run.txt", std::chrono::seconds(120), elsewhere);
    ASSERT_TRUE(run.ExitedWith(0)) << run.output;
    const fs::path assets = fs::canonical(Moved() / "share/pairwell/assets");
    EXPECT_NE(run.output.find("assets from " + assets.string()), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_regular_file(shot));
}

} // namespace
