// The ads as a player meets them in the built program: Survival's revive (a lost well, Revive,
// the network's video watched to its end and closed, the well revived in the saved game; with
// no ad to be had, the same press says so and changes nothing), and the banner of the game
// screens in the space their bottom bar keeps for it.

#include "data/GameDefine.h"
#include "data/GameMode.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SqlitePrefsStore.h"
#include "rules/SurvivalHistory.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/UiDumpReader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace pairwell;
using testsupport::ChildProcess;
using testsupport::UiDumpReader;
using Node = UiDump::Node;
namespace fs = std::filesystem;

constexpr int HomeReady = 40;
// The scene, and the ad network started with a video loaded (start 0.5 s, a load up to 3 s).
constexpr int VideoReady = 300;
constexpr int Moment = 30;
// The network's rewarded video runs 15 s before it pays.
constexpr int VideoEnds = 15 * 60 + 30;
constexpr const char* NoVideoMessage = "Sorry, a video isn't available at this time.";

// A well of eleven full rows: lost as soon as it is loaded.
std::string FullWell()
{
    SurvivalHistory well;
    for (auto& line : well.m_LineList)
        for (int y = 0; y < LineData::CellCount; ++y)
            line.m_CellDataArray[y].SetValue(y + 1);
    return well.ToSelfString(0);
}

int Numbers(const HistoryBase& record)
{
    int count = 0;
    for (const LineData& line : record.m_LineList)
        for (const CellData& cell : line.m_CellDataArray)
            count += cell.HasValue() ? 1 : 0;
    return count;
}

class AdsPlayTest : public ::testing::Test {
protected:
    AdsPlayTest() : m_Folder("pairwell_adsplay"), m_Data(m_Folder / "data")
    {
        fs::create_directories(m_Data);
        WithPrefs([] {
            PlayerPrefsUtil::SetBool(GameDefine::HasGuidedKey, true);
            PlayerPrefsUtil::SetString(SavedKey(), FullWell());
        });
    }

    static std::string SavedKey() { return GameDefine::ModeKey(GameDefine::GameHistoryKey, GameMode::Survival); }

    template <typename Action>
    void WithPrefs(Action action)
    {
        platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePrefsStore>(m_Data));
        action();
        platform::PlayerPrefs::Uninstall();
    }

    std::string Saved()
    {
        std::string text;
        WithPrefs([&] { text = PlayerPrefsUtil::GetString(SavedKey()); });
        return text;
    }

    void WriteSettings(const std::string& json) { std::ofstream(m_Data / "settings.json") << json; }

    // Runs the program on the script (its dumps are named by the script); the run must end well
    // and log no error.
    void Run(const std::string& step, const std::string& script, const std::vector<std::string>& options = {})
    {
        const fs::path folder = m_Folder / step;
        fs::create_directories(folder);
        std::ofstream(folder / "script.txt") << script << "quit\n";
        std::vector<std::string> arguments = {"--offscreen", "--seed", "7", "--data-dir", m_Data.string(),
                                                    "--script", (folder / "script.txt").string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const auto run = ChildProcess::Run(fs::path(PAIRWELL_BINARY_DIR) / "pairwell", arguments, folder / "output.txt",
                                           std::chrono::seconds(300));
        EXPECT_TRUE(run.ExitedWith(0)) << step << "\n" << run.output;
        for (const char* fault : {"[error]", "runtime error", "Sanitizer"})
            EXPECT_EQ(run.output.find(fault), std::string::npos) << step << " logged " << fault << ":\n" << run.output;
    }

    fs::path Dump(const std::string& step, const std::string& name) const { return m_Folder / step / (name + ".json"); }

    static Node Read(const fs::path& file)
    {
        std::string error;
        auto node = UiDumpReader::Read(file, &error);
        EXPECT_TRUE(node.has_value()) << file << ": " << error;
        return node.value_or(Node{});
    }

    static std::string Tap(const Node& root, const std::string& name)
    {
        const Node* node = UiDumpReader::Find(root, name);
        EXPECT_TRUE(node != nullptr && node->interactable) << name << " cannot be tapped";
        if (node == nullptr)
            return {};
        const platform::Vector2 at = node->rect.center();
        return fmt::format("tap {} {}\n", at.x, at.y);
    }

    static std::string DumpTo(const fs::path& file) { return fmt::format("dump {}\nwait 1\n", file.string()); }

    // The script that enters Survival from home and waits for the lost well's video.
    std::string EnterSurvival()
    {
        if (!m_Home) {
            Run("home", fmt::format("wait {}\n", HomeReady) + DumpTo(Dump("home", "home")));
            m_Home = Read(Dump("home", "home"));
        }
        return fmt::format("wait {}\n", HomeReady) + Tap(*m_Home, "SurvivalMode") + fmt::format("wait {}\n", VideoReady);
    }

    static bool Shows(const Node& root, const std::string& text)
    {
        return !UiDumpReader::FindAll(root, [&](const Node& n) { return n.text == text; }).empty();
    }

    test::TempFolder m_Folder;
    fs::path m_Data;
    std::optional<Node> m_Home;
};

