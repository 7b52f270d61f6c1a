#include "app/App.h"
#include "app/CommandLine.h"
#include "app/GameScenes.h"

#include <fmt/core.h>

#include <cstdio>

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
    pairwell::GameScenes::Register();
    pairwell::App app(parsed.options);
    return app.Run(pairwell::GameScenes::Loading);
}
