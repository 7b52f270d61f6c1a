// The Classic board at its largest: a thousand shown rows with the views of its window, drawn to
// the null renderer. A frame while the board is flung from top to bottom, a pair cleared through
// the pointer (views and save included), Add at 999 rows, loading the saved game, and the peak
// memory of the process (the "peak_MB" counter).
#include "HeadlessPlatform.h"
#include "PeakMegabytes.h"
#include "ShiftedRows.h"
#include "TimePairTaps.h"
#include "board/CheckerBoard.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "rules/History.h"
#include "shell/Theme.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pairwell;
using namespace pairwell::platform;

constexpr float ShownHeight = 10 * BoardBase::RowPitch;
constexpr const char* SaveKey = "GameHistory_Classic";

std::unique_ptr<History> MakeRecord(int rows)
{
    auto record = std::make_unique<History>(bench::ShiftedRows(rows));
    // One move, so Add may be used.
    record->FindCellPair(record->CellAt({1, 7}), record->CellAt({1, 8}));
    return record;
}

// A Classic game scene: the board ten rows high on a 540 x 960 null screen, saving its record
// into the preference store after every pair as the game controller does.
class BoardScreen {
public:
    explicit BoardScreen(int rows) : m_Renderer({540, 960}), m_Platform(&m_Renderer)
    {
        board = GameObject::Create<RectTransform>("Board", m_Platform.layer())->AddComponent<CheckerBoard>();
        board->BuildView({Theme::Board::Width, ShownHeight}, false);
        board->Init(
            GameMode::Classic, [this](int, Vector3) { Save(); }, [this] { Save(); });
        Load(MakeRecord(rows));
    }


    void Load(std::unique_ptr<History> next)
    {
        board->LoadLevel(next.get());
        m_History = std::move(next);
        board->SetGameState(GameState::Start);
        Engine::RunFrame();
    }

    void Save()
    {
        const auto start = std::chrono::steady_clock::now();
        PlayerPrefs::SetString(SaveKey, m_History->ToString());
        saveTime += std::chrono::steady_clock::now() - start;
    }

    void Settle() { Engine::RunFrames(90); }

    History& record() const { return *m_History; }

    CheckerBoard* board = nullptr;
    // Time spent saving the record, over the whole run.
    std::chrono::steady_clock::duration saveTime{};

private:
    // In this order, so the board's objects are gone before their record and their renderer.
    NullRenderer m_Renderer;
    std::unique_ptr<History> m_History;
    bench::HeadlessPlatform m_Platform;
};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void ReportPeak(benchmark::State& state)
{
    state.counters["peak_MB"] = bench::PeakMegabytes();
}

// One frame while the board glides from top to bottom at 6000 units a second; at the bottom it
// jumps back to the top (untimed). "worst_ms" is the slowest frame seen, "p99_ms" the 99th
// percentile (the machine's own hiccups land in the worst).
void BM_FlingFrame(benchmark::State& state)
{
    BoardScreen screen(1000);
    ScrollRect& scroll = *screen.board->m_ScrollRect;
    RectTransform& content = *screen.board->m_LineParent;
    const float bottom = content.sizeDelta().y - ShownHeight;
    std::vector<double> frames;
    for (auto _ : state) {
        if (content.anchoredPosition().y >= bottom - BoardBase::RowPitch) {
            state.PauseTiming();
            content.SetAnchoredPosition({0.0f, 0.0f});
            Engine::RunFrame();
            state.ResumeTiming();
        }
        scroll.SetVelocity({0.0f, 6000.0f});
        const auto start = Clock::now();
        Engine::RunFrame();
        frames.push_back(Milliseconds(Clock::now() - start));
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["worst_ms"] = frames.back();
        state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    }
    ReportPeak(state);
}
BENCHMARK(BM_FlingFrame)->Unit(benchmark::kMicrosecond);

// A frame of the still board in the middle of the game: the floor under the other figures.
void BM_StillFrame(benchmark::State& state)
{
    BoardScreen screen(1000);
    screen.board->RefreshLineItemShow(500);
    Engine::RunFrame();
    for (auto _ : state)
        Engine::RunFrame();
    ReportPeak(state);
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

// A pointer-down on the partner of the selected cell in the middle of the board clears the pair;
// timed from the event through the frame that shows it, the save of the record included.
void BM_PairThroughPointer(benchmark::State& state)
{
    BoardScreen screen(1000);
    CheckerBoard& board = *screen.board;
    board.RefreshLineItemShow(500);
    Engine::RunFrame();
    // Row 502 reads 8 9 1 ...: its 9 and 1 stand side by side.
    bench::TimePairTaps(state, board, {502, 1}, {502, 2}, [&] {
        board.Undo(screen.record().Undo());
        screen.Settle();
    });
    state.counters["save_us"] = benchmark::Counter(Milliseconds(screen.saveTime) * 1000.0, benchmark::Counter::kAvgIterations);
    ReportPeak(state);
}
BENCHMARK(BM_PairThroughPointer)->Unit(benchmark::kMicrosecond);

// Add on a board of 999 shown rows: the append, the save, the rebuild at the new end and its
// first frame. Undone between rounds.
void BM_AddAt999Rows(benchmark::State& state)
{
    BoardScreen screen(999);
    CheckerBoard& board = *screen.board;
    Clock::duration adding{};
    Clock::duration saving{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto saved = screen.saveTime;
        if (!board.AddCell())
            state.SkipWithError("Add was refused");
        adding += Clock::now() - start;
        saving += screen.saveTime - saved;
        Engine::RunFrame();

        state.PauseTiming();
        board.Undo(screen.record().Undo());
        screen.Settle();
        board.RefreshLineItemShow(0);
        Engine::RunFrame();
        state.ResumeTiming();
    }
    // The Add alone (append, save, views) and the save within it.
    state.counters["add_ms"] = benchmark::Counter(Milliseconds(adding), benchmark::Counter::kAvgIterations);
    state.counters["save_ms"] = benchmark::Counter(Milliseconds(saving), benchmark::Counter::kAvgIterations);
    ReportPeak(state);
}
BENCHMARK(BM_AddAt999Rows)->Unit(benchmark::kMillisecond);

// The saved text of a thousand-row game read back and loaded into the board, to its first frame.
void BM_LoadSavedGame(benchmark::State& state)
{
    BoardScreen screen(1000);
    const std::string text = screen.record().ToString();
    for (auto _ : state) {
        screen.Load(std::make_unique<History>(text));
    }
    state.counters["text_KB"] = static_cast<double>(text.size()) / 1024.0;
    ReportPeak(state);
}
BENCHMARK(BM_LoadSavedGame)->Unit(benchmark::kMillisecond);

} // namespace
