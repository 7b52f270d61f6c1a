#pragma once

#include "ReferenceGame.h"
#include "TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace pairwell::test {

// The reference game of a test suite, played once when the suite starts (every case of a test
// program shares it) and dropped with its temp folder when the suite ends.
class ReferenceGameSuite {
public:
    static void Start(const std::string& prefix, const std::vector<ScriptedPlayer::Action>& actions)
    {
        s_Folder = std::make_unique<TempFolder>(prefix);
        s_Game = std::make_unique<ReferenceGame>(ReferenceGame::Make(s_Folder->Path(), actions));
    }
    static void Stop()
    {
        s_Game.reset();
        s_Folder.reset();
    }

    static const ReferenceGame& Game() { return *s_Game; }
    static const std::filesystem::path& Folder() { return s_Folder->Path(); }
    // Empty when the player played every action and the script replayed it.
    static std::string Problem()
    {
        if (!s_Game->played.error.empty())
            return "the player: " + s_Game->played.error + "\n" + s_Game->played.script;
        return s_Game->replayed.error.empty() ? "" : "the script: " + s_Game->replayed.error;
    }

private:
    static inline std::unique_ptr<TempFolder> s_Folder;
    static inline std::unique_ptr<ReferenceGame> s_Game;
};

} // namespace pairwell::test
