/*
 * Plays the moves on a well of numbers in which row 0 is the bottom, while reading order runs from
 * the top row down. FindCellPair, AddCell and ShuffleLayout copy the cells concerned before
 * changing them and keep the copies as a Step in m_StepList, from which UndoFindPair and
 * RestoreBoard write the old numbers back. A number moves by being written into another cell
 * through SetValueAt. Several methods count on columns filled from the bottom without gaps. The
 * searches for a partner share the six slots of PairCandidates.
 */
#include "rules/SurvivalHistory.h"

#include "platform/core/Log.h"
#include "shell/ListShuffle.h"
#include "shell/Random.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace pairwell {

namespace {

constexpr int kOpeningRows = 7;
// Rows count upwards, so the highest index is the top of the well.
constexpr int kTopRow = SurvivalHistory::LineCount - 1;
constexpr int kCellTotal = SurvivalHistory::LineCount * LineData::CellCount;

} // namespace

SurvivalHistory::SurvivalHistory()
{
    const std::vector<std::int32_t> numbers = RandomNumList(kOpeningRows);
    const std::span<const std::int32_t> all(numbers);
    for (int x = 0; x < LineCount; ++x) {
        // Both clamps keep subspan within the list. With 63 numbers row 6 takes 54 to 62, and row
        // 7 starts at 63 with a count of 0, so it stays empty.
        const std::size_t start = std::min(all.size(), static_cast<std::size_t>(x) * LineData::CellCount);
        const std::size_t count = std::min(all.size() - start, static_cast<std::size_t>(LineData::CellCount));
        m_LineList.emplace_back(x, all.subspan(start, count));
        m_ShowIndexList.push_back(x);
    }
}

SurvivalHistory::SurvivalHistory(std::string_view text)
{
    if (!ReadText(text, LineCount))
        return;
    // Every row of the well is always shown, whatever flags the text carried.
    m_ShowIndexList.clear();
    for (int x = 0; x < LineCount; ++x)
        m_ShowIndexList.push_back(x);
}

bool SurvivalHistory::CheckIsNear(const CellData* cellData1, const CellData* cellData2)
{
    if (cellData1 == nullptr || cellData2 == nullptr || cellData1 == cellData2)
        return false;
    return CheckIsUpDown(cellData1, cellData2) || CheckIsConnect(cellData1, cellData2);
}

// Covers straight lines in both directions, within a column and within a row. The cells between
// must all be empty.
bool SurvivalHistory::CheckIsUpDown(const CellData* cellData1, const CellData* cellData2)
{
    if (cellData1 == nullptr || cellData2 == nullptr || cellData1 == cellData2)
        return false;
    const CellPos d = cellData2->m_Pos - cellData1->m_Pos;
    if ((d.x != 0 && d.y != 0) || (d.x == 0 && d.y == 0))
        return false;
    const int n = std::abs(d.x) + std::abs(d.y);
    // One of the two differences is 0 and n is the size of the other, so this is a single step.
    // From (0,2) to (0,6) n is 4 and the loop looks at columns 3, 4 and 5.
    const CellPos unit{d.x / n, d.y / n};
    for (int i = 1; i < n; ++i) {
        const CellData* between = CellAt(cellData1->m_Pos + unit * i);
        if (between == nullptr || between->HasValue())
            return false;
    }
    return true;
}

// Handles the links that wrap around: from row to row, and from the last number of the well back
// to the first. The row tests compare addresses, so the arguments must be the well's own cells,
// not copies.
bool SurvivalHistory::CheckIsConnect(const CellData* cellData1, const CellData* cellData2)
{
    LineData* line1 = LineOf(cellData1);
    LineData* line2 = LineOf(cellData2);
    if (line1 == nullptr || line2 == nullptr || cellData1 == cellData2)
        return false;
    const bool firstIsLower = cellData1->m_Pos.x < cellData2->m_Pos.x;
    const CellData* lower = firstIsLower ? cellData1 : cellData2;
    const CellData* higher = firstIsLower ? cellData2 : cellData1;
    LineData* lowerLine = firstIsLower ? line1 : line2;
    LineData* higherLine = firstIsLower ? line2 : line1;
    // The end of a row in reading order is followed by the start of the row below.
    if (higher->m_Pos.x == lower->m_Pos.x + 1 && lowerLine->CellIsStart(lower) && higherLine->CellIsEnd(higher))
        return true;
    return (IsFirstCell(cellData1) && IsLastCell(cellData2)) || (IsFirstCell(cellData2) && IsLastCell(cellData1));
}

