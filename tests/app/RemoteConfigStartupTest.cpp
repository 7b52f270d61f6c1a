/*
 * Runs the whole program on its loading scene and judges by the log what remote configuration was
 * fetched and which values apply. A test writes its documents and a settings file into a temporary
 * folder, then calls Run, which starts the app on that folder and collects the log lines that
 * Logged searches. Settings has to come before Run, and a second Run in the same test starts on
 * the data the first one left.
 */
#include "app/App.h"
#include "app/LoadingScreen.h"
#include "app/StartupManagers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DataFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using platform::Log;
using platform::LogLevel;
namespace fs = std::filesystem;

// The program started on its loading scene, with a data folder whose settings point the two
// remote-configuration services at local documents.
class RemoteConfigStartupTest : public ::testing::Test {
protected:
    RemoteConfigStartupTest()
    {
        // The folder has to exist before Settings writes into it, because an output stream does
        // not create directories.
        fs::create_directories(m_Data);
        m_Options.offscreen = true;
        m_Options.dataDir = m_Data;
        m_Options.frames = 300;
        m_PreviousSink = Log::SetSink([this](LogLevel, std::string_view line) { m_Lines.emplace_back(line); });
    }
    ~RemoteConfigStartupTest() override
    {
        // The sink captures this, so the earlier one goes back here, in the destructor body, while
        // m_Lines still exists.
        Log::SetSink(std::move(m_PreviousSink));
        platform::DataFolder::UseDefault();
    }

    std::string Document(const char* name, const std::string& text)
    {
        const fs::path file = m_Folder.Path() / name;
        std::ofstream(file) << text;
        return "file://" + file.string();
    }

    // The addresses go into the JSON as they are, without escaping, so they must hold no quotes or
    // backslashes. An empty one leaves that service without a document.
    void Settings(const std::string& firebaseUrl, const std::string& gameAnalyticsUrl)
    {
        std::ofstream(m_Data / "settings.json") << "{\"firebaseRemoteConfigUrl\": \"" << firebaseUrl
                                                  << "\", \"gameAnalyticsRemoteConfigUrl\": \"" << gameAnalyticsUrl
                                                  << "\"}";
    }

    // The scenes as the program registers them; every run ends with a reset that forgets them.
    int Run()
    {
        platform::SceneManager::Register("Loading", [](platform::Scene&) {
            LoadingScreen::Build();
            StartupManagers::Create();
        });
        // Logged then sees the latest run alone, so a line from an earlier start cannot satisfy a
        // later check.
        m_Lines.clear();
        App app(m_Options);
        return app.Run("Loading");
    }

    bool Logged(const std::string& part) const
    {
        return std::any_of(m_Lines.begin(), m_Lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Declared before m_Data, whose initializer reads it; members are initialized in the order of
    // declaration.
    test::TempFolder m_Folder{"pairwell_remote_startup"};
    fs::path m_Data = m_Folder.Path() / "data";
    CommandLine::Options m_Options;
    std::vector<std::string> m_Lines;
    Log::Sink m_PreviousSink;
};

TEST_F(RemoteConfigStartupTest, TheConfiguredDocumentsAreFetchedAtStartAndTheirValuesApply)
{
    // 0.05 differs from the default of 0.01 that the other test expects, so finding it in the log
    // shows that the document's value was used.
    Settings(Document("firebase.json", R"({"tp_aeo_troas": 0.05})"),
             Document("ga.json", R"({"home_button": "true"})"));
    ASSERT_EQ(Run(), App::ExitOk);
    EXPECT_TRUE(Logged("Fetching data..."));
    EXPECT_TRUE(Logged("Fetch completed successfully!"));
    EXPECT_TRUE(Logged("Remote data loaded and ready"));
    EXPECT_TRUE(Logged("    tp_aeo_troas   ===value： 0.05"));
    EXPECT_TRUE(Logged("GARemoteConfig OnRemoteConfigsUpdate : {\"home_button\":\"true\"}"));

    // Activated values stay with the data folder: the next start reads them before any fetch.
    Settings("", "");
    ASSERT_EQ(Run(), App::ExitOk);
    EXPECT_TRUE(Logged("Fetch failed for unknown reason"));
    EXPECT_TRUE(Logged("    tp_aeo_troas   ===value： 0.05"));
}

TEST_F(RemoteConfigStartupTest, WithoutDocumentsTheDefaultsStayAndTheFailureIsLogged)
{
    // The document is cut off after the colon: it can be read but is not valid JSON, which makes
    // the fetch fail with an error.
    Settings(Document("firebase.json", R"({"tp_aeo_troas": )"), "");
    ASSERT_EQ(Run(), App::ExitOk);
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_TRUE(Logged("    tp_aeo_troas   ===value： 0.01"));
    EXPECT_FALSE(Logged("Remote data loaded and ready"));
}

} // namespace
} // namespace pairwell
