/*
 * Plays the moves of one game on its rows and takes them back. m_UseCellDataList holds pointers to
 * the open cells in reading order and m_ShowIndexList the indices of the rows on show; both stay
 * sorted because lookups are binary searches. Each move updates rows and lists together and
 * appends a Step with copies of the cells, from which the undo methods restore the board. Pair
 * searches walk columns through the rows and find reading-order neighbours through the open list.
 * Cells must keep their address while rows are appended, since the open list is not rebuilt then.
 */
#include "rules/History.h"

#include "platform/core/Log.h"
#include "rules/PassQuery.h"
#include "rules/RankTree.h"
#include "shell/ListShuffle.h"
#include "shell/Random.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace pairwell {

namespace {

// Lets std::lower_bound compare a listed cell with a bare position; it works only while the list
// is in reading order.
bool ByReadingOrder(const CellData* cell, CellPos pos)
{
    return cell->m_Pos < pos;
}

// Relies on the numeric values of LinkType growing with the reach of the link.
bool AtLeast(LinkType linkType, LinkType level)
{
    return static_cast<int>(linkType) >= static_cast<int>(level);
}

// A row taking part in a shuffle: the columns holding numbers and the copies they receive.
struct ShuffleRow {
    LineData* line = nullptr;
    std::vector<int> slots;
    // Entries are indices into the shuffle's list of copies, and content[i] ends up in column
    // slots[i].
    std::vector<std::size_t> content;
};

// Draws one entry of a list by place and takes it out, the rest keeping their order.
std::size_t TakeRandom(RankTree& remaining)
{
    // The list must not be empty, or there is no place to draw.
    return remaining.TakeNth(static_cast<std::size_t>(Random::Range(0, static_cast<int>(remaining.Size()))));
}

} // namespace

History::History(int rowNum, bool isRandom)
{
    const std::vector<std::int32_t> numbers = isRandom ? RandomNumList(rowNum) : NineteenList();
    const std::span<const std::int32_t> all(numbers);
    for (int i = 0; i < rowNum; ++i) {
        // Both clamps let rows run past the numbers: the nineteen list has 27 values, so with four
        // rows the last starts at 27 and receives an empty span.
        const std::size_t start = std::min(all.size(), static_cast<std::size_t>(i) * LineData::CellCount);
        const std::size_t count = std::min(all.size() - start, static_cast<std::size_t>(LineData::CellCount));
        m_LineList.emplace_back(i, all.subspan(start, count));
        m_ShowIndexList.push_back(i);
    }
    RebuildUseCellList();
}

History::History(std::vector<LineData> lineList)
{
    for (auto& line : lineList) {
        // The index is read before the row is moved away. Rows must arrive in ascending order, as
        // this list is searched by halving.
        m_ShowIndexList.push_back(line.m_LineIndex);
        m_LineList.push_back(std::move(line));
    }
    RebuildUseCellList();
}

History::History(std::string_view text)
{
    ReadText(text, 0);
}

// Writes the digits of 1 to 19 in a row, leaving out 10, whose 0 would stand for an empty cell.
// That is 9 single digits and 9 pairs, 27 values or three full rows.
std::vector<std::int32_t> History::NineteenList()
{
    std::vector<std::int32_t> numbers;
    for (int n = 1; n <= 19; ++n) {
        if (n == 10)
            continue;
        if (n >= 10)
            numbers.push_back(n / 10);
        numbers.push_back(n % 10);
    }
    return numbers;
}

void History::AddCellDataList(const std::vector<CellData*>& useList, const std::vector<CellData*>&)
{
    // Nothing is sorted here, so the added cells must follow all listed ones in reading order.
    m_UseCellDataList.insert(m_UseCellDataList.end(), useList.begin(), useList.end());
}

int History::BasePoints(int lineIndex)
{
    if (lineIndex < 5)
        return 16;
    if (lineIndex < 20)
        return 14;
    // Row 45 gives 14 - 2 * 2 = 10 and row 100 gives 4. From row 120 on the result stays at 2, so
    // deep rows never score zero or less.
    const int points = 14 - 2 * (lineIndex / 20);
    return points < 3 ? 2 : points;
}

