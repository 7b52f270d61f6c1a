// Entering the game scenes as a player does, in the whole program offscreen: from the press of
// a mode entry on home to the first frame in which the game takes a finger (the load, the
// scene built, its first-frame steps, the game made or restored, the frame drawn). Also a
// Classic game saved at a thousand rows, restored on entry.
#include "RunningProgram.h"
#include "ShiftedRows.h"

#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "rules/History.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace pairwell;
using Clock = std::chrono::steady_clock;

constexpr int Rounds = 20;
constexpr std::size_t SavedRows = 1000;

std::filesystem::path DataDir()
{
    return std::filesystem::temp_directory_path() / "pairwell_scene_bench";
}

// Home up and ready for the next press: the cooldown of the last load is over.
bool BackHome()
{
    using bench::RunningProgram;
    if (!RunningProgram::IsShown(Scene::Home)) {
        if (RunningProgram::RunUntil(RunningProgram::CanLoad) < 0 || !SceneController::Instance().LoadScene(Scene::Home))
            return false;
    }
    return RunningProgram::RunUntil([] { return RunningProgram::HomeTakesInput() && RunningProgram::CanLoad(); }) >= 0;
}

// Each round goes back home untimed, writes `saved` as the Classic saved game when given, and
// times the press of the scene's entry to the end of the first frame that takes input.
void TimeEntries(benchmark::State& state, Scene scene, const std::optional<std::string>& saved)
{
    using bench::RunningProgram;
    RunningProgram program(DataDir());
    if (!program.Started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        if (!BackHome()) {
            state.SkipWithError("home did not come back");
            break;
        }
        if (saved)
            PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, GameMode::Classic), *saved);
        const auto start = Clock::now();
        RunningProgram::PressEntry(scene);
        const int taken = RunningProgram::RunUntil([scene] { return RunningProgram::GameTakesInput(scene); });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (taken < 0) {
            state.SkipWithError("the scene never took input");
            break;
        }
        frames += taken + 1; // and the frame of the press
        if (saved && RunningProgram::Board()->m_History->m_LineList.size() != SavedRows) {
            state.SkipWithError("the saved game was not restored");
            break;
        }
    }
    // Frames from the press to the first that takes input: the pointer, the load, the scene.
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

void BM_HomeToInteractiveGame(benchmark::State& state, Scene scene)
{
    TimeEntries(state, scene, std::nullopt);
}
BENCHMARK_CAPTURE(BM_HomeToInteractiveGame, Game, Scene::Game)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Rounds);
BENCHMARK_CAPTURE(BM_HomeToInteractiveGame, DynamicGame, Scene::DynamicGame)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Rounds);
BENCHMARK_CAPTURE(BM_HomeToInteractiveGame, SurvivalGame, Scene::SurvivalGame)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Rounds);

// "GameHistory_Classic" holds a game of a thousand rows, the most a board grows to.
void BM_EnterSaved1000RowClassic(benchmark::State& state)
{
    const std::string saved = History(bench::ShiftedRows(static_cast<int>(SavedRows))).ToSelfString(0);
    TimeEntries(state, Scene::Game, saved);
    state.counters["saved_KB"] = static_cast<double>(saved.size()) / 1024.0;
}
BENCHMARK(BM_EnterSaved1000RowClassic)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Rounds);

} // namespace
