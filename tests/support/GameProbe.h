#pragma once

// Runs the whole program in-process (in a forked child, see ForkedChild) on the Classic game
// scene and reads what a frame left behind: the saved game as the store holds it, the game
// record the scene plays, the clock and the windows.

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "app/UiDump.h"
#include "board/BoardBase.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/GameBase.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "rules/HistoryBase.h"
#include "shell/UIManager.h"
#include "support/UiDumpReader.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell::test {

class GameProbe {
public:
    static constexpr std::uint64_t Seed = 20261224;
    static constexpr const char* SceneName = "Game";

    // What one completed frame left: after the store's commit of that frame.
    struct Frame {
        long long frame = -1;
        std::string stored; // "GameHistory_Classic" as the store holds it
        std::string live;   // the scene's record as it would be written now, or empty
        int useTime = 0;    // the scene's play clock, whole seconds
        bool windowOpen = false;

        std::string Encode() const
        {
            return fmt::format("{}\n{}\n{}\n{}\n{}", frame, stored, live, useTime, windowOpen ? 1 : 0);
        }
        static Frame Decode(const std::string& text)
        {
            const std::vector<std::string> parts = Split(text, '\n');
            Frame f;
            if (parts.size() != 5)
                return f;
            f.frame = std::stoll(parts[0]);
            f.stored = parts[1];
            f.live = parts[2];
            f.useTime = std::stoi(parts[3]);
            f.windowOpen = parts[4] == "1";
            return f;
        }
    };

    // A fresh player's data folder with the ad stand-in switched off, so no interstitial
    // covers the board at a load or after the fourth Add.
    static void PrepareDataFolder(const std::filesystem::path& dir)
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "settings.json") << R"({"adsEnabled": false})";
    }

    // Offscreen on a small screen (taps are in reference units whatever its size), seeded.
    static CommandLine::Options Options(const std::filesystem::path& dataDir)
    {
        CommandLine::Options options;
        options.offscreen = true;
        options.width = 180;
        options.height = 320;
        options.seed = Seed;
        options.dataDir = dataDir;
        options.scene = SceneName;
        return options;
    }

    // The program as main runs it; only its errors reach the log.
    static int RunProgram(CommandLine::Options options)
    {
        platform::Log::SetSink([](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error)
                std::fprintf(stderr, "[child error] %.*s\n", static_cast<int>(line.size()), line.data());
        });
        GameScenes::Register();
        App app(std::move(options));
        return app.Run(GameScenes::Loading);
    }

    // Calls back after each completed frame, once the store has committed it, with the number
    // of frames completed before it. Frames in the background (no Commit) do not count.
    static void EachFrame(std::function<void(long long)> callback)
    {
        auto count = std::make_shared<long long>(0);
        platform::FrameHooks::Add(platform::FramePhase::Destroy,
                                  [count, callback = std::move(callback)] { callback((*count)++); });
    }

    static GameBase* Game()
    {
        platform::GameObject* root = platform::GameObject::Find(SceneName);
        return root != nullptr ? root->GetComponent<GameBase>() : nullptr;
    }

    // The name of a cell's view.
    static std::string CellName(CellPos pos) { return fmt::format("Cell {}-{}", pos.x, pos.y); }

    // Read the way the game reads its saved game.
    static std::string Stored()
    {
        return PlayerPrefsUtil::GetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, GameMode::Classic));
    }

    // Playing: the scene has loaded a record.
    static bool Playing()
    {
        const GameBase* game = Game();
        return game != nullptr && game->m_History && game->m_GameState != GameState::Ready;
    }

    static Frame Capture(long long frame)
    {
        Frame f;
        f.frame = frame;
        f.stored = Stored();
        if (const GameBase* game = Game()) {
            if (game->m_History)
                f.live = game->m_History->ToString();
            f.useTime = static_cast<int>(game->m_UseTime.count());
        }
        f.windowOpen = UIManager::CheckInstance() && UIManager::Instance().GetLastOpenUI() != nullptr;
        return f;
    }

    // Empty when every cell view of the board shows the number of its cell in the scene's
    // record; otherwise the first cells that do not. At least the first shown row must have
    // its views.
    static std::string BoardMismatch()
    {
        GameBase* game = Game();
        BoardBase* board = game != nullptr ? game->m_CheckerBoard.Get() : nullptr;
        if (board == nullptr || !game->m_History)
            return "no board";
        const UiDump::Node screen = UiDump::Collect();
        std::string wrong;
        int rowsShown = 0;
        for (const LineData& row : game->m_History->m_LineList) {
            if (board->GetLineItem(row.m_LineIndex) == nullptr)
                continue;
            ++rowsShown;
            for (const CellData& cell : row.m_CellDataArray) {
                if (!cell.IsOpen())
                    continue;
                const std::string name = CellName(cell.m_Pos);
                const UiDump::Node* node = testsupport::UiDumpReader::Find(screen, name);
                const std::optional<std::string> shown =
                    node != nullptr ? testsupport::UiDumpReader::ShownText(*node) : std::nullopt;
                if (shown != std::to_string(cell.m_Value) && wrong.size() < 200)
                    wrong += fmt::format("{} shows {} for {}; ", name, shown.value_or("nothing"), cell.m_Value);
            }
        }
        if (rowsShown == 0 && !game->m_History->m_ShowIndexList.empty())
            return "no row of the record has a view";
        return wrong;
    }

    // The names of the fields in which two saved texts differ, or empty.
    static std::string Differences(const std::string& a, const std::string& b)
    {
        static const char* const names[] = {"score", "time", "rows", "moves", "hints", "props"};
        const std::vector<std::string> fa = Fields(a);
        const std::vector<std::string> fb = Fields(b);
        if (fa.size() != fb.size())
            return "the number of fields";
        std::string differ;
        for (std::size_t i = 0; i < fa.size(); ++i)
            if (fa[i] != fb[i])
                differ += std::string(i < std::size(names) ? names[i] : "more") + " ";
        return differ;
    }

    static std::vector<std::string> Fields(const std::string& text) { return Split(text, '|'); }

    // Every piece, empty ones too.
    static std::vector<std::string> Split(const std::string& text, char separator)
    {
        std::vector<std::string> pieces;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
            pieces.push_back(text.substr(start, end - start));
        pieces.push_back(text.substr(start));
        return pieces;
    }
};

} // namespace pairwell::test
