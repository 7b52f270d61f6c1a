#pragma once

#include "rules/HistoryBase.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace pairwell {

// The rules of Survival: a well of 11 rows, row 0 at the bottom, where numbers stand in
// columns resting on row 0. A pair is removed and the numbers above drop into the gap.
class SurvivalHistory : public HistoryBase {
public:
    static constexpr int PairAddScore = 16;
    static constexpr int LineCount = 11;

    SurvivalHistory();
    // A saved game; see IsReadable. Only a text of exactly 11 rows reads.
    explicit SurvivalHistory(std::string_view text);

    using HistoryBase::CheckIsNear;
    using HistoryBase::TryFindCellPair;

    bool CheckIsNear(const CellData* cellData1, const CellData* cellData2) override;
    bool CheckIsUpDown(const CellData* cellData1, const CellData* cellData2);
    bool CheckIsConnect(const CellData* cellData1, const CellData* cellData2);
    int FindCellPair(CellData* cellData1, CellData* cellData2) override;
    bool AddCell() override;
    bool IsFailure();
    void ShuffleLayout() override;
    // Column -> the positions emptied there, ascending; also forgets every move.
    std::map<int, std::vector<CellPos>> SurvivalRevive();
    void UndoFindPair(const Step& step) override;
    void UndoAddCell(const Step& step) override { RestoreBoard(step); }
    void UndoShuffle(const Step& step) override { RestoreBoard(step); }
    void DropLayout(CellPos pos) { ShiftDown(pos, 1); }
    void DropLayout2(CellPos pos) { ShiftDown(pos, 2); }
    void DropLayoutFreedom(CellPos pos);
    void RiseLayout(CellPos startPos) { ShiftUp(startPos, 1); }
    void RiseLayout2(CellPos startPos) { ShiftUp(startPos, 2); }
    std::vector<CellData*> GetRandomUseCellList() override;
    bool CheckCellDataPair(CellData* cellData, CellData*& cellPair) override;
    int CheckCellDataPairNum(CellData* cellData) override;
    bool CheckGameComplete() override;

private:
    // Removes `count` numbers from pos up; the run of numbers above moves down into the gap.
    void ShiftDown(CellPos pos, int count);
    // Every number from pos up moves up by `count`, leaving the cells from pos empty.
    void ShiftUp(CellPos pos, int count);
    void RestoreBoard(const Step& step);
    bool RowHasNumber(int x);
    bool IsFirstCell(const CellData* cell);
    bool IsLastCell(const CellData* cell);
    // The six hint candidates in the order they are tried; absent ones are none.
    std::array<CellData*, 6> PairCandidates(CellData* cell);
    void SetValueAt(CellPos pos, int value);
};

} // namespace pairwell
