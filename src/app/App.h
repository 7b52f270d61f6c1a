#pragma once

#include "app/CommandLine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell {

namespace platform {
enum class StoreOutcome;
class SdlRenderer;
class SdlWindow;
}
class ScriptInput;
struct AppSettings;
class ScriptRunner;

// The program: starts the platform as the options say, loads the first scene and runs frames
// until it is told to stop.
class App {
public:
    static constexpr int ExitOk = 0;
    static constexpr int ExitFailure = 1;
    static constexpr int ExitUsage = 2;

    explicit App(CommandLine::Options options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The exit code: a bad script is a usage error; a platform that cannot start or a
    // screenshot that cannot be saved is a failure.
    int Run(std::string_view firstScene);
    // The platform started and the first scene asked for, as Run does before its first frame;
    // the caller then runs the frames itself (benchmarks step them one by one).
    int Start(std::string_view firstScene);

private:
    int LoadScript();
    bool StartPlatform();
    void StartServices(const AppSettings& settings);
    static void StartStore(const AppSettings& settings);
    static platform::StoreOutcome StoreOutcomeNamed(const std::string& name);
    void RunFrames();
    bool SaveFinalScreenshot();
    void Stop();

    CommandLine::Options m_Options;
    bool OpenScreen();
    void FollowScreenSize();

    std::unique_ptr<platform::SdlWindow> m_Window;             // a real window, or
    std::unique_ptr<platform::SdlRenderer> m_OffscreenRenderer; // an offscreen surface
    platform::SdlRenderer* m_Renderer = nullptr;                // whichever of the two draws
    std::unique_ptr<ScriptInput> m_ScriptInput;
    std::unique_ptr<ScriptRunner> m_Script;
    std::vector<int> m_Hooks;
};

} // namespace pairwell
