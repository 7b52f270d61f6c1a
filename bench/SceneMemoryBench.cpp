// The peak memory of the whole program offscreen once it has shown every scene it has: the
// loading scene, home, the three games and the two tutorials when they are registered. Its own
// program, so no other benchmark's peak is counted; "peak_MB" is the process's max RSS.
#include "PeakMegabytes.h"
#include "RunningProgram.h"
#include "ShiftedRows.h"

#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/SceneManager.h"
#include "rules/History.h"
#include "shell/LoadController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace pairwell;
using bench::RunningProgram;

// Two seconds in each scene, so its entry animations run and its textures are made.
constexpr int StayFrames = 120;

// Loads each registered scene in turn and stays a while; the names of those shown, or an
// error message in `error`. The peak after each scene is its counter ("Game_MB").
std::string VisitEveryScene(benchmark::State& state, std::string& error)
{
    state.counters["Loading_MB"] = bench::PeakMegabytes();
    std::string visited = "Loading";
    for (Scene scene : LoadController::Scenes) {
        if (!platform::SceneManager::IsRegistered(SceneName(scene)))
            continue;
        if (!RunningProgram::IsShown(scene)) {
            if (RunningProgram::RunUntil(RunningProgram::CanLoad) < 0 || !SceneController::Instance().LoadScene(scene) ||
                RunningProgram::RunUntil([scene] { return RunningProgram::IsShown(scene); }) < 0) {
                error = "the scene " + std::string(SceneName(scene)) + " was not shown";
                return visited;
            }
        }
        platform::Engine::RunFrames(StayFrames);
        visited += " " + std::string(SceneName(scene));
        state.counters[std::string(SceneName(scene)) + "_MB"] = bench::PeakMegabytes();
    }
    return visited;
}

void Visit(benchmark::State& state, bool savedThousandRows)
{
    for (auto _ : state) {
        RunningProgram program(std::filesystem::temp_directory_path() / "pairwell_scene_memory_bench");
        if (!program.Started() || RunningProgram::RunUntil(RunningProgram::HomeTakesInput) < 0) {
            state.SkipWithError("the program did not reach home");
            return;
        }
        if (savedThousandRows)
            PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, GameMode::Classic),
                                       History(bench::ShiftedRows(1000)).ToSelfString(0));
        std::string error;
        state.SetLabel(VisitEveryScene(state, error));
        if (!error.empty())
            state.SkipWithError(error.c_str());
    }
    state.counters["peak_MB"] = bench::PeakMegabytes();
}

// A new player who looks into every scene.
void BM_PeakMemoryAfterEveryScene(benchmark::State& state)
{
    Visit(state, false);
}
BENCHMARK(BM_PeakMemoryAfterEveryScene)->Unit(benchmark::kMillisecond)->Iterations(1);

// Then again with a Classic game saved at a thousand rows; the peak only grows, so this runs
// second and shows what the long game adds.
void BM_PeakMemoryWithSaved1000RowClassic(benchmark::State& state)
{
    Visit(state, true);
}
BENCHMARK(BM_PeakMemoryWithSaved1000RowClassic)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