int SurvivalHistory::FindCellPair(CellData* cellData1, CellData* cellData2)
{
    if (cellData1 == nullptr || cellData2 == nullptr || cellData1 == cellData2 || LineOf(cellData1) == nullptr ||
        LineOf(cellData2) == nullptr) {
        platform::Log::Error("SurvivalHistory FindCellPair without two cells of this game");
        return 0;
    }
    // The copies must be taken before the drops, which write other numbers into these same cells.
    m_StepList.emplace_back(StepType::FindPair, std::vector<CellData>{cellData1->Clone(), cellData2->Clone()}, PairAddScore);
    m_Score += PairAddScore;
    const CellPos pos1 = cellData1->m_Pos;
    const CellPos pos2 = cellData2->m_Pos;
    const CellPos lower = pos1.x <= pos2.x ? pos1 : pos2;
    const CellPos higher = pos1.x <= pos2.x ? pos2 : pos1;
    // Two cells stacked directly on each other leave one gap of two, closed in a single drop.
    if (lower.y == higher.y && higher.x == lower.x + 1) {
        DropLayout2(lower);
    } else {
        // The higher cell goes first. Dropping the lower one first would move the higher one down
        // a row if both share a column, and its stored position would be wrong.
        DropLayout(higher);
        DropLayout(lower);
    }
    return PairAddScore;
}

// Adds a copy of every number to the free cells, from the lowest row up. False has two meanings: a
// well that was already full is left untouched without a step, while one that overflows has been
// filled and its step recorded.
bool SurvivalHistory::AddCell()
{
    std::vector<CellData> copies;
    std::vector<std::int32_t> values;
    std::array<int, LineCount> emptyCells{};
    int fullLines = 0;
    for (int x = 0; x < LineCount; ++x) {
        const auto lineValues = m_LineList[x].GetLineValueList(copies, false);
        values.insert(values.end(), lineValues.begin(), lineValues.end());
        emptyCells[x] = LineData::CellCount - static_cast<int>(lineValues.size());
        if (emptyCells[x] == 0)
            ++fullLines;
    }
    if (fullLines == LineCount)
        return false;
    m_StepList.emplace_back(StepType::AddCell, std::move(copies), 0);
    std::span<const std::int32_t> rest(values);
    // Starting at fullLines assumes that the full rows lie at the bottom, as they do without gaps.
    // With row 0 full and 3 numbers in row 1 there are 12 to add: row 1 takes 6 and row 2 the
    // other 6.
    for (int x = fullLines; x < LineCount && !rest.empty(); ++x) {
        const std::size_t take = std::min(rest.size(), static_cast<std::size_t>(emptyCells[x]));
        m_LineList[x].SetRemainCellValue(rest.first(take));
        rest = rest.subspan(take);
    }
    // Numbers left over did not fit: the well is full and the game is lost.
    return rest.empty();
}

bool SurvivalHistory::IsFailure()
{
    int fullLines = 0;
    while (fullLines < LineCount && m_LineList[fullLines].IsFull())
        ++fullLines;
    // True only when all rows are full, because the count stops at the first row with a free cell.
    return fullLines > kTopRow;
}

void SurvivalHistory::ShuffleLayout()
{
    std::vector<CellData> copies;
    std::vector<std::int32_t> values;
    // Stops at the first empty row, as nothing can lie above it. Each row is emptied while it is
    // read, so the numbers can be laid out afresh.
    for (int x = 0; x < LineCount && RowHasNumber(x); ++x) {
        const auto lineValues = m_LineList[x].GetLineValueList(copies, true);
        values.insert(values.end(), lineValues.begin(), lineValues.end());
    }
    m_StepList.emplace_back(StepType::Shuffle, std::move(copies), 0);
    Shuffle(values);
    // Packs the numbers row by row from the bottom, which closes all gaps; number 20 lands in row
    // 2, column 2.
    for (std::size_t i = 0; i < values.size(); ++i)
        SetValueAt({static_cast<int>(i) / LineData::CellCount, static_cast<int>(i) % LineData::CellCount}, values[i]);
}