int History::FindCellPair(CellData* cellData1, CellData* cellData2)
{
    // LineOf rejects cells of another game or loose copies, whose positions would otherwise be
    // used to index this game's rows.
    if (cellData1 == nullptr || cellData2 == nullptr || cellData1 == cellData2 || LineOf(cellData1) == nullptr ||
        LineOf(cellData2) == nullptr) {
        platform::Log::Error("History FindCellPair without two cells of this game");
        return 0;
    }
    // The cells are cleared one after the other, so when both share a row only the second can
    // report it cleared and the row bonus is paid once.
    const bool line1Cleared = ClearCell(cellData1);
    const bool line2Cleared = ClearCell(cellData2);
    const int points1 = BasePoints(cellData1->m_Pos.x);
    const int points2 = BasePoints(cellData2->m_Pos.x);
    // For rows 2 and 7 the mean is (16 + 14) / 2 = 15. If row 7 is cleared by the move, 5 * 14 is
    // added for 85, and an owned pass makes that 85 * 3 / 2 = 127 in whole numbers.
    int points = (points1 + points2) / 2 + (line1Cleared ? 5 * points1 : 0) + (line2Cleared ? 5 * points2 : 0);
    if (PassQuery::IsPassOwned())
        points = points * 3 / 2;
    m_StepList.emplace_back(StepType::FindPair, std::vector<CellData>{cellData1->Clone(), cellData2->Clone()}, points);
    m_Score += points;
    return points;
}

bool History::AddCell()
{
    // The values are copied first because the open list grows while they are being written. rest
    // is a view into this vector and shrinks from the front.
    std::vector<std::int32_t> values;
    values.reserve(m_UseCellDataList.size());
    for (const CellData* cell : m_UseCellDataList)
        values.push_back(cell->m_Value);
    std::span<const std::int32_t> rest(values);
    std::vector<CellData> copies;
    copies.reserve(values.size());

    // Must be called in reading order: the open list stays sorted by it, and UndoAddCell walks the
    // copies backwards.
    auto takeWritten = [&](CellData* cell) {
        cell->SetIsFind(false); // an emptied cell may still carry an old cleared flag
        m_UseCellDataList.push_back(cell);
        copies.push_back(cell->Clone());
    };
    if (!m_LineList.empty() && !rest.empty()) {
        LineData& last = m_LineList.back();
        // The last row takes what it can before new rows are made. With 23 open numbers and four
        // taken here, 19 remain, which fill two new rows and put one number in a third.
        const auto written = last.SetLineCellValue(rest);
        for (CellData* cell : written)
            takeWritten(cell);
        rest = rest.subspan(written.size());
    }
    while (!rest.empty()) {
        const std::size_t take = std::min(rest.size(), static_cast<std::size_t>(LineData::CellCount));
        const int lineIndex = static_cast<int>(m_LineList.size());
        LineData& line = m_LineList.emplace_back(lineIndex, rest.first(take));
        m_ShowIndexList.push_back(lineIndex);
        for (std::size_t k = 0; k < take; ++k)
            takeWritten(&line.m_CellDataArray[k]);
        rest = rest.subspan(take);
    }
    m_StepList.emplace_back(StepType::AddCell, std::move(copies), 0);
    return true;
}

