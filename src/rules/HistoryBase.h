#pragma once

#include "rules/CellData.h"
#include "rules/LineData.h"
#include "rules/LinkType.h"
#include "rules/Step.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell {

// The record of one game and the abstract rules engine the modes fill in.
class HistoryBase {
public:
    HistoryBase() = default;
    // Reads a saved text with the base's per-row hook; the modes read through ReadText from
    // their own constructors, so that their hook runs.
    explicit HistoryBase(std::string_view text) { ReadText(text, 0); }
    virtual ~HistoryBase() = default;
    HistoryBase(const HistoryBase&) = delete;
    HistoryBase& operator=(const HistoryBase&) = delete;

    virtual std::string ToString() const;
    virtual void AddCellDataList(const std::vector<CellData*>& useList, const std::vector<CellData*>& findList);
    virtual int FindCellPair(CellData* cellData1, CellData* cellData2) = 0;
    virtual bool AddCell() = 0;
    virtual void ShuffleLayout() = 0;
    // Empty when there is no suggestion.
    virtual std::vector<CellData*> GetGuideSwapCellList();
    virtual void UndoFindPair(const Step& step) = 0;
    virtual void UndoAddCell(const Step& step) = 0;
    virtual void UndoShuffle(const Step& step) = 0;
    virtual std::vector<CellData*> GetRandomUseCellList() = 0;
    virtual bool CheckCellDataPair(CellData* cellData, CellData*& cellPair) = 0;
    virtual int CheckCellDataPairNum(CellData* cellData) = 0;
    virtual bool TryFindCellPair(LinkType linkType, MergeType mergeType, CellData*& cellData1, CellData*& cellData2);
    virtual bool CheckIsNear(const CellData* cellData1, const CellData* cellData2) = 0;
    virtual bool CheckIsNear(const CellData* cellData1, const CellData* cellData2, LinkType linkType);
    virtual bool CheckGameComplete() = 0;

    // Callers check CheckCanUndo first; an empty list answers an empty step and changes nothing.
    Step Undo();
    bool CheckCanUndo() const { return !m_StepList.empty(); }
    void SwapValue(CellData* cellData1, CellData* cellData2);
    void UndoSwap(const Step& step);
    // The Hint search: the first cell with a partner, trying the cells in random order.
    bool TryFindCellPair(CellData*& cellData1, CellData*& cellData2);
    int GetCanHintNum();
    void UpdateUsedHintNum() { ++m_HintCount; }
    void UpdateUsedPropNum() { ++m_PropCount; }
    int GetUseLineCount() const { return static_cast<int>(m_ShowIndexList.size()); }
    int GetLineShowIndex(int index) const;
    int GetShowLineDataIndex(int showIndex) const;
    static std::vector<std::int32_t> RandomNumList(int row);
    std::string ToSelfString(std::int32_t useTime);

    // False when the record was made from a damaged saved text; it is then empty, and the
    // caller starts a new game instead.
    bool IsReadable() const { return m_IsReadable; }

    // The cell at a position of the record, or none outside it.
    CellData* CellAt(CellPos pos);

    std::int32_t m_PropCount = 0;
    std::int32_t m_HintCount = 0;
    std::int32_t m_Score = 0;
    std::int32_t m_UseTime = 0;
    // A deque, so that the cells keep their addresses while rows are appended and removed.
    std::deque<LineData> m_LineList;
    std::vector<Step> m_StepList;
    std::vector<std::int32_t> m_ShowIndexList;

protected:
    // Reads a saved text into this empty record; requiredRows 0 accepts any number of rows.
    // On a damaged text nothing is kept and IsReadable turns false.
    bool ReadText(std::string_view text, std::size_t requiredRows);

    // The row owning the cell, or none for a cell of another record.
    LineData* LineOf(const CellData* cell);

    // Shows exactly the rows not cleared, as reading the record's text back would.
    void RebuildShowIndexList();

    // The cells in a uniformly random order, each inserted at a random place of the list so far.
    static std::vector<CellData*> RandomOrder(const std::vector<CellData*>& cells);

    // The first of the cells that findPartner gives a partner for, answered through the out
    // parameters; both are cleared when there is none.
    static bool FirstPair(const std::vector<CellData*>& cells,
                          const std::function<bool(CellData*, CellData*&)>& findPartner, CellData*& cellData1,
                          CellData*& cellData2);

private:
    bool m_IsReadable = true;
};

} // namespace pairwell
