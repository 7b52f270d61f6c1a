// The settings and statistics windows through the built program, as a player reaches them
// from home: each run starts the program afresh on the same data folder, and the places to
// tap come from what the previous run's dump showed.

#include "app/UiDump.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SqlitePrefsStore.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/UiDumpReader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pairwell;
using testsupport::ChildProcess;
using testsupport::UiDumpReader;
using Node = UiDump::Node;
namespace fs = std::filesystem;

// Home takes taps once it has appeared; a window has finished opening or a page its slide.
constexpr int HomeReady = 40;
constexpr int WindowMoves = 40;

class SettingsProgramTest : public ::testing::Test {
protected:
    SettingsProgramTest() : m_Folder("pairwell_settings_program"), m_Data(m_Folder / "data")
    {
        fs::create_directories(m_Data);
        WithPrefs([] { PlayerPrefsUtil::SetBool(GameDefine::HasGuidedKey, true); });
    }

    template <typename Action>
    void WithPrefs(Action action)
    {
        platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePrefsStore>(m_Data));
        action();
        platform::PlayerPrefs::Uninstall();
    }

    // Runs the program on the script lines; "@dump" stands for the next dump file. Returns
    // the dumps in order; the run must end well and log no error.
    std::vector<Node> Run(const std::string& step, const std::string& lines)
    {
        const fs::path folder = m_Folder / step;
        fs::create_directories(folder);
        std::string script = fmt::format("wait {}\n", HomeReady) + lines + "quit\n";
        int dumps = 0;
        for (std::size_t at = script.find("@dump"); at != std::string::npos; at = script.find("@dump", at))
            script.replace(at, 5, fmt::format("dump {}", (folder / fmt::format("ui{}.json", dumps++)).string()));
        std::ofstream(folder / "script.txt") << script;
        const ChildProcess::Result run = ChildProcess::Run(
            fs::path(PAIRWELL_BINARY_DIR) / "pairwell",
            {"--offscreen", "--seed", "7", "--data-dir", m_Data.string(), "--script", (folder / "script.txt").string()},
            folder / "output.txt", std::chrono::seconds(120));
        EXPECT_TRUE(run.ExitedWith(0)) << step << "\n" << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << step << "\n" << run.output;
        std::vector<Node> read;
        for (int i = 0; i < dumps; ++i) {
            std::string error;
            auto ui = UiDumpReader::Read(folder / fmt::format("ui{}.json", i), &error);
            EXPECT_TRUE(ui.has_value()) << step << " dump " << i << ": " << error;
            if (ui)
                read.push_back(std::move(*ui));
        }
        return read;
    }

    static const Node* Find(const Node& root, std::string_view name) { return UiDumpReader::Find(root, name); }

    static std::string Tap(const Node& root, std::string_view name)
    {
        const Node* node = Find(root, name);
        EXPECT_TRUE(node != nullptr && node->interactable) << name << " cannot be tapped";
        if (node == nullptr)
            return "";
        const platform::Vector2 at = node->rect.center();
        return fmt::format("tap {} {}\nwait {}\n", at.x, at.y, WindowMoves);
    }

    // A finger across the page from its middle, dx units in `frames` frames (each pointer
    // command of a script takes one frame).
    static std::string Drag(const Node& page, float dx, int frames)
    {
        const platform::Vector2 at = page.rect.center();
        std::string lines = fmt::format("down {} {}\n", at.x, at.y);
        for (int i = 1; i <= frames; ++i)
            lines += fmt::format("move {} {}\n", at.x + dx * static_cast<float>(i) / frames, at.y);
        return lines + fmt::format("up {} {}\nwait {}\n", at.x + dx, at.y, WindowMoves);
    }

    static std::string TitleOf(const Node& root)
    {
        const Node* window = Find(root, "ModeDataDialog");
        const Node* title = window != nullptr ? Find(*window, "TitleText") : nullptr;
        return title != nullptr ? UiDumpReader::ShownText(*title).value_or("") : "<no statistics window>";
    }

    // A switch is on while its lit track is shown.
    static bool IsOn(const Node& root, std::string_view widget)
    {
        const Node* node = Find(root, widget);
        EXPECT_NE(node, nullptr) << widget;
        return node != nullptr && Find(*node, "OnMark") != nullptr;
    }

    test::TempFolder m_Folder;
    fs::path m_Data;
};

TEST_F(SettingsProgramTest, MusicSwitchedOffInTheSettingsIsStillOffAfterARestart)
{
    const auto home = Run("home", "@dump\n");
    ASSERT_EQ(home.size(), 1u);
    const auto opened = Run("open", Tap(home[0], "SettingBtn") + "@dump\n");
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_NE(Find(opened[0], "SettingDialog"), nullptr);
    EXPECT_TRUE(IsOn(opened[0], "MusicSwitch"));

    const auto switched = Run("switch", Tap(home[0], "SettingBtn") + Tap(opened[0], "MusicSwitch") + "@dump\n");
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_FALSE(IsOn(switched[0], "MusicSwitch"));
    bool stored = true;
    WithPrefs([&] { stored = PlayerPrefsUtil::GetBool(GameDefine::MusicStateKey, true); });
    EXPECT_FALSE(stored);

    const auto restarted = Run("restart", Tap(home[0], "SettingBtn") + "@dump\n");
    ASSERT_EQ(restarted.size(), 1u);
    EXPECT_FALSE(IsOn(restarted[0], "MusicSwitch"));
    EXPECT_TRUE(IsOn(restarted[0], "SoundSwitch"));
    EXPECT_TRUE(IsOn(restarted[0], "DragSwitch"));
}

TEST_F(SettingsProgramTest, TheStatisticsCarouselFollowsDragsInBothDirections)
{
    const auto home = Run("home", "@dump\n");
    ASSERT_EQ(home.size(), 1u);
    const auto opened = Run("open", Tap(home[0], "DataBtn") + "@dump\n");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(TitleOf(opened[0]), "CLASSIC MODE");
    const Node* page = Find(opened[0], "ModeDataItem1");
    ASSERT_NE(page, nullptr);

    struct Move {
        float dx;
        int frames;
        const char* title;
    };
    const Move moves[] = {
        {-500.0f, 20, "DYNAMIC MODE"}, {-500.0f, 20, "SURVIVAL MODE"}, {-500.0f, 20, "CLASSIC MODE"},
        {500.0f, 20, "SURVIVAL MODE"}, {500.0f, 20, "DYNAMIC MODE"},   {500.0f, 20, "CLASSIC MODE"},
        {-200.0f, 3, "DYNAMIC MODE"},  {200.0f, 60, "DYNAMIC MODE"},   {200.0f, 3, "CLASSIC MODE"},
    };
    std::string lines = Tap(home[0], "DataBtn");
    for (const Move& move : moves)
        lines += Drag(*page, move.dx, move.frames) + "@dump\n";
    const auto looks = Run("drags", lines);
    ASSERT_EQ(looks.size(), std::size(moves));
    for (std::size_t i = 0; i < looks.size(); ++i)
        EXPECT_EQ(TitleOf(looks[i]), moves[i].title) << "after drag " << i << " of " << moves[i].dx;
}

} // namespace