void History::ShuffleLayout()
{
    // Every row keeps the columns that held numbers, so rows filled from the left (all rows
    // of Classic and Dynamic) are refilled nine at a time from column 0.
    std::vector<ShuffleRow> rows;
    // A snapshot from before the shuffle, with both pools holding indices into it. It is the
    // source for writing back and afterwards becomes the step that UndoShuffle reads.
    std::vector<CellData> copies;
    std::vector<std::size_t> openPool;
    std::vector<std::size_t> clearedPool;
    for (auto& line : m_LineList) {
        // A cleared row neither gives numbers to the shuffle nor receives any.
        if (line.CheckIsFind())
            continue;
        ShuffleRow& row = rows.emplace_back();
        row.line = &line;
        for (int k = 0; k < LineData::CellCount; ++k) {
            const CellData& cell = line.m_CellDataArray[k];
            if (!cell.HasValue())
                continue;
            row.slots.push_back(k);
            (cell.m_IsFind ? clearedPool : openPool).push_back(copies.size());
            copies.push_back(cell.Clone());
        }
    }

    // First pass: one open number per row while they last, so every row can still be played.
    RankTree openLeft(openPool.size());
    std::vector<bool> taken(openPool.size(), false);
    for (auto& row : rows) {
        if (openLeft.Size() == 0 || row.slots.empty())
            continue;
        // The result is a place in the full pool, not a rank among those left, so it can index
        // both taken and openPool.
        const std::size_t place = TakeRandom(openLeft);
        taken[place] = true;
        row.content.push_back(openPool[place]);
    }
    std::vector<std::size_t> rest;
    rest.reserve(copies.size());
    for (std::size_t i = 0; i < openPool.size(); ++i) {
        if (!taken[i])
            rest.push_back(openPool[i]);
    }
    // The open numbers not dealt yet and all the cleared ones now form a single pool, so the
    // remaining places may receive either kind.
    rest.insert(rest.end(), clearedPool.begin(), clearedPool.end());
    Shuffle(rest);

    RankTree restLeft(rest.size());
    for (auto& row : rows) {
        // There are as many copies as slots over all rows, so the pool runs out just as the last
        // slot is filled.
        while (row.content.size() < row.slots.size() && restLeft.Size() > 0) {
            const std::size_t item = rest[TakeRandom(restLeft)];
            // A random place, the end included, keeps the open number dealt in the first pass from
            // always standing leftmost.
            const int place = Random::Range(0, static_cast<int>(row.content.size()) + 1);
            row.content.insert(row.content.begin() + place, item);
        }
    }

    for (auto& row : rows) {
        // Reading from the copies matters, since the board cells are overwritten as this goes.
        // Value, flag and marker travel together, while each cell keeps its own position.
        for (std::size_t i = 0; i < row.content.size(); ++i)
            row.line->m_CellDataArray[row.slots[i]].SwapData(copies[row.content[i]]);
    }
    RebuildUseCellList();
    // A row may be left with cleared numbers only when open ones are fewer than the rows.
    RebuildShowIndexList();
    // The copies are moved out only now, after the last read. They still carry their old
    // positions, which the undo needs.
    m_StepList.emplace_back(StepType::Shuffle, std::move(copies), 0);
}

std::vector<CellData*> History::GetGuideSwapCellList()
{
    const std::size_t count = m_UseCellDataList.size();
    // With three open cells the second and the second to last would be the same one; four is the
    // smallest count that gives two.
    if (count < 4)
        return {};
    return {m_UseCellDataList[1], m_UseCellDataList[count - 2]};
}

void History::UndoFindPair(const Step& step)
{
    for (const CellData& copy : step.m_DataList) {
        CellData* cell = CellAt(copy.m_Pos);
        if (cell == nullptr)
            continue;
        // Asked before the flag is reset, because afterwards the row no longer counts as cleared
        // and its index would not return to the shown rows.
        const bool lineWasCleared = m_LineList[copy.m_Pos.x].CheckIsFind();
        cell->SetIsFind(false);
        if (lineWasCleared)
            InsertLineIndex(copy.m_Pos.x);
        if (cell->HasValue())
            InsertUseCell(cell);
    }
}

// Takes the added cells back from last to first, so a new row empties from right to left and is
// dropped on reaching column 0. A row that was only topped up from column 4, say, stops there and
// remains.
void History::UndoAddCell(const Step& step)
{
    int lastLine = static_cast<int>(m_LineList.size()) - 1;
    for (auto copy = step.m_DataList.rbegin(); copy != step.m_DataList.rend(); ++copy) {
        // Only cells of the present last row can be taken back; a copy from elsewhere is logged
        // and passed over.
        if (copy->m_Pos.x != lastLine || lastLine < 0) {
            platform::Log::Error("Undo AddCell Error.");
            continue;
        }
        LineData& line = m_LineList[lastLine];
        RemoveUseCell(line.CellAt(copy->m_Pos.y));
        line.UndoAdd(copy->m_Pos.y);
        if (copy->m_Pos.y == 0) {
            RemoveLastLine();
            --lastLine;
        }
    }
}

