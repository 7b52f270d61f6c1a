#pragma once

#include "board/BoardBase.h"
#include "rules/CellPos.h"

#include <map>
#include <vector>

namespace pairwell {

// The board of Survival: a well of 11 rows standing on the bottom one. Each row keeps its own
// view for the whole game; numbers drop into the gaps a pair leaves, rise back on undo, and
// close up after a revive knocked a handful out.
class SurvivalCheckerBoard : public BoardBase {
public:
    static constexpr int LineCount = 11;
    static constexpr int TopRow = LineCount - 1;
    // The well never needs more room than its 11 rows and their margins.
    static constexpr float MaxShowHeight = 1278.0f;
    static constexpr float ContentHeight = LineCount * RowPitch;
    static constexpr float DropDelay = 0.3f;
    static constexpr float UndoGrowDelay = 0.3f;
    static constexpr float ReviveDelay = 0.3f;

    SurvivalCheckerBoard() = default;
    SurvivalCheckerBoard(const SurvivalCheckerBoard&) = delete;
    ~SurvivalCheckerBoard() override;

    void Init(GameMode gameMode, AddScoreAction addScoreAction, SaveHistoryAction saveHistoryAction) override;
    void LoadLevel(HistoryBase* history) override;
    bool CheckCanUseAdd() override;
    bool AddCell() override;
    void CellPair(CellData* cellData) override;
    void SwapCellValue(CellData* cellData) override;
    void UndoFindPair(CellData* cell1, CellData* cell2) override;
    void UndoAdd() override;
    void UndoSwap(CellData* cell1, CellData* cell2) override;

    // After the rules knocked numbers out for a revive: column -> its emptied positions, ascending.
    void SurvivalRevive(const std::map<int, std::vector<CellPos>>& removeDic);

    // After numbers were put back at startPos: the views of its column from length rows above it
    // to the top play their numbers moving into place by length rows.
    void RiseLayout(CellPos startPos, int length);

    // The drop length of each row of a column from its lowest emptied row up, the way the rules
    // close the column: row i takes the next number above that was not knocked out.
    static std::vector<int> ReviveDropLengths(const std::vector<CellPos>& removed);

protected:
    void ShuffleShowAll() override;

private:
    // One run of a column whose numbers move by the same number of rows.
    struct ColumnMove {
        int column = 0;
        int fromRow = 0;
        int toRow = TopRow;
        int length = 0;
    };

    void MoveColumn(const ColumnMove& move, bool isDrop);
    static std::vector<ColumnMove> PairDrops(CellPos a, CellPos b);
    static std::vector<ColumnMove> PairRises(CellPos a, CellPos b);
    static bool Touches(const std::vector<ColumnMove>& moves, const CellData* cell);
    // The Hint and guide pairs must still be pairs once numbers moved under them.
    void CheckShownPairs(const std::vector<ColumnMove>& moves);
    void CheckHintPair();
    void PlaySwap(const CellData* cell, const CellData* other);
    // The lowest row with an empty place, or the top row when the well is full.
    int FirstRowWithRoom() const;
    LineData* RecordRow(int row) const;
};

} // namespace pairwell
