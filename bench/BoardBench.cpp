// Frames of a real board: 20 shown rows of cell views over a Classic record, with every look
// on screen (selection, swap ring, hint tiles, the guide animation, cleared numbers, reward
// icons), and the cost of a tap that clears a pair.
#include "../tests/board/TestBoard.h"
#include "HeadlessPlatform.h"
#include "ShiftedRows.h"
#include "TimePairTaps.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/RectTransform.h"
#include "rules/History.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace pairwell;
using namespace pairwell::platform;

constexpr int Rows = 20;

class BoardScreen {
public:
    explicit BoardScreen(Renderer* renderer) : m_Platform(renderer)
    {
        m_History = std::make_unique<History>(bench::ShiftedRows(Rows));
        board = GameObject::Create<RectTransform>("Board", m_Platform.layer())->AddComponent<boardtest::TestBoard>();
        board->BuildView({Theme::Board::Width, Rows * BoardBase::RowPitch}, false);
        board->Init(GameMode::Classic, [](int, Vector3) {}, [] {});
        board->LoadLevel(m_History.get());
        Engine::RunFrame();
        ShowEveryLook();
        Engine::RunFrames(60);
    }


    CellData* Cell(int x, int y) const { return m_History->CellAt({x, y}); }

    boardtest::TestBoard* board = nullptr;

private:
    void ShowEveryLook()
    {
        // Cleared numbers in every other row, rewards on some of them.
        for (int x = 2; x < Rows; x += 2) {
            Cell(x, 4)->m_IsFind = true;
            Cell(x, 5)->m_IsFind = true;
            Cell(x, 5)->m_FindType = x % 4 == 0 ? FindType::Hint : FindType::TenPass;
        }
        board->ShowRows();
        for (int x = 2; x < Rows; x += 2)
            board->GetLineItem(x)->GetCell(5)->ShowFindType(Cell(x, 5));
        board->HintSelectCellItem(Cell(3, 0), Cell(3, 1));
        board->m_GuideHintList = {Cell(5, 2), Cell(5, 3)};
        board->GetLineItem(5)->GuideHintSelect(2, true);
        board->GetLineItem(5)->GuideHintSelect(3, true);
        board->ClickCellEvent(Cell(7, 7));
        board->GetLineItem(7)->CellChecked(7);
        board->GetLineItem(9)->GetCell(6)->m_SwapRect->gameObject()->SetActive(true);
    }

    // Declared first, so the board's objects are gone before their record.
    std::unique_ptr<History> m_History;
    bench::HeadlessPlatform m_Platform;
};

enum class Output { Null, Software };

// A frame of the board drawn to the null renderer or by SDL's software renderer at 540 x 960.
void BM_BoardFrame(benchmark::State& state, Output output)
{
    NullRenderer nullRenderer({540, 960});
    std::unique_ptr<SdlRenderer> software;
    Renderer* renderer = &nullRenderer;
    if (output == Output::Software) {
        software = SdlRenderer::CreateOffscreen(540, 960);
        if (!software) {
            state.SkipWithError("no software renderer");
            return;
        }
        renderer = software.get();
    }
    BoardScreen screen(renderer);
    for (auto _ : state)
        Engine::RunFrame();
}
BENCHMARK_CAPTURE(BM_BoardFrame, NullRenderer, Output::Null)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BoardFrame, SoftwareRenderer, Output::Software)->Unit(benchmark::kMicrosecond);

// A pointer-down on the partner of the selected cell clears the pair; timed from the event to
// the end of the frame that shows it. The pair is undone between rounds.
void BM_BoardTapClearsPair(benchmark::State& state)
{
    NullRenderer renderer({540, 960});
    BoardScreen screen(&renderer);
    BoardBase& board = *screen.board;
    // Row 1 reads 2 ... 9 1: its 9 and 1 stand side by side and add up to 10.
    bench::TimePairTaps(state, board, {1, 7}, {1, 8}, [&board] {
        board.Undo(board.m_History->Undo());
        Engine::RunFrame();
    });
}
BENCHMARK(BM_BoardTapClearsPair)->Unit(benchmark::kMicrosecond);

} // namespace