void History::UndoShuffle(const Step& step)
{
    // Each copy goes back to the position it was taken from, so a row the shuffle happened
    // to fill with cleared numbers cannot shift the others.
    std::vector<CellData> restored(step.m_DataList);
    // This must run before the cells are written, as it reads the markers lying on the board now.
    TakeBackMarkers(restored);
    for (const CellData& copy : restored) {
        if (CellData* cell = CellAt(copy.m_Pos))
            cell->SwapData(copy);
    }
    // Cleared flags have moved between cells, so both lists are rebuilt instead of patched.
    RebuildUseCellList();
    RebuildShowIndexList();
}

void History::TakeBackMarkers(std::vector<CellData>& restored)
{
    // The markers lying on the board now go back with a number of the same value and flag,
    // preferring the copy that carried the same marker. The copies' own markers are not
    // trusted: a reward collected after the shuffle must not come back, and copies read from
    // a saved text carry none.
    constexpr int kMarkers = 8;
    auto markerSlot = [](FindType type) { return static_cast<int>(static_cast<unsigned>(type) % kMarkers); };
    // Gives the first of eight neighbouring buckets, one per marker. A cleared 7 that carried
    // marker 4 lands in (7 * 2 + 1) * 8 + 4 = 124. The highest is (9 * 2 + 1) * 8 + 7 = 159, which
    // fits the 160 buckets because values outside 0 to 9 are skipped below.
    auto key = [](const CellData& cell) { return (cell.m_Value * 2 + (cell.m_IsFind ? 1 : 0)) * kMarkers; };
    std::array<std::vector<std::size_t>, 20 * kMarkers> buckets;
    std::array<std::size_t, 20 * kMarkers> cursor{};
    std::vector<CellData> markers;
    for (std::size_t i = 0; i < restored.size(); ++i) {
        CellData& copy = restored[i];
        if (copy.m_Value < 0 || copy.m_Value > 9)
            continue;
        buckets[key(copy) + markerSlot(copy.m_FindType)].push_back(i);
        copy.m_FindType = FindType::None;
        const CellData* now = CellAt(copy.m_Pos);
        if (now != nullptr && now->m_FindType != FindType::None && now->HasValue())
            markers.push_back(*now);
    }
    // The cursor moves past each copy it hands out and every copy sits in one bucket, so no copy
    // receives two markers.
    auto takeFrom = [&](int bucket) -> CellData* {
        if (cursor[bucket] == buckets[bucket].size())
            return nullptr;
        return &restored[buckets[bucket][cursor[bucket]++]];
    };
    // Points into markers, which no longer grows at this stage.
    std::vector<const CellData*> unplaced;
    // All exact matches are settled before any substitute is chosen; otherwise a marker without
    // its own copy could take one that another marker matches.
    for (const CellData& marker : markers) {
        if (CellData* copy = takeFrom(key(marker) + markerSlot(marker.m_FindType)))
            copy->m_FindType = marker.m_FindType;
        else
            unplaced.push_back(&marker);
    }
    // The rest take any unused copy of the same value and flag, trying first those that carried no
    // marker.
    for (const CellData* marker : unplaced) {
        CellData* copy = nullptr;
        for (int m = 0; m < kMarkers && copy == nullptr; ++m)
            copy = takeFrom(key(*marker) + m);
        if (copy != nullptr)
            copy->m_FindType = marker->m_FindType;
        else
            platform::Log::Warning("History UndoShuffle found no number for a marker");
    }
}

std::vector<CellData*> History::GetRandomUseCellList()
{
    return RandomOrder(m_UseCellDataList);
}