std::map<int, std::vector<CellPos>> SurvivalHistory::SurvivalRevive()
{
    std::vector<CellPos> positions;
    positions.reserve(kCellTotal);
    for (int x = 0; x < LineCount; ++x) {
        for (int y = 0; y < LineData::CellCount; ++y)
            positions.push_back({x, y});
    }
    // The upper bound is exclusive, as the index drawn below needs, so 16 to 24 places are
    // cleared. Empty cells can be drawn too, so fewer numbers may disappear.
    const int removeCount = Random::Range(16, 25);
    std::map<int, std::vector<CellPos>> removed;
    std::vector<int> columnOrder;
    for (int i = 0; i < removeCount; ++i) {
        const auto place = positions.begin() + Random::Range(0, static_cast<int>(positions.size()));
        const CellPos pos = *place;
        // Taking the place out of the list keeps it from being drawn twice.
        positions.erase(place);
        SetValueAt(pos, 0);
        auto& column = removed[pos.y];
        if (column.empty())
            columnOrder.push_back(pos.y);
        column.insert(std::upper_bound(column.begin(), column.end(), pos), pos);
    }
    // Columns are closed only after all draws, so the positions reported are those before anything
    // fell. The front of each list is the lowest gap, and packing from there closes the ones above
    // it as well.
    for (const int y : columnOrder)
        DropLayoutFreedom(removed[y].front());
    // The stored steps hold positions from before the columns fell, so they can no longer be
    // undone.
    m_StepList.clear();
    return removed;
}

void SurvivalHistory::UndoFindPair(const Step& step)
{
    if (step.m_DataList.size() != 2)
        return;
    const CellData& first = step.m_DataList[0];
    const CellData& second = step.m_DataList[1];
    const CellData& lower = first.m_Pos.x <= second.m_Pos.x ? first : second;
    const CellData& higher = first.m_Pos.x <= second.m_Pos.x ? second : first;
    if (lower.m_Pos.y == higher.m_Pos.y && higher.m_Pos.x == lower.m_Pos.x + 1) {
        RiseLayout2(lower.m_Pos);
        SetValueAt(lower.m_Pos, lower.m_Value);
        SetValueAt(higher.m_Pos, higher.m_Value);
        return;
    }
    // The reverse order of FindCellPair: the lower gap is opened first, which lifts the numbers
    // above it back to the rows in which the higher position was recorded.
    RiseLayout(lower.m_Pos);
    SetValueAt(lower.m_Pos, lower.m_Value);
    RiseLayout(higher.m_Pos);
    SetValueAt(higher.m_Pos, higher.m_Value);
}

// Closes any number of gaps from pos upwards, whereas ShiftDown stops at the first empty cell. A
// column reading 0, 4, 0, 7 becomes 4, 7, 0, 0.
void SurvivalHistory::DropLayoutFreedom(CellPos pos)
{
    if (CellAt(pos) == nullptr)
        return;
    std::vector<std::int32_t> kept;
    for (int x = pos.x; x < LineCount; ++x) {
        const CellData& cell = m_LineList[x].m_CellDataArray[pos.y];
        if (cell.HasValue())
            kept.push_back(cell.m_Value);
    }
    for (int x = pos.x; x < LineCount; ++x) {
        const std::size_t i = static_cast<std::size_t>(x - pos.x);
        SetValueAt({x, pos.y}, i < kept.size() ? kept[i] : 0);
    }
}

std::vector<CellData*> SurvivalHistory::GetRandomUseCellList()
{
    // Inserted in reading order, which in the well runs from the top row down.
    std::vector<CellData*> cells;
    for (auto line = m_LineList.rbegin(); line != m_LineList.rend(); ++line) {
        for (auto& cell : line->m_CellDataArray) {
            if (cell.HasValue())
                cells.push_back(&cell);
        }
    }
    return RandomOrder(cells);
}

bool SurvivalHistory::CheckCellDataPair(CellData* cellData, CellData*& cellPair)
{
    cellPair = nullptr;
    for (CellData* candidate : PairCandidates(cellData)) {
        if (candidate != nullptr && candidate->HasValue() && cellData->CheckCanMerge(candidate)) {
            cellPair = candidate;
            return true;
        }
    }
    return false;
}

int SurvivalHistory::CheckCellDataPairNum(CellData* cellData)
{
    const auto candidates = PairCandidates(cellData);
    int count = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        CellData* candidate = candidates[i];
        // One cell can fill several slots. With just two numbers, both in row 0, the right one is
        // the left one's next number and also the last of the well, yet it must count once.
        const bool seen = std::find(candidates.begin(), candidates.begin() + i, candidate) != candidates.begin() + i;
        if (!seen && candidate != nullptr && candidate->HasValue() && cellData->CheckCanMerge(candidate))
            ++count;
    }
    return count;
}

bool SurvivalHistory::CheckGameComplete()
{
    // Without gaps an empty bottom row means an empty well.
    return !RowHasNumber(0);
}

