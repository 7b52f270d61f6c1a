#pragma once

#include "rules/HistoryBase.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace pairwell {

// The rules of Classic, Dynamic and the guided tutorial: cleared cells stay in place and are
// transparent to links; a row of nine cleared cells leaves the board but keeps its index.
class History : public HistoryBase {
public:
    // A new game: the standard opening when isRandom is false, else a random board.
    History(int rowNum, bool isRandom);
    // A game over given rows (the tutorial's fixed boards).
    explicit History(std::vector<LineData> lineList);
    // A saved game; see IsReadable.
    explicit History(std::string_view text);

    using HistoryBase::CheckIsNear;
    using HistoryBase::TryFindCellPair;

    static std::vector<std::int32_t> NineteenList();

    void AddCellDataList(const std::vector<CellData*>& useList, const std::vector<CellData*>& findList) override;
    int FindCellPair(CellData* cellData1, CellData* cellData2) override;
    bool AddCell() override;
    void ShuffleLayout() override;
    std::vector<CellData*> GetGuideSwapCellList() override;
    void UndoFindPair(const Step& step) override;
    void UndoAddCell(const Step& step) override;
    void UndoShuffle(const Step& step) override;
    std::vector<CellData*> GetRandomUseCellList() override;
    bool CheckCellDataPair(CellData* cellData, CellData*& cellPair) override;
    int CheckCellDataPairNum(CellData* cellData) override;
    bool TryFindCellPair(LinkType linkType, MergeType mergeType, CellData*& cellData1, CellData*& cellData2) override;
    bool CheckIsNear(const CellData* cellData1, const CellData* cellData2) override;
    bool CheckIsNear(const CellData* cellData1, const CellData* cellData2, LinkType linkType) override;
    bool CheckGameComplete() override { return m_UseCellDataList.empty(); }

    bool CheckIsLineLink(const CellData* firstCell, const CellData* cellData);
    bool CheckIsConnect(const CellData* firstCell, const CellData* cellData);
    void InsertLineIndex(int lineIndex);
    CellData* FindUseCellData(CellPos pos);
    int GetCellDataIndex(const CellData* cellData) const;
    // Circular: -1 is the last open cell, the list's length the first; none for an empty list.
    CellData* GetCellData(int index) const;

    // Every open cell in reading order (by row, then column); non-owning.
    std::vector<CellData*> m_UseCellDataList;

private:
    static int BasePoints(int lineIndex);
    // Clears the cell and answers whether that cleared its row.
    bool ClearCell(CellData* cell);
    void RemoveShowIndex(int lineIndex);
    void InsertUseCell(CellData* cell);
    void RemoveUseCell(const CellData* cell);
    void RebuildUseCellList();
    void RemoveLastLine();
    // The first open cell from `from` on, walking by `step` until the record's edge.
    CellData* FirstOpenCell(CellPos from, CellPos step);
    CellData* ReducedPartner(CellData* cell, LinkType linkType, MergeType mergeType);
    void TakeBackMarkers(std::vector<CellData>& restored);
};

} // namespace pairwell