// Looks for a partner in the column first and then among the neighbours in reading order. A
// separate search along the row is not needed, since the nearest open cell to the left or right is
// such a neighbour.
bool History::CheckCellDataPair(CellData* cellData, CellData*& cellPair)
{
    cellPair = nullptr;
    if (cellData == nullptr)
        return false;
    const CellPos pos = cellData->m_Pos;
    CellData* up = FirstOpenCell({pos.x - 1, pos.y}, {-1, 0});
    CellData* down = FirstOpenCell({pos.x + 1, pos.y}, {1, 0});
    const bool upPasses = cellData->CheckCanMerge(up);
    const bool downPasses = cellData->CheckCanMerge(down);
    // Both directions grow together, upward first at each distance.
    if (upPasses && (!downPasses || pos.x - up->m_Pos.x <= down->m_Pos.x - pos.x)) {
        cellPair = up;
        return true;
    }
    if (downPasses) {
        cellPair = down;
        return true;
    }
    const int index = GetCellDataIndex(cellData);
    if (index < 0)
        return false;
    // The next cell is tried before the previous one. GetCellData wraps, so the first and last
    // open cells are neighbours; a lone open cell gets itself back, which CheckCanMerge refuses.
    for (CellData* candidate : {GetCellData(index + 1), GetCellData(index - 1)}) {
        if (cellData->CheckCanMerge(candidate)) {
            cellPair = candidate;
            return true;
        }
    }
    return false;
}

int History::CheckCellDataPairNum(CellData* cellData)
{
    if (cellData == nullptr)
        return 0;
    const CellPos pos = cellData->m_Pos;
    std::array<CellData*, 4> candidates = {FirstOpenCell({pos.x - 1, pos.y}, {-1, 0}),
                                           FirstOpenCell({pos.x + 1, pos.y}, {1, 0}), nullptr, nullptr};
    const int index = GetCellDataIndex(cellData);
    if (index >= 0) {
        candidates[2] = GetCellData(index + 1);
        candidates[3] = GetCellData(index - 1);
    }
    int count = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // One cell can be reached in several ways: with two open cells left, the next and the
        // previous are the same. It must count once.
        const bool seen = std::find(candidates.begin(), candidates.begin() + i, candidates[i]) != candidates.begin() + i;
        if (!seen && cellData->CheckCanMerge(candidates[i]))
            ++count;
    }
    return count;
}

bool History::TryFindCellPair(LinkType linkType, MergeType mergeType, CellData*& cellData1, CellData*& cellData2)
{
    const auto findPartner = [&](CellData* cell, CellData*& partner) {
        partner = ReducedPartner(cell, linkType, mergeType);
        return partner != nullptr;
    };
    return FirstPair(m_UseCellDataList, findPartner, cellData1, cellData2);
}

// Tries candidates from the nearest kind of link to the widest, each level adding to those before
// it. The order decides which partner is returned when several fit.
CellData* History::ReducedPartner(CellData* cell, LinkType linkType, MergeType mergeType)
{
    if (!AtLeast(linkType, LinkType::NearHorizontal))
        return nullptr;
    const CellPos pos = cell->m_Pos;
    CellData* partner = nullptr;
    // The first fit is kept and later candidates are ignored. Null candidates are refused by
    // CheckCanMerge.
    auto tryCandidate = [&](CellData* candidate) {
        if (partner == nullptr && cell->CheckCanMerge(candidate, mergeType))
            partner = candidate;
    };
    CellData* left = FindUseCellData({pos.x, pos.y - 1});
    CellData* right = FindUseCellData({pos.x, pos.y + 1});
    tryCandidate(left);
    tryCandidate(right);
    CellData* up = FindUseCellData({pos.x - 1, pos.y});
    CellData* down = FindUseCellData({pos.x + 1, pos.y});
    if (AtLeast(linkType, LinkType::NearFreedom)) {
        tryCandidate(up);
        tryCandidate(down);
    }
    if (AtLeast(linkType, LinkType::LinkHorizontal)) {
        // An open neighbour blocks the way even if its value does not fit, so the search goes
        // further only when there is none. It starts two columns away because the adjacent cell
        // has just been ruled out.
        if (left == nullptr)
            tryCandidate(FirstOpenCell({pos.x, pos.y - 2}, {0, -1}));
        if (right == nullptr)
            tryCandidate(FirstOpenCell({pos.x, pos.y + 2}, {0, 1}));
    }
    if (AtLeast(linkType, LinkType::LinkFreedom)) {
        if (up == nullptr)
            tryCandidate(FirstOpenCell({pos.x - 2, pos.y}, {-1, 0}));
        if (down == nullptr)
            tryCandidate(FirstOpenCell({pos.x + 2, pos.y}, {1, 0}));
    }
    const int index = GetCellDataIndex(cell);
    const int last = static_cast<int>(m_UseCellDataList.size()) - 1;
    if (AtLeast(linkType, LinkType::BridgeStepLine) && index >= 0) {
        if (index > 0)
            tryCandidate(m_UseCellDataList[index - 1]);
        if (index < last)
            tryCandidate(m_UseCellDataList[index + 1]);
    }
    if (AtLeast(linkType, LinkType::Freedom) && index >= 0) {
        // At this level the two ends of the open list also join.
        if (index == last)
            tryCandidate(m_UseCellDataList.front());
        if (index == 0)
            tryCandidate(m_UseCellDataList.back());
    }
    return partner;
}

