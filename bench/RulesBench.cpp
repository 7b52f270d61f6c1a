// The rules engines on the largest boards the game allows, built by seeded play.
#include "../tests/rules/SeededPlay.h"

#include "platform/core/Log.h"
#include "rules/History.h"
#include "rules/SurvivalHistory.h"
#include "shell/Random.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace pairwell {
namespace {

using rulestest::ClearHintPair;

// Clears pairs and adds numbers until the board holds `rows` rows, never adding past them.
std::unique_ptr<History> PlayClassicBoard(int rows)
{
    Random::Seed(1000 + rows);
    auto history = std::make_unique<History>(3, false);
    int stuck = 0;
    while (static_cast<int>(history->m_LineList.size()) < rows && stuck < 50) {
        const int lineCount = static_cast<int>(history->m_LineList.size());
        const int room = (rows - lineCount) * LineData::CellCount + history->m_LineList.back().GetRemainNum();
        const int open = static_cast<int>(history->m_UseCellDataList.size());
        const bool mayAdd = open <= room && open > 0;
        bool cleared = false;
        for (int i = 0; i < 4 && !mayAdd; ++i)
            cleared = ClearHintPair(*history) || cleared;
        if (mayAdd && (history->m_StepList.size() % 3 != 0 || !ClearHintPair(*history))) {
            history->AddCell();
            stuck = 0;
        } else if (!cleared) {
            history->ShuffleLayout();
            ++stuck;
        }
    }
    return history;
}

History& ClassicBoard(int rows)
{
    static std::unique_ptr<History> board1000;
    static std::unique_ptr<History> board999;
    auto& board = rows == 1000 ? board1000 : board999;
    if (!board) {
        platform::Log::SetMinimumLevel(platform::LogLevel::Error);
        board = PlayClassicBoard(rows);
    }
    return *board;
}

void ReportBoard(benchmark::State& state, History& history)
{
    state.counters["rows"] = static_cast<double>(history.m_LineList.size());
    state.counters["open"] = static_cast<double>(history.m_UseCellDataList.size());
    state.counters["steps"] = static_cast<double>(history.m_StepList.size());
    state.counters["text_bytes"] = static_cast<double>(history.ToString().size());
}

void BM_ClassicPairAndSave(benchmark::State& state)
{
    History& history = ClassicBoard(1000);
    CellData* first = nullptr;
    CellData* second = nullptr;
    history.TryFindCellPair(first, second);
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.FindCellPair(first, second));
        benchmark::DoNotOptimize(history.ToSelfString(600));
        state.PauseTiming();
        history.Undo();
        state.ResumeTiming();
    }
    ReportBoard(state, history);
}
BENCHMARK(BM_ClassicPairAndSave)->Unit(benchmark::kMicrosecond);

void BM_ClassicSaveOnly(benchmark::State& state)
{
    History& history = ClassicBoard(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.ToString());
}
BENCHMARK(BM_ClassicSaveOnly)->Unit(benchmark::kMicrosecond);

void BM_ClassicAddAndUndo(benchmark::State& state)
{
    History& history = ClassicBoard(999);
    for (auto _ : state) {
        history.AddCell();
        history.Undo();
    }
    ReportBoard(state, history);
}
BENCHMARK(BM_ClassicAddAndUndo)->Unit(benchmark::kMicrosecond);

void BM_ClassicShuffleAndUndo(benchmark::State& state)
{
    History& history = ClassicBoard(1000);
    for (auto _ : state) {
        history.ShuffleLayout();
        history.Undo();
    }
}
BENCHMARK(BM_ClassicShuffleAndUndo)->Unit(benchmark::kMicrosecond);

void BM_ClassicHintSearch(benchmark::State& state)
{
    History& history = ClassicBoard(1000);
    CellData* first = nullptr;
    CellData* second = nullptr;
    for (auto _ : state)
        benchmark::DoNotOptimize(history.TryFindCellPair(first, second));
}
BENCHMARK(BM_ClassicHintSearch)->Unit(benchmark::kMicrosecond);

void BM_ClassicCanHintNum(benchmark::State& state)
{
    History& history = ClassicBoard(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.GetCanHintNum());
}
BENCHMARK(BM_ClassicCanHintNum)->Unit(benchmark::kMicrosecond);

void BM_ClassicReadSavedText(benchmark::State& state)
{
    const std::string text = ClassicBoard(1000).ToString();
    for (auto _ : state) {
        History history{std::string_view(text)};
        benchmark::DoNotOptimize(history.IsReadable());
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ClassicReadSavedText)->Unit(benchmark::kMicrosecond);

// A Survival well after seeded play, about half full.
SurvivalHistory& SurvivalBoard()
{
    static std::unique_ptr<SurvivalHistory> board;
    if (!board) {
        Random::Seed(4242);
        board = std::make_unique<SurvivalHistory>();
        for (int i = 0; i < 40; ++i) {
            if (!ClearHintPair(*board) && !board->AddCell())
                board->SurvivalRevive();
        }
    }
    return *board;
}

void BM_SurvivalPairAndSave(benchmark::State& state)
{
    SurvivalHistory& history = SurvivalBoard();
    CellData* first = nullptr;
    CellData* second = nullptr;
    if (!history.TryFindCellPair(first, second)) {
        state.SkipWithError("no pair on the well");
        return;
    }
    const CellPos pos1 = first->m_Pos;
    const CellPos pos2 = second->m_Pos;
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.FindCellPair(history.CellAt(pos1), history.CellAt(pos2)));
        benchmark::DoNotOptimize(history.ToString());
        state.PauseTiming();
        history.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SurvivalPairAndSave)->Unit(benchmark::kMicrosecond);

void BM_SurvivalAddAndUndo(benchmark::State& state)
{
    SurvivalHistory& history = SurvivalBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.AddCell());
        history.Undo();
    }
}
BENCHMARK(BM_SurvivalAddAndUndo)->Unit(benchmark::kMicrosecond);

void BM_SurvivalRevive(benchmark::State& state)
{
    SurvivalHistory history;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& line : history.m_LineList) {
            for (auto& cell : line.m_CellDataArray)
                cell.SetValue(1 + (cell.m_Pos.x + cell.m_Pos.y) % 9);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(history.SurvivalRevive());
    }
}
BENCHMARK(BM_SurvivalRevive)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pairwell
