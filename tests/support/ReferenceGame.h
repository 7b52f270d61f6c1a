#pragma once

#include "GameProbe.h"
#include "RecordedRun.h"
#include "ScriptedPlayer.h"

#include <filesystem>
#include <vector>

namespace pairwell::test {

// A game as its player played it, and the same game played again by the script the player
// wrote, each from a fresh data folder of its own under the given folder.
struct ReferenceGame {
    RecordedRun played;
    RecordedRun replayed;
    std::filesystem::path script;

    static ReferenceGame Make(const std::filesystem::path& folder, const std::vector<ScriptedPlayer::Action>& actions)
    {
        ReferenceGame game;
        GameProbe::PrepareDataFolder(folder / "played");
        game.played = RecordedRun::Play(folder / "played", actions);
        game.script = folder / "played.txt";
        RecordedRun::WriteScript(game.script, game.played.script);
        GameProbe::PrepareDataFolder(folder / "replayed");
        game.replayed = RecordedRun::Replay(folder / "replayed", game.script);
        return game;
    }
};

} // namespace pairwell::test