bool History::CheckIsNear(const CellData* cellData1, const CellData* cellData2)
{
    if (cellData1 == nullptr || cellData2 == nullptr || cellData1 == cellData2)
        return false;
    return CheckIsLineLink(cellData1, cellData2) || CheckIsConnect(cellData1, cellData2);
}

// Tests the links from narrow to wide and returns as soon as the given type's own test has failed.
// The levels mirror those in ReducedPartner, so a change to one belongs in both.
bool History::CheckIsNear(const CellData* cellData1, const CellData* cellData2, LinkType linkType)
{
    if (linkType == LinkType::None || cellData1 == nullptr || cellData2 == nullptr || cellData1 == cellData2)
        return false;
    const CellPos d = cellData1->m_Pos - cellData2->m_Pos;
    if (d.x == 0 && std::abs(d.y) == 1)
        return true;
    if (linkType == LinkType::NearHorizontal)
        return false;
    if (d.y == 0 && std::abs(d.x) == 1)
        return true;
    if (linkType == LinkType::NearFreedom)
        return false;
    if (d.x == 0 && std::abs(d.y) > 1 && CheckIsLineLink(cellData2, cellData1))
        return true;
    if (linkType == LinkType::LinkHorizontal)
        return false;
    if (d.y == 0 && std::abs(d.x) > 1 && CheckIsLineLink(cellData2, cellData1))
        return true;
    if (linkType == LinkType::LinkFreedom)
        return false;
    const int index1 = GetCellDataIndex(cellData1);
    const int index2 = GetCellDataIndex(cellData2);
    if (index1 < 0 || index2 < 0)
        return false;
    if (std::abs(index1 - index2) == 1)
        return true;
    if (linkType == LinkType::BridgeStepLine)
        return false;
    const int last = static_cast<int>(m_UseCellDataList.size()) - 1;
    return (index1 == 0 && index2 == last) || (index2 == 0 && index1 == last);
}

bool History::CheckIsLineLink(const CellData* firstCell, const CellData* cellData)
{
    if (firstCell == nullptr || cellData == nullptr)
        return false;
    const CellPos d = cellData->m_Pos - firstCell->m_Pos;
    // Rejects slanted pairs and equal positions; the latter would also make n zero in the division
    // below.
    if ((d.x != 0 && d.y != 0) || (d.x == 0 && d.y == 0))
        return false;
    const int n = std::abs(d.x) + std::abs(d.y);
    const CellPos unit{d.x / n, d.y / n};
    // Only the cells between the two are checked. From (2,3) to (5,3) the unit is (1,0) and the
    // loop visits (3,3) and (4,3).
    for (int i = 1; i < n; ++i) {
        if (FindUseCellData(firstCell->m_Pos + unit * i) != nullptr)
            return false;
    }
    return true;
}

bool History::CheckIsConnect(const CellData* firstCell, const CellData* cellData)
{
    const int index1 = GetCellDataIndex(firstCell);
    const int index2 = GetCellDataIndex(cellData);
    if (index1 < 0 || index2 < 0)
        return false;
    const int last = static_cast<int>(m_UseCellDataList.size()) - 1;
    // Neighbours in reading order connect across row ends, and the last open cell connects back to
    // the first.
    return std::abs(index1 - index2) == 1 || (std::min(index1, index2) == 0 && std::max(index1, index2) == last);
}

