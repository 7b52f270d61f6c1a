/*
 * Keeps one row of nine cells in step with its saved text and gives the rules their views of it.
 * Cells stay in place, and a value of 0 means empty, so adding, clearing and undoing only set
 * values. The lookups hand out pointers into m_CellDataArray, which callers may write through but
 * which last only as long as this row object. Text goes out through AppendText, which hands
 * m_TextCache a key of the row's state, and comes back through Read.
 */
#include "rules/LineData.h"

#include "platform/core/Log.h"
#include "rules/SavedTextFormat.h"
#include "rules/TextSplitter.h"

#include <algorithm>

namespace pairwell {

LineData::LineData(std::int32_t lineIndex) : LineData(lineIndex, std::span<const std::int32_t>())
{
}

LineData::LineData(std::int32_t lineIndex, std::span<const std::int32_t> numList) : m_LineIndex(lineIndex)
{
    for (int k = 0; k < CellCount; ++k) {
        // The size test comes first, so a short list is never read past its end; numbers after the
        // ninth are ignored.
        const std::int32_t value = static_cast<std::size_t>(k) < numList.size() ? numList[k] : 0;
        m_CellDataArray[k] = CellData({lineIndex, k}, value, false, FindType::None);
    }
}

// Starts as an empty row 0, and that is what remains when Read refuses the text.
LineData::LineData(std::string_view text) : LineData(0)
{
    if (auto line = Read(text))
        *this = std::move(*line);
    else
        platform::Log::Warning("LineData unreadable row text");
}

std::optional<LineData> LineData::Read(std::string_view text)
{
    std::array<std::string_view, 2> parts;
    if (TextSplitter::SplitFixed(text, ':', true, parts) != parts.size())
        return std::nullopt;
    const auto lineIndex = SavedTextFormat::ParseDecimal(parts[0]);
    if (!lineIndex)
        return std::nullopt;
    std::array<std::string_view, CellCount> cells;
    if (TextSplitter::SplitFixed(parts[1], ',', true, cells) != cells.size())
        return std::nullopt;
    // Filled on the side and returned only when all nine cells were readable, so no half-read row
    // gets out.
    LineData line(*lineIndex);
    for (int k = 0; k < CellCount; ++k) {
        auto cell = CellData::Read(cells[k], *lineIndex);
        if (!cell)
            return std::nullopt;
        line.m_CellDataArray[k] = *cell;
    }
    return line;
}

// One empty cell is enough for false, so an empty row does not count as found.
bool LineData::CheckIsFind() const
{
    return std::all_of(m_CellDataArray.begin(), m_CellDataArray.end(),
                       [](const CellData& cell) { return cell.HasValue() && cell.m_IsFind; });
}

// Both lists are cleared first, and empty cells go into neither.
void LineData::GetUseCellList(std::vector<CellData*>& useList, std::vector<CellData*>& findList)
{
    useList.clear();
    findList.clear();
    for (auto& cell : m_CellDataArray) {
        if (cell.HasValue())
            (cell.m_IsFind ? findList : useList).push_back(&cell);
    }
}

// Counts only the empty cells after the last number. With numbers in columns 0, 1 and 3 the answer
// is 5, because the gap in column 2 is not part of the tail.
int LineData::GetRemainNum() const
{
    int remain = 0;
    for (int k = CellCount - 1; k >= 0 && !m_CellDataArray[k].HasValue(); --k)
        ++remain;
    return remain;
}

// Appends after the last number and leaves earlier gaps alone, unlike SetRemainCellValue. Numbers
// that do not fit are dropped, so the size of the result tells how many were taken.
std::vector<CellData*> LineData::SetLineCellValue(std::span<const std::int32_t> numList)
{
    std::vector<CellData*> written;
    const int remain = GetRemainNum();
    const std::size_t count = std::min(numList.size(), static_cast<std::size_t>(remain));
    for (std::size_t i = 0; i < count; ++i) {
        // With 5 cells remaining, writing starts at column 9 - 5 = 4.
        CellData& cell = m_CellDataArray[CellCount - remain + i];
        cell.SetValue(numList[i]);
        written.push_back(&cell);
    }
    return written;
}

void LineData::SetShuffleCellData(const std::vector<CellData>* list, std::vector<CellData*>& useCellDataList,
                                  std::vector<CellData*>& findCellDataList)
{
    if (list == nullptr) {
        platform::Log::Error("ShuffleCellData Error.");
        return;
    }
    SetShuffleCellData(std::span<const CellData>(*list), useCellDataList, findCellDataList);
}

// Adds to the two lists without clearing them, so a caller can collect several rows. The answer of
// SwapData picks the list, and cells beyond the end of a short input keep their state.
void LineData::SetShuffleCellData(std::span<const CellData> list, std::vector<CellData*>& useCellDataList,
                                  std::vector<CellData*>& findCellDataList)
{
    const std::size_t count = std::min(list.size(), static_cast<std::size_t>(CellCount));
    for (std::size_t k = 0; k < count; ++k) {
        CellData& cell = m_CellDataArray[k];
        (cell.SwapData(list[k]) ? useCellDataList : findCellDataList).push_back(&cell);
    }
}

void LineData::UndoAdd(int index)
{
    if (CellData* cell = CellAt(index))
        cell->SetValue(0);
}

int LineData::GetNotFindNum(bool containNoValue) const
{
    return static_cast<int>(std::count_if(m_CellDataArray.begin(), m_CellDataArray.end(), [&](const CellData& cell) {
        return cell.IsOpen() || (containNoValue && !cell.HasValue());
    }));
}

std::vector<std::int32_t> LineData::GetLineValueList(std::vector<CellData>& list, bool isClear)
{
    std::vector<std::int32_t> values;
    for (auto& cell : m_CellDataArray) {
        if (!cell.HasValue())
            continue;
        // The copy must be taken before the clearing below, or it would hold 0. The copies are
        // added to what list already holds.
        list.push_back(cell.Clone());
        values.push_back(cell.m_Value);
        if (isClear)
            cell.SetValue(0);
    }
    return values;
}

// Fills gaps from column 0 on, wherever they are, until the numbers or the cells run out.
void LineData::SetRemainCellValue(std::span<const std::int32_t> numList)
{
    std::size_t next = 0;
    for (auto& cell : m_CellDataArray) {
        if (next == numList.size())
            return;
        if (!cell.HasValue())
            cell.SetValue(numList[next++]);
    }
}

CellData* LineData::GetForwardCell(int index)
{
    // The cell at index itself is skipped. Clamping lets CellCount serve as a start just past the
    // row, which is how GetEndCell reaches column 8.
    for (int k = std::min(index, CellCount) - 1; k >= 0; --k) {
        if (m_CellDataArray[k].HasValue())
            return &m_CellDataArray[k];
    }
    return nullptr;
}

CellData* LineData::GetBackCell(int index)
{
    for (int k = std::max(index, -1) + 1; k < CellCount; ++k) {
        if (m_CellDataArray[k].HasValue())
            return &m_CellDataArray[k];
    }
    return nullptr;
}

bool LineData::HasAnyValue() const
{
    return std::any_of(m_CellDataArray.begin(), m_CellDataArray.end(), [](const CellData& cell) { return cell.HasValue(); });
}

bool LineData::IsFull() const
{
    return std::all_of(m_CellDataArray.begin(), m_CellDataArray.end(), [](const CellData& cell) { return cell.HasValue(); });
}

CellData* LineData::CellAt(int y)
{
    return y >= 0 && y < CellCount ? &m_CellDataArray[y] : nullptr;
}

// Compares addresses, so a copy with the same contents is not owned.
bool LineData::Owns(const CellData* cell) const
{
    return std::any_of(m_CellDataArray.begin(), m_CellDataArray.end(), [&](const CellData& own) { return &own == cell; });
}

std::string LineData::ToString() const
{
    std::string text;
    {
        TextWriter writer(text);
        AppendText(writer);
    }
    return text;
}

void LineData::AppendText(TextWriter& out) const
{
    // One word for the row index and two for each cell: cell 0 uses words 1 and 2, cell 8 uses 17
    // and 18. A field that affects the text has to be in here, or a change to it would not change
    // the key.
    std::array<std::uint64_t, 1 + 2 * CellCount> key;
    key[0] = static_cast<std::uint32_t>(m_LineIndex);
    for (int k = 0; k < CellCount; ++k) {
        const CellData& cell = m_CellDataArray[k];
        key[1 + 2 * k] = static_cast<std::uint32_t>(cell.m_Pos.y) | std::uint64_t{static_cast<std::uint32_t>(cell.m_Value)} << 32;
        key[2 + 2 * k] = (cell.m_IsFind ? 1u : 0u) | std::uint64_t{static_cast<std::uint32_t>(cell.m_FindType)} << 32;
    }
    m_TextCache.Append(out, key, [this](TextWriter& fresh) { WriteText(fresh); });
}

void LineData::WriteText(TextWriter& out) const
{
    out.PutDecimal(m_LineIndex);
    out.Put(':');
    for (int k = 0; k < CellCount; ++k) {
        if (k > 0)
            out.Put(',');
        m_CellDataArray[k].AppendText(out);
    }
}

} // namespace pairwell
