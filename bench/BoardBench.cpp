// Frames of a real board: 20 shown rows of cell views over a Classic record, with every look
// on screen (selection, swap ring, hint tiles, the guide animation, cleared numbers, reward
// icons), and the cost of a tap that clears a pair.
#include "../tests/board/TestBoard.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/resources/AssetPath.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiSystem.h"
#include "rules/History.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace pairwell;
using namespace pairwell::platform;

constexpr int Rows = 20;

// Row r reads 1 to 9 shifted left by r: neighbours differ by one, so only a 9 beside a 1 pairs.
std::unique_ptr<History> MakeRecord()
{
    std::vector<LineData> lines;
    for (int r = 0; r < Rows; ++r) {
        std::vector<int> values;
        for (int y = 0; y < LineData::CellCount; ++y)
            values.push_back(1 + (r + y) % 9);
        lines.emplace_back(r, values);
    }
    return std::make_unique<History>(std::move(lines));
}

class BoardScreen {
public:
    explicit BoardScreen(Renderer* renderer)
    {
        Engine::Reset();
        UiSystem::Install(renderer);
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
        Audio::Install(std::make_unique<SilentAudioBackend>(AssetPath::Root()));
        m_History = MakeRecord();
        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<GraphicRaycaster>();
        board = GameObject::Create<RectTransform>("Board", canvas)->AddComponent<boardtest::TestBoard>();
        board->BuildView({Theme::Board::Width, Rows * BoardBase::RowPitch}, false);
        board->Init(GameMode::Classic, [](int, Vector3) {}, [] {});
        board->LoadLevel(m_History.get());
        Engine::RunFrame();
        ShowEveryLook();
        Engine::RunFrames(60);
    }

    ~BoardScreen()
    {
        Engine::Reset();
        Audio::Shutdown();
        PlayerPrefs::Uninstall();
        UiSystem::Uninstall();
    }

    BoardScreen(const BoardScreen&) = delete;
    BoardScreen& operator=(const BoardScreen&) = delete;

    CellData* Cell(int x, int y) const { return m_History->CellAt({x, y}); }

    Vector2 WindowPixel(int x, int y) const
    {
        const Vector3 world = board->GetLineItem(x)->GetCellPosition(y);
        const Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, world);
        return {screen.x, static_cast<float>(UiSystem::ScreenSize().y) - screen.y};
    }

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

    std::unique_ptr<History> m_History;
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
    HistoryBase& record = *board.m_History;
    // Row 1 reads 2 ... 9 1: its 9 and 1 stand side by side and add up to 10.
    const Vector2 partner = screen.WindowPixel(1, 8);
    for (auto _ : state) {
        state.PauseTiming();
        if (board.m_FirstCell != nullptr)
            board.ClickCellEvent(board.m_FirstCell);
        board.ClickCellEvent(screen.Cell(1, 7));
        state.ResumeTiming();

        PointerInput::Down(partner);
        Engine::RunFrame();

        state.PauseTiming();
        if (!screen.Cell(1, 8)->m_IsFind)
            state.SkipWithError("the tap cleared no pair");
        PointerInput::Up(partner);
        Engine::RunFrame();
        board.Undo(record.Undo());
        Engine::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BoardTapClearsPair)->Unit(benchmark::kMicrosecond);

} // namespace