void History::InsertLineIndex(int lineIndex)
{
    // Keeps the list ascending and free of duplicates, so inserting an index twice changes
    // nothing.
    const auto place = std::lower_bound(m_ShowIndexList.begin(), m_ShowIndexList.end(), lineIndex);
    if (place == m_ShowIndexList.end() || *place != lineIndex)
        m_ShowIndexList.insert(place, lineIndex);
}

CellData* History::FindUseCellData(CellPos pos)
{
    // Rows past the last one hold no cell: the column searches walk up to the edge.
    CellData* cell = CellAt(pos);
    return cell != nullptr && cell->IsOpen() ? cell : nullptr;
}

int History::GetCellDataIndex(const CellData* cellData) const
{
    if (cellData == nullptr)
        return -1;
    const auto place = std::lower_bound(m_UseCellDataList.begin(), m_UseCellDataList.end(), cellData->m_Pos, ByReadingOrder);
    // The position only finds the place; the pointer decides. A clone with the same position
    // therefore gives -1, as does a cell that is not open in the list.
    if (place == m_UseCellDataList.end() || *place != cellData)
        return -1;
    return static_cast<int>(place - m_UseCellDataList.begin());
}

CellData* History::GetCellData(int index) const
{
    const int count = static_cast<int>(m_UseCellDataList.size());
    if (count == 0)
        return nullptr;
    // The second remainder handles negative indices: with five cells, -1 % 5 is -1, plus 5 is 4,
    // the last cell. Index 5 wraps to 0.
    return m_UseCellDataList[((index % count) + count) % count];
}

bool History::ClearCell(CellData* cell)
{
    // The flag must be set before the row is asked whether it is cleared. True is returned only
    // when that is now the case, and FindCellPair pays the row bonus on it.
    cell->SetIsFind(true);
    RemoveUseCell(cell);
    if (!m_LineList[cell->m_Pos.x].CheckIsFind())
        return false;
    RemoveShowIndex(cell->m_Pos.x);
    return true;
}

void History::RemoveShowIndex(int lineIndex)
{
    const auto place = std::lower_bound(m_ShowIndexList.begin(), m_ShowIndexList.end(), lineIndex);
    if (place != m_ShowIndexList.end() && *place == lineIndex)
        m_ShowIndexList.erase(place);
}

void History::InsertUseCell(CellData* cell)
{
    const auto place = std::lower_bound(m_UseCellDataList.begin(), m_UseCellDataList.end(), cell->m_Pos, ByReadingOrder);
    if (place == m_UseCellDataList.end() || *place != cell)
        m_UseCellDataList.insert(place, cell);
}

void History::RemoveUseCell(const CellData* cell)
{
    if (cell == nullptr)
        return;
    const auto place = std::lower_bound(m_UseCellDataList.begin(), m_UseCellDataList.end(), cell->m_Pos, ByReadingOrder);
    if (place != m_UseCellDataList.end() && *place == cell)
        m_UseCellDataList.erase(place);
}

void History::RebuildUseCellList()
{
    m_UseCellDataList.clear();
    // Walking rows and cells in order gives a sorted list without a sort.
    for (auto& line : m_LineList) {
        for (auto& cell : line.m_CellDataArray) {
            if (cell.IsOpen())
                m_UseCellDataList.push_back(&cell);
        }
    }
}

void History::RemoveLastLine()
{
    // The last row's open cells close the reading order, so they sit at the list's end.
    LineData& line = m_LineList.back();
    // The pointers must go before the row is destroyed, or the open list would refer to cells that
    // no longer exist.
    while (!m_UseCellDataList.empty() && line.Owns(m_UseCellDataList.back()))
        m_UseCellDataList.pop_back();
    RemoveShowIndex(line.m_LineIndex);
    m_LineList.pop_back();
}

CellData* History::FirstOpenCell(CellPos from, CellPos step)
{
    // The walk ends where CellAt finds no cell, so a start outside the board gives null. The step
    // must not be zero, or a closed cell would be visited forever.
    for (CellPos pos = from; CellAt(pos) != nullptr; pos = pos + step) {
        if (CellData* cell = FindUseCellData(pos))
            return cell;
    }
    return nullptr;
}

} // namespace pairwell