void SurvivalHistory::ShiftDown(CellPos pos, int count)
{
    if (CellAt(pos) == nullptr)
        return;
    int from = pos.x + count;
    for (; from <= kTopRow && m_LineList[from].m_CellDataArray[pos.y].HasValue(); ++from)
        SetValueAt({from - count, pos.y}, m_LineList[from].m_CellDataArray[pos.y].m_Value);
    // Clears the cells whose numbers moved away. Dropping by 1 onto row 2 with rows 3 and 4 filled
    // leaves from at 5, so row 4 is cleared. The kTopRow bound matters when from starts above the
    // well.
    for (int x = std::max(from - count, pos.x); x < from && x <= kTopRow; ++x)
        SetValueAt({x, pos.y}, 0);
}

void SurvivalHistory::ShiftUp(CellPos pos, int count)
{
    if (CellAt(pos) == nullptr)
        return;
    // From the top down, so that no number is overwritten before it has moved.
    for (int x = kTopRow; x >= pos.x; --x) {
        const int value = m_LineList[x].m_CellDataArray[pos.y].m_Value;
        SetValueAt({x, pos.y}, 0);
        // A number lifted past the top row has nowhere to go; it is lost and logged.
        if (value != 0 && x + count <= kTopRow)
            SetValueAt({x + count, pos.y}, value);
        else if (value != 0)
            platform::Log::Error("SurvivalHistory RiseLayout pushed a number out of the well");
    }
}

// Rewrites the whole well, so the step must hold a copy of every number, as those of AddCell and
// ShuffleLayout do. Cells without a copy become empty.
void SurvivalHistory::RestoreBoard(const Step& step)
{
    std::array<std::int32_t, kCellTotal> values{};
    for (const CellData& copy : step.m_DataList) {
        if (CellAt(copy.m_Pos) != nullptr)
            values[copy.m_Pos.x * LineData::CellCount + copy.m_Pos.y] = copy.m_Value;
    }
    for (int i = 0; i < kCellTotal; ++i)
        SetValueAt({i / LineData::CellCount, i % LineData::CellCount}, values[i]);
}

bool SurvivalHistory::RowHasNumber(int x)
{
    return x >= 0 && x < LineCount && m_LineList[x].HasAnyValue();
}

bool SurvivalHistory::IsFirstCell(const CellData* cell)
{
    LineData* line = LineOf(cell);
    // An empty row directly above is taken to mean that all higher rows are empty too.
    return line != nullptr && line->CellIsStart(cell) && (cell->m_Pos.x == kTopRow || !RowHasNumber(cell->m_Pos.x + 1));
}

bool SurvivalHistory::IsLastCell(const CellData* cell)
{
    return cell != nullptr && cell->m_Pos.x == 0 && m_LineList[0].CellIsEnd(cell);
}

// The slots hold the cell below, the cell above, the previous and next numbers in reading order,
// and the partners across the ends of the well. Unused slots stay null, and a slot may hold an
// empty cell, so callers test both.
std::array<CellData*, 6> SurvivalHistory::PairCandidates(CellData* cell)
{
    std::array<CellData*, 6> candidates{};
    LineData* line = LineOf(cell);
    if (line == nullptr)
        return candidates;
    const CellPos pos = cell->m_Pos;
    if (pos.x >= 1)
        candidates[0] = CellAt({pos.x - 1, pos.y});
    if (pos.x <= kTopRow - 1)
        candidates[1] = CellAt({pos.x + 1, pos.y});
    candidates[2] = line->GetForwardCell(pos.y);
    // The number before a row's start is the end of the row above. Only that one row is tried, in
    // line with CheckIsConnect.
    if (candidates[2] == nullptr && pos.x <= kTopRow - 1)
        candidates[2] = m_LineList[pos.x + 1].GetEndCell();
    candidates[3] = line->GetBackCell(pos.y);
    if (candidates[3] == nullptr && pos.x >= 1)
        candidates[3] = m_LineList[pos.x - 1].GetStartCell();
    if (IsFirstCell(cell))
        candidates[4] = m_LineList[0].GetEndCell();
    if (IsLastCell(cell)) {
        for (int x = kTopRow; x >= 0 && candidates[5] == nullptr; --x)
            candidates[5] = m_LineList[x].GetStartCell();
    }
    return candidates;
}

void SurvivalHistory::SetValueAt(CellPos pos, int value)
{
    if (CellData* cell = CellAt(pos))
        cell->SetValue(value);
}

} // namespace pairwell
