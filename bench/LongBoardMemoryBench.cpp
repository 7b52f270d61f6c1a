// The peak memory of the whole program offscreen while a player who has grown Classic and
// Dynamic games to a thousand rows each plays them for two minutes with random taps, drags, back
// presses and trips to the background. Its own program, so no other benchmark's peak counts;
// "peak_MB" is the process's max RSS, "entry_MB" the peak once the Classic game is first shown.
#include "PeakMegabytes.h"
#include "RunningProgram.h"

#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UiSystem.h"
#include "rules/History.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

using namespace pairwell;
using bench::RunningProgram;
using platform::PointerInput;
using platform::Vector2;

constexpr int PlayFrames = 2 * 60 * 60;

void SaveLongGames()
{
    for (GameMode mode : {GameMode::Classic, GameMode::Dynamic})
        PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, mode),
                                   History(1000, true).ToSelfString(0));
}

// A finger that does anything a restless player does; back at home it enters a long game again.
class RestlessPlayer {
public:
    explicit RestlessPlayer(unsigned seed) : m_Random(seed) {}

    void Play(int frames)
    {
        for (int frame = 0; frame < frames;) {
            if (RunningProgram::IsShown(Scene::Home) && RunningProgram::CanLoad())
                RunningProgram::PressEntry(m_Turn++ % 2 == 0 ? Scene::Game : Scene::DynamicGame);
            frame += Act(Pick(100));
        }
    }

private:
    // One action and the frames it took.
    int Act(int roll)
    {
        if (roll < 60)
            return Tap();
        if (roll < 85)
            return Drag();
        if (roll < 93)
            return Back();
        return Background();
    }

    int Tap()
    {
        const Vector2 at = AnyPoint();
        PointerInput::Down(at);
        platform::Engine::RunFrame();
        PointerInput::Up(at);
        return 1 + Run(1 + Pick(20));
    }

    int Drag()
    {
        Vector2 at = AnyPoint();
        PointerInput::Down(at);
        const int steps = 4 + Pick(12);
        const Vector2 step{static_cast<float>(Pick(61) - 30), static_cast<float>(Pick(121) - 60)};
        for (int i = 0; i < steps; ++i) {
            at = {at.x + step.x, at.y + step.y};
            PointerInput::Move(at);
            platform::Engine::RunFrame();
        }
        PointerInput::Up(at);
        return steps + Run(1 + Pick(10));
    }

    int Back()
    {
        PointerInput::Back();
        return Run(5 + Pick(30));
    }

    int Background()
    {
        platform::Engine::SendApplicationFocus(false);
        platform::Engine::SendApplicationPause(true);
        Run(10);
        platform::Engine::SendApplicationPause(false);
        platform::Engine::SendApplicationFocus(true);
        return 10 + Run(30);
    }

    Vector2 AnyPoint()
    {
        const Vector2 screen = platform::UiSystem::ScreenSize();
        return {static_cast<float>(Pick(static_cast<int>(screen.x))), static_cast<float>(Pick(static_cast<int>(screen.y)))};
    }

    static int Run(int frames)
    {
        platform::Engine::RunFrames(frames);
        return frames;
    }

    int Pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_Random); }

    std::mt19937 m_Random;
    int m_Turn = 0;
};

void BM_PeakMemoryPlayingThousandRowGames(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        RunningProgram program(std::filesystem::temp_directory_path() / "pairwell_long_board_memory_bench", width,
                               height);
        if (!program.Started() || RunningProgram::RunUntil(RunningProgram::HomeTakesInput) < 0) {
            state.SkipWithError("the program did not reach home");
            return;
        }
        SaveLongGames();
        RunningProgram::RunUntil(RunningProgram::CanLoad);
        RunningProgram::PressEntry(Scene::Game);
        if (RunningProgram::RunUntil([] { return RunningProgram::GameTakesInput(Scene::Game); }) < 0) {
            state.SkipWithError("the long Classic game did not take input");
            return;
        }
        state.counters["entry_MB"] = bench::PeakMegabytes();
        RestlessPlayer(20270103).Play(PlayFrames);
    }
    state.counters["peak_MB"] = bench::PeakMegabytes();
}
BENCHMARK(BM_PeakMemoryPlayingThousandRowGames)
    ->Args({540, 960})
    ->Args({1080, 1920}) // run alone (--benchmark_filter=.*w:1080): the peak only grows
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