TEST_F(AdsPlayTest, VideoWatchedToItsEndAndClosedRevivesTheLostWell)
{
    const std::string lost = FullWell();
    Run("lost", EnterSurvival() + DumpTo(Dump("lost", "failure")));
    const Node failure = Read(Dump("lost", "failure"));
    ASSERT_NE(UiDumpReader::Find(failure, "ReviveVideoBtn"), nullptr) << "the well is not lost";

    // A video left before its end pays nothing.
    Run("left", EnterSurvival() + Tap(failure, "ReviveVideoBtn") + fmt::format("wait {}\n", Moment) +
                    DumpTo(Dump("left", "video")));
    const Node video = Read(Dump("left", "video"));
    const Node* window = UiDumpReader::Find(video, "AdMediationWindow");
    ASSERT_NE(window, nullptr) << "no video on screen";
    EXPECT_EQ(Saved(), lost);

    Run("watched", EnterSurvival() + Tap(failure, "ReviveVideoBtn") + fmt::format("wait {}\n", VideoEnds) +
                       Tap(*window, "Close") + fmt::format("wait {}\n", Moment) + DumpTo(Dump("watched", "revived")));
    const Node revived = Read(Dump("watched", "revived"));
    EXPECT_EQ(UiDumpReader::Find(revived, "AdMediationWindow"), nullptr);
    EXPECT_EQ(UiDumpReader::Find(revived, "ReviveVideoBtn"), nullptr) << "still lost";
    SurvivalHistory saved(Saved());
    ASSERT_TRUE(saved.IsReadable());
    EXPECT_FALSE(saved.IsFailure());
    EXPECT_LT(Numbers(saved), 99);
}

TEST_F(AdsPlayTest, WithNoAdToBeHadReviveSaysSoAndChangesNothing)
{
    WriteSettings(R"({"adFillRate": 0})");
    const std::string lost = FullWell();
    Run("lost", EnterSurvival() + DumpTo(Dump("lost", "failure")));
    const Node failure = Read(Dump("lost", "failure"));
    Run("revive", EnterSurvival() + Tap(failure, "ReviveVideoBtn") + "wait 5\n" + DumpTo(Dump("revive", "message")));
    const Node message = Read(Dump("revive", "message"));
    EXPECT_TRUE(Shows(message, NoVideoMessage));
    EXPECT_EQ(UiDumpReader::Find(message, "AdMediationWindow"), nullptr);
    EXPECT_NE(UiDumpReader::Find(message, "ReviveVideoBtn"), nullptr) << "the lost well stays offered";
    EXPECT_EQ(Saved(), lost);
}

// Players who have made enough Adds get the banner, under the bottom bar and on the screen,
// whatever the phone's shape; home and Survival have none.
TEST_F(AdsPlayTest, BannerStandsInTheSpaceBelowTheBottomBarOfTheClassicAndDynamicScreens)
{
    WithPrefs([] { PlayerPrefsUtil::SetInt(GameDefine::ShowAddInterstitialKey, 5); });
    struct Case {
        const char* scene;
        const char* size;
        bool banner;
    };
    for (const Case& c : {Case{"Game", "540x960", true}, Case{"Game", "1080x2340", true}, Case{"DynamicGame", "900x1200", true},
                          Case{"DynamicGame", "1080x2400", true}, Case{"SurvivalGame", "540x960", false},
                          Case{"Home", "540x960", false}}) {
        const std::string step = fmt::format("{}_{}", c.scene, c.size);
        SCOPED_TRACE(step);
        Run(step, fmt::format("wait {}\n", VideoReady) + DumpTo(Dump(step, "screen")), {"--scene", c.scene, "--size", c.size});
        const Node screen = Read(Dump(step, "screen"));
        const Node* banner = UiDumpReader::Find(screen, "AdMediationBanner");
        ASSERT_EQ(banner != nullptr, c.banner);
        if (!c.banner)
            continue;
        const Node* ad = UiDumpReader::Find(*banner, "Ad");
        const Node* bar = UiDumpReader::Find(screen, "BottomUI");
        ASSERT_TRUE(ad != nullptr && bar != nullptr);
        EXPECT_GE(ad->rect.y, bar->rect.y + bar->rect.h) << "the banner covers the bottom bar";
        EXPECT_LE(ad->rect.y + ad->rect.h, screen.rect.y + screen.rect.h + 0.5f) << "the banner is cut by the screen's edge";
        EXPECT_TRUE(ad->interactable);
    }
}

} // namespace
