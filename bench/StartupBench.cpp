// Start of the program to the first interactive frame of home, offscreen: platform start, the
// loading scene with its managers, the home scene built, its first-frame steps run and drawn.
// Also reports the peak memory of the process once home is up.
#include "PeakMegabytes.h"
#include "app/App.h"
#include "app/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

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
        GameScenes::Register();               // a finished run forgets its scenes
        // Home's first-frame steps run in the frame it appears, before that frame is drawn.
        const int hook = platform::FrameHooks::Add(platform::FramePhase::Commit, [] {
            if (platform::GameObject::Find("HomeCanvas") != nullptr)
                platform::Engine::Quit();
        });
        state.ResumeTiming();
        auto app = std::make_unique<App>(options);
        if (app->Run(GameScenes::Loading) != App::ExitOk)
            state.SkipWithError("the program did not start");
        // What follows home's first frame (the program's end) is not part of the start.
        state.PauseTiming();
        app.reset();
        platform::FrameHooks::Remove(hook);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = bench::PeakMegabytes();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(StartToInteractiveHome)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
