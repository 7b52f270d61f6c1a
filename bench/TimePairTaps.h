#pragma once

#include "board/BoardBase.h"
#include "board/LineItem.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiSystem.h"
#include "rules/HistoryBase.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace pairwell::bench {

// Where a shown cell of the board is, in window pixels (origin top left), as a finger finds it.
inline platform::Vector2 CellWindowPixel(const BoardBase& board, CellPos pos)
{
    platform::Canvas::ForceUpdateCanvases();
    const platform::Vector3 world = board.GetLineItem(pos.x)->GetCellPosition(pos.y);
    const platform::Vector2 screen = platform::RectTransformUtility::WorldToScreenPoint(nullptr, world);
    return {screen.x, platform::UiSystem::ScreenSize().y - screen.y};
}

// Each round selects the first cell untimed, then times the pointer-down on its partner to the
// end of the frame that clears the pair. The finger is lifted and `undo` puts the pair back
// (and lets the scene settle) untimed.
inline void TimePairTaps(benchmark::State& state, BoardBase& board, CellPos first, CellPos partner,
                         const std::function<void()>& undo)
{
    const platform::Vector2 finger = CellWindowPixel(board, partner);
    for (auto _ : state) {
        state.PauseTiming();
        if (board.m_FirstCell != nullptr)
            board.ClickCellEvent(board.m_FirstCell);
        board.ClickCellEvent(board.m_History->CellAt(first));
        state.ResumeTiming();

        platform::PointerInput::Down(finger);
        platform::Engine::RunFrame();

        state.PauseTiming();
        if (!board.m_History->CellAt(partner)->m_IsFind)
            state.SkipWithError("the tap cleared no pair");
        platform::PointerInput::Up(finger);
        platform::Engine::RunFrame();
        undo();
        state.ResumeTiming();
    }
}

} // namespace pairwell::bench
