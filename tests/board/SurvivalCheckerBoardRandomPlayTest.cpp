#include "board/SurvivalBoardScene.h"

#include "shell/Random.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pairwell::boardtest {
namespace {

// A player who does anything at any moment: pairs by finger, Add, Undo, Shuffle, Swap, Hint and
// the revive after a lost Add, sometimes waiting for the animations and sometimes cutting in.
class SurvivalRandomPlayTest : public SurvivalBoardScene {
protected:
    int Pick(int below) { return static_cast<int>(m_Pick() % static_cast<unsigned>(below)); }

    std::string PlayOneMove()
    {
        const int roll = Pick(100);
        if (roll < 45)
            return PairByFinger();
        if (roll < 60)
            return Add();
        if (roll < 72) {
            if (!history().CheckCanUndo())
                return "no undo";
            UndoLastMove();
            return "undo";
        }
        if (roll < 80) {
            board->UseShuffle();
            return "shuffle";
        }
        if (roll < 90)
            return Swap();
        return Hint();
    }

    std::string PairByFinger()
    {
        CellData* first = nullptr;
        CellData* second = nullptr;
        if (!history().TryFindCellPair(first, second))
            return Add();
        Tap(first->m_Pos.x, first->m_Pos.y);
        Tap(second->m_Pos.x, second->m_Pos.y);
        return "pair";
    }

    std::string Add()
    {
        if (board->AddCell())
            return "add";
        // The well overflowed: the player watches the video and revives.
        board->SurvivalRevive(history().SurvivalRevive());
        return "add lost, revive";
    }

    std::string Swap()
    {
        std::vector<CellData*> open = history().GetRandomUseCellList();
        if (open.size() < 2)
            return "no swap";
        board->UseSwap();
        Tap(open[0]->m_Pos.x, open[0]->m_Pos.y);
        Tap(open[1]->m_Pos.x, open[1]->m_Pos.y);
        if (board->m_IsUseSwap && !board->m_IsInSwap)
            board->SwapCancel();
        return "swap";
    }

    std::string Hint()
    {
        if (!board->HintCellPair())
            return "no hint";
        if (Pick(2) == 0)
            return "hint";
        const std::vector<CellData*> pair = board->m_HintSelectCellList;
        for (const CellData* cell : pair)
            Tap(cell->m_Pos.x, cell->m_Pos.y);
        return "hint followed";
    }

    std::mt19937 m_Pick;
};

TEST_F(SurvivalRandomPlayTest, EveryViewFollowsTheRecordThroughSeveralHundredSeededMoves)
{
    for (const unsigned seed : {11u, 4242u}) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        m_Pick.seed(seed);
        LoadRecord(std::make_unique<SurvivalHistory>());
        for (int move = 0; move < 200; ++move) {
            const std::string what = PlayOneMove();
            const bool settle = Pick(2) == 0;
            RunFrames(settle ? 60 : Pick(12));
            ASSERT_TRUE(ViewsShowRecord(settle)) << "move " << move << ": " << what;
            if (history().CheckGameComplete())
                StartNewGame();
        }
        RunFrames(60);
        ASSERT_TRUE(ViewsShowRecord(true));
        Unload();
    }
}

} // namespace
} // namespace pairwell::boardtest
