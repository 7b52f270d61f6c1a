// Start of the program to its first drawn frame, offscreen: platform start, the loading scene
// built and drawn once.
#include "app/App.h"
#include "app/LoadingScreen.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void StartToFirstFrame(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pairwell::platform::Log::SetMinimumLevel(pairwell::platform::LogLevel::Error);
    const auto dataDir = std::filesystem::temp_directory_path() / "pairwell_startup_bench";
    pairwell::CommandLine::Options options;
    options.offscreen = true;
    options.frames = 1;
    options.dataDir = dataDir;
    for (auto _ : state) {
        pairwell::platform::SceneManager::Register("Loading", [](pairwell::platform::Scene&) {
            pairwell::LoadingScreen::Build();
        });
        pairwell::App app(options);
        if (app.Run("Loading") != pairwell::App::ExitOk)
            state.SkipWithError("the program did not start");
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
