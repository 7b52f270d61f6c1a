#pragma once

#include "rules/CellData.h"
#include "rules/RowLife.h"
#include "rules/TextCache.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell {

// One row of nine cells; the row owns them for its whole life.
class LineData {
public:
    static constexpr int CellCount = 9;

    explicit LineData(std::int32_t lineIndex);
    // Cell k takes numList[k] when there is one, else stays empty.
    LineData(std::int32_t lineIndex, std::span<const std::int32_t> numList);
    LineData(std::int32_t lineIndex, std::initializer_list<std::int32_t> numList)
        : LineData(lineIndex, std::span<const std::int32_t>(numList.begin(), numList.size()))
    {
    }
    // Reads a row text; a damaged text gives a row without numbers (use Read to tell).
    explicit LineData(std::string_view text);

    // Reads "{index}:{cell},...,{cell}"; none unless it holds an index and nine readable cells.
    static std::optional<LineData> Read(std::string_view text);

    bool CheckIsFind() const;
    void GetUseCellList(std::vector<CellData*>& useList, std::vector<CellData*>& findList);
    int GetRemainNum() const;
    std::vector<CellData*> SetLineCellValue(std::span<const std::int32_t> numList);
    std::vector<CellData*> SetLineCellValue(std::initializer_list<std::int32_t> numList)
    {
        return SetLineCellValue(std::span<const std::int32_t>(numList.begin(), numList.size()));
    }
    // A null list is a caller error and is only logged.
    void SetShuffleCellData(const std::vector<CellData>* list, std::vector<CellData*>& useCellDataList,
                            std::vector<CellData*>& findCellDataList);
    void SetShuffleCellData(std::span<const CellData> list, std::vector<CellData*>& useCellDataList,
                            std::vector<CellData*>& findCellDataList);
    void UndoAdd(int index);
    int GetNotFindNum(bool containNoValue) const;
    std::vector<std::int32_t> GetLineValueList(std::vector<CellData>& list, bool isClear);
    void SetRemainCellValue(std::span<const std::int32_t> numList);
    void SetRemainCellValue(std::initializer_list<std::int32_t> numList)
    {
        SetRemainCellValue(std::span<const std::int32_t>(numList.begin(), numList.size()));
    }

    // Neighbour lookups of the survival rules: they ignore the cleared flag.
    CellData* GetForwardCell(int index);
    CellData* GetBackCell(int index);
    CellData* GetStartCell() { return GetBackCell(-1); }
    CellData* GetEndCell() { return GetForwardCell(CellCount); }
    bool CellIsStart(const CellData* cell) { return cell != nullptr && GetStartCell() == cell; }
    bool CellIsEnd(const CellData* cell) { return cell != nullptr && GetEndCell() == cell; }
    bool HasAnyValue() const;
    // Every cell holds a number.
    bool IsFull() const;
    // The cell at column y, or none outside 0 to 8.
    CellData* CellAt(int y);
    bool Owns(const CellData* cell) const;
    // Reads as dead once this row object is gone.
    platform::LifeWatch Watch() const { return m_Life.Watch(); }

    std::string ToString() const;
    void AppendText(TextWriter& out) const;

    std::int32_t m_LineIndex = 0;
    std::array<CellData, CellCount> m_CellDataArray;

private:
    void WriteText(TextWriter& out) const;

    TextCache m_TextCache;
    RowLife m_Life;
};

} // namespace pairwell
