/*
 * Drives a rules engine through a long mixed game, one Move call per step, with choices that
 * depend only on the seed and the state of the board. Each Move draws a number from 0 to 99, maps
 * ranges of it to kinds of move, and falls back to another move when the chosen one is not
 * possible. The two overloads differ because a SurvivalHistory can fail and then needs a revive,
 * while a History is kept small by a row limit.
 */
#pragma once

#include "rules/History.h"
#include "rules/SurvivalHistory.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pairwell::rulestest {

// Clears the pair the Hint search finds; false when there is none.
inline bool ClearHintPair(HistoryBase& history)
{
    CellData* first = nullptr;
    CellData* second = nullptr;
    if (!history.TryFindCellPair(first, second))
        return false;
    history.FindCellPair(first, second);
    return true;
}

// Plays moves of every kind the way a player could: hint pairs, Add, Shuffle, Swap, Undo,
// revive after a loss, and (optionally) rewards dropped on and collected from cleared cells.
// Its own choices come from its own generator; the engine's draws from the game's source.
class SeededPlay {
public:
    SeededPlay(std::uint64_t seed, bool withMarkers) : m_Choice(seed), m_WithMarkers(withMarkers) {}

    void Move(History& history)
    {
        const int roll = Draw(100);
        // A finished board takes this branch whatever the roll, so play goes on by undoing or by
        // adding cells.
        if (history.CheckGameComplete() || (roll >= 80 && roll < 95)) {
            if (history.CheckCanUndo())
                history.Undo();
            else
                history.AddCell();
        } else if (roll < 55) {
            if (!ClearHintPair(history))
                AddWithinLimit(history);
        } else if (roll < 65) {
            AddWithinLimit(history);
        } else if (roll < 72) {
            history.ShuffleLayout();
        } else if (roll < 80) {
            SwapTwo(history, history.m_UseCellDataList);
        } else {
            DropOrCollectMarker(history);
        }
    }

    void Move(SurvivalHistory& history)
    {
        const int roll = Draw(100);
        if (history.IsFailure()) {
            history.SurvivalRevive();
        } else if (history.CheckGameComplete() || (roll >= 80 && roll < 95)) {
            if (history.CheckCanUndo())
                history.Undo();
            else if (!history.AddCell())
                history.SurvivalRevive();
        } else if (roll < 60) {
            if (!ClearHintPair(history) && !history.AddCell())
                history.SurvivalRevive();
        } else if (roll < 68) {
            if (!history.AddCell())
                history.SurvivalRevive();
        } else if (roll < 74) {
            history.ShuffleLayout();
        } else {
            auto numbers = history.GetRandomUseCellList();
            SwapTwo(history, numbers);
        }
    }

private:
    // n must be above zero, because the remainder by zero is undefined. The result runs from 0 to
    // n - 1.
    int Draw(int n) { return static_cast<int>(m_Choice() % static_cast<std::uint64_t>(n)); }

    void AddWithinLimit(History& history)
    {
        if (history.m_LineList.size() < kRowLimit)
            history.AddCell();
        else
            history.ShuffleLayout();
    }

    void SwapTwo(HistoryBase& history, const std::vector<CellData*>& cells)
    {
        if (cells.size() < 2)
            return;
        const int a = Draw(static_cast<int>(cells.size()));
        // The step from a is 1 to size - 1, so b never equals a. With 5 cells and a = 3, b becomes
        // 4, 0, 1 or 2.
        const int b = (a + 1 + Draw(static_cast<int>(cells.size()) - 1)) % static_cast<int>(cells.size());
        history.SwapValue(cells[a], cells[b]);
    }

    void DropOrCollectMarker(History& history)
    {
        if (!m_WithMarkers || history.m_LineList.empty())
            return;
        auto& line = history.m_LineList[Draw(static_cast<int>(history.m_LineList.size()))];
        CellData& cell = line.m_CellDataArray[Draw(LineData::CellCount)];
        if (!cell.m_IsFind || !cell.HasValue())
            return;
        // A bare cell gets one of the marker values 1 to 7, and a marked cell goes back to None.
        cell.SetFindType(cell.m_FindType == FindType::None ? static_cast<FindType>(1 + Draw(7)) : FindType::None);
    }

    static constexpr std::size_t kRowLimit = 30;
    std::mt19937_64 m_Choice;
    bool m_WithMarkers;
};

} // namespace pairwell::rulestest
