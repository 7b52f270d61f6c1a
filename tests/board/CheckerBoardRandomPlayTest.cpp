#include "board/CheckerBoardTest.h"

#include "shell/Random.h"

#include <gtest/gtest.h>

#include <random>

namespace pairwell::checkertest {
namespace {

// A player with a seeded hand: pairs through the finger, Add, Undo, Shuffle, Swap, Hint and
// flings of the board, with frames stepped between the moves and often inside their waits.
class CheckerBoardRandomPlayTest : public CheckerBoardTest {
protected:
    int Draw(int count) { return static_cast<int>(m_Choice() % static_cast<unsigned>(count)); }

    // Rows whose cells lie wholly inside the view, so a finger reaches them.
    bool Reachable(const CellData* cell) const
    {
        const int showIndex = history().GetLineShowIndex(cell->m_Pos.x);
        return showIndex > board->m_ShowIndex && showIndex < board->m_ShowIndex + board->m_DefaultShowRowNum - 2 &&
               board->GetLineItem(cell->m_Pos.x) != nullptr;
    }

    std::vector<CellData*> ReachableOpenCells() const
    {
        std::vector<CellData*> cells;
        for (LineData& line : history().m_LineList)
            for (CellData& cell : line.m_CellDataArray)
                if (cell.IsOpen() && history().GetLineShowIndex(line.m_LineIndex) >= 0 && Reachable(&cell))
                    cells.push_back(&cell);
        return cells;
    }

    void PairByFinger()
    {
        CellData* first = nullptr;
        CellData* second = nullptr;
        if (!history().TryFindCellPair(first, second))
            return;
        if (!Reachable(first) || !Reachable(second)) {
            board->HintSelectCellItem(first, second);
            RunFrames(25);
        }
        if (Reachable(first) && Reachable(second)) {
            Tap(first->m_Pos);
            Tap(second->m_Pos);
        }
    }

    void SwapByFinger()
    {
        const std::vector<CellData*> cells = ReachableOpenCells();
        if (cells.size() < 2)
            return;
        const CellPos a = cells[static_cast<std::size_t>(Draw(static_cast<int>(cells.size())))]->m_Pos;
        CellPos b = a;
        while (b == a)
            b = cells[static_cast<std::size_t>(Draw(static_cast<int>(cells.size())))]->m_Pos;
        board->UseSwap();
        Tap(a);
        Tap(b);
        if (board->m_IsUseSwap && !board->m_IsInSwap)
            board->SwapCancel();
    }

    void Fling()
    {
        const float speed = static_cast<float>(Draw(9000) - 4500);
        board->m_ScrollRect->SetVelocity({0.0f, speed});
    }

    void Move(int roll)
    {
        if (roll < 40) {
            PairByFinger();
        } else if (roll < 50) {
            if (board->CheckCanUseAdd() && history().GetUseLineCount() < 150)
                board->AddCell();
        } else if (roll < 62) {
            if (history().CheckCanUndo())
                UndoLast();
        } else if (roll < 69) {
            board->UseShuffle();
        } else if (roll < 76) {
            SwapByFinger();
        } else if (roll < 84) {
            board->HintCellPair();
        } else {
            Fling();
        }
    }

    std::mt19937 m_Choice;
};

TEST_F(CheckerBoardRandomPlayTest, SeededMovesOfEveryKindKeepEveryViewOnItsRecordRow)
{
    for (unsigned seed : {5u, 23u}) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        m_Choice.seed(seed);
        Load(std::make_unique<History>(3, false));
        ASSERT_TRUE(board->AddCell());
        for (int move = 0; move < 350 && !history().CheckGameComplete(); ++move) {
            const int roll = Draw(100);
            Move(roll);
            ExpectBoardShowsRecord(false, "move " + std::to_string(move) + " roll " + std::to_string(roll));
            RunFrames(Draw(3) == 0 ? Draw(45) : 1);
            if (move % 20 == 19) {
                RunFrames(SettleFrames);
                ExpectBoardShowsRecord(true, "settled after move " + std::to_string(move));
            }
            ASSERT_LE(ViewCount(), board->m_DefaultShowRowNum + 4 + poolSize + 4) << "views of clearing rows aside";
            if (HasFailure())
                return;
        }
        RunFrames(SettleFrames);
        ExpectBoardShowsRecord(true, "at the end");
        Unload();
    }
}

} // namespace
} // namespace pairwell::checkertest
