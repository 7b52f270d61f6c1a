// The running Classic game: the game controller with its heads-up display over the Classic
// board of a 20-row record, and the cost of one cleared pair from the pointer-down to the end
// of the frame (board, statistics, season-pass experience, saved game, flying points).
#include "HeadlessPlatform.h"
#include "ShiftedRows.h"
#include "TimePairTaps.h"
#include "board/CheckerBoard.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/RectTransform.h"
#include "rules/History.h"
#include "shell/Theme.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace pairwell;
using namespace pairwell::platform;

constexpr int Rows = 20;
constexpr float ShownRows = 12.0f;
// Long enough for the flying points and the score counter of a pair to end.
constexpr int SettleFrames = 60;

std::string SavedRecord()
{
    return History(bench::ShiftedRows(Rows)).ToSelfString(0);
}

class GameScreen {
public:
    explicit GameScreen(Renderer* renderer) : m_Platform(renderer)
    {
        PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, GameMode::Classic), SavedRecord());
        GameObject* root = GameObject::Create<RectTransform>("GameScene", m_Platform.layer());
        auto* rect = static_cast<RectTransform*>(root->transform());
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        game = root->AddComponent<GameController>();
        auto* board = GameObject::Create<RectTransform>("Board", root)->AddComponent<CheckerBoard>();
        board->BuildView({Theme::Board::Width, ShownRows * BoardBase::RowPitch}, false);
        game->BuildView(board);
        Engine::RunFrames(SettleFrames);
    }

    BoardBase& board() const { return *game->m_CheckerBoard.Get(); }

    GameController* game = nullptr;

private:
    bench::HeadlessPlatform m_Platform;
};

// Row 1 reads 2 ... 9 1: its 9 and 1 stand side by side and add up to 10. Between rounds the
// pair is undone through the Undo prop and the scene settles.
void BM_GameClearsPair(benchmark::State& state)
{
    NullRenderer renderer({540, 960});
    GameScreen screen(&renderer);
    bench::TimePairTaps(state, screen.board(), {1, 7}, {1, 8}, [&screen] {
        screen.game->OnClickUndoPropBtn();
        Engine::RunFrames(SettleFrames);
    });
}
BENCHMARK(BM_GameClearsPair)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
