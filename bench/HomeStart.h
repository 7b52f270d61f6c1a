#pragma once

#include "app/App.h"
#include "app/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace pairwell::bench {

// One timed start of the whole program, from nothing to home's first drawn frame; the state's
// timing is paused when it is called and paused again when it returns.
inline void StartToHome(benchmark::State& state, const CommandLine::Options& options)
{
    GameScenes::Register(); // a finished run forgets its scenes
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
}

} // namespace pairwell::bench
