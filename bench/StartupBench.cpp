// Start of the program to the first interactive frame of home, offscreen: platform start, the
// loading scene with its managers, the home scene built, its first-frame steps run and drawn.
// Also reports the peak memory of the process once home is up.
#include "HomeStart.h"
#include "PeakMegabytes.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace pairwell;

void StartToInteractiveHome(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    const auto dataDir = std::filesystem::temp_directory_path() / "pairwell_startup_bench";
    CommandLine::Options options;
    options.offscreen = true;
    options.frames = 600; // a bound only: the run ends on home's first drawn frame
    options.dataDir = dataDir;
    options.scene = "Home";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dataDir); // a new player each time
        bench::StartToHome(state, options);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = bench::PeakMegabytes();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(StartToInteractiveHome)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
