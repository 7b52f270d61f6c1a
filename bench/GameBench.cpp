// The running Classic game: the game controller with its heads-up display over the Classic
// board of a 20-row record, and the cost of one cleared pair from the pointer-down to the end
// of the frame (board, statistics, season-pass experience, saved game, flying points).
#include "ClassicGameScreen.h"
#include "TimePairTaps.h"
#include "platform/core/Engine.h"
#include "platform/render/NullRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pairwell;
using namespace pairwell::platform;
using bench::ClassicGameScreen;

// Row 1 reads 2 ... 9 1: its 9 and 1 stand side by side and add up to 10. Between rounds the
// pair is undone through the Undo prop and the scene settles.
void BM_GameClearsPair(benchmark::State& state)
{
    NullRenderer renderer({540, 960});
    ClassicGameScreen screen(&renderer);
    bench::TimePairTaps(state, screen.board(), {1, 7}, {1, 8}, [&screen] {
        screen.game->OnClickUndoPropBtn();
        Engine::RunFrames(ClassicGameScreen::SettleFrames);
    });
}
BENCHMARK(BM_GameClearsPair)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
