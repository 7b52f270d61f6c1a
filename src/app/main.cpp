#include "app/App.h"
#include "app/CommandLine.h"
#include "app/LoadingScreen.h"
#include "app/StartupManagers.h"
#include "platform/core/SceneManager.h"
#include "shell/BGCanvas.h"

#include <fmt/core.h>

#include <cstdio>

namespace {

// Every scene of the program is registered here; the first one is where it starts.
void RegisterScenes()
{
    pairwell::platform::SceneManager::Register("Loading", [](pairwell::platform::Scene&) {
        pairwell::LoadingScreen::Build();
        pairwell::StartupManagers::Create();
        pairwell::BGCanvas::Build();
    });
}

constexpr const char* FirstScene = "Loading";

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = pairwell::CommandLine::Parse(argc, argv);
    if (parsed.error) {
        fmt::print(stderr, "pairwell: {}\n\n{}", *parsed.error, pairwell::CommandLine::Usage());
        return pairwell::App::ExitUsage;
    }
    if (parsed.options.help) {
        fmt::print("{}", pairwell::CommandLine::Usage());
        return pairwell::App::ExitOk;
    }
    RegisterScenes();
    pairwell::App app(parsed.options);
    return app.Run(FirstScene);
}
