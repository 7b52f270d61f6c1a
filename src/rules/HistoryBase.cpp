/*
 * Keeps the mode-independent side of one game: its rows, its undo steps and its counters, plus the
 * text they are saved as and read back from. Loading parses the whole text into a separate record
 * and moves it into the members only once every part has passed, then derives the list of shown
 * rows and hands each row's cells to the virtual hook. Undo takes the newest step off the list and
 * passes it to the handler for its type, so steps are reversed strictly last first. Pair searches
 * ask the mode for cells and partners through virtual calls.
 */
#include "rules/HistoryBase.h"

#include "platform/core/Log.h"
#include "rules/RankTree.h"
#include "rules/SavedTextFormat.h"
#include "rules/TextSplitter.h"
#include "shell/ListShuffle.h"
#include "shell/Random.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace pairwell {

namespace {

// GetCanHintNum stops counting here; the display shows "5+" from 6 pairs up anyway.
constexpr int kHintNumCap = 13;

struct ParsedRecord {
    std::int32_t score = 0;
    std::int32_t useTime = 0;
    std::deque<LineData> lines;
    std::vector<Step> steps;
    std::int32_t hintCount = 0;
    std::int32_t propCount = 0;
};

// Compares the column alone: the cell stored at index k must say y == k, because cells are later
// looked up by position.
bool CellsMatchTheirPlaces(const LineData& line)
{
    for (int k = 0; k < LineData::CellCount; ++k) {
        if (line.m_CellDataArray[k].m_Pos.y != k)
            return false;
    }
    return true;
}

bool ReadLines(std::string_view text, std::deque<LineData>& lines)
{
    TextSplitter splitter(text, ';', true);
    std::string_view lineText;
    while (splitter.Next(lineText)) {
        auto line = LineData::Read(lineText);
        // The row's stored index must equal the number of rows read so far, so a gap, a repeat or
        // a changed order fails the read. Afterwards the row at place i has m_LineIndex i.
        if (!line || line->m_LineIndex != static_cast<std::int32_t>(lines.size()) || !CellsMatchTheirPlaces(*line))
            return false;
        lines.push_back(std::move(*line));
    }
    return true;
}

bool StepFitsRecord(const Step& step, std::size_t lineCount)
{
    // Undoing a pair or a swap needs both cells, so any count other than two is refused; the other
    // step types may hold any number.
    const bool isPairOrSwap = step.m_StepType == StepType::FindPair || step.m_StepType == StepType::Change;
    if (isPairOrSwap && step.m_DataList.size() != 2)
        return false;
    return std::all_of(step.m_DataList.begin(), step.m_DataList.end(), [&](const CellData& cell) {
        // The cast turns a negative row into a huge number, so this one comparison rejects both
        // ends of the range.
        return static_cast<std::size_t>(cell.m_Pos.x) < lineCount;
    });
}

bool ReadSteps(std::string_view text, std::size_t lineCount, std::vector<Step>& steps)
{
    TextSplitter splitter(text, ';', true);
    std::string_view stepText;
    while (splitter.Next(stepText)) {
        auto step = Step::Read(stepText);
        if (!step || !StepFitsRecord(*step, lineCount))
            return false;
        steps.push_back(std::move(*step));
    }
    return true;
}

// Expects score|time|rows|steps|hints|props, the order ToString writes. The first three fields are
// required; a text that ends earlier than the sixth gets no steps and zero counts for what is
// absent. With "10|5|" plus rows, count is 3 and the last three take those defaults.
std::optional<ParsedRecord> ParseRecord(std::string_view text, std::size_t requiredRows)
{
    std::array<std::string_view, 6> fields;
    const std::size_t count = TextSplitter::SplitFixed(text, '|', false, fields);
    if (count < 3 || count > fields.size())
        return std::nullopt;
    ParsedRecord record;
    const auto score = SavedTextFormat::ParseDecimal(fields[0]);
    const auto useTime = SavedTextFormat::ParseDecimal(fields[1]);
    if (!score || !useTime || !ReadLines(fields[2], record.lines))
        return std::nullopt;
    if (requiredRows != 0 && record.lines.size() != requiredRows)
        return std::nullopt;
    // Rows are read first because the steps are checked against their number.
    if (count > 3 && !ReadSteps(fields[3], record.lines.size(), record.steps))
        return std::nullopt;
    const auto hintCount = count > 4 ? SavedTextFormat::ParseDecimal(fields[4]) : std::optional<std::int32_t>(0);
    const auto propCount = count > 5 ? SavedTextFormat::ParseDecimal(fields[5]) : std::optional<std::int32_t>(0);
    if (!hintCount || !propCount)
        return std::nullopt;
    record.score = *score;
    record.useTime = *useTime;
    record.hintCount = *hintCount;
    record.propCount = *propCount;
    return record;
}

} // namespace

std::string HistoryBase::ToString() const
{
    std::size_t stepCells = 0;
    for (const auto& step : m_StepList)
        stepCells += step.m_DataList.size();
    std::string text;
    // An estimate to save reallocations, not a limit: 9 rows without steps reserve 64 + 1080 =
    // 1144 characters, and the string still grows if it needs more.
    text.reserve(64 + m_LineList.size() * 120 + m_StepList.size() * 16 + stepCells * 10);

    TextWriter writer(text);
    writer.PutDecimal(m_Score);
    writer.Put('|');
    writer.PutDecimal(m_UseTime);
    writer.Put('|');
    for (std::size_t i = 0; i < m_LineList.size(); ++i) {
        if (i > 0)
            writer.Put(';');
        m_LineList[i].AppendText(writer);
    }
    writer.Put('|');
    for (std::size_t i = 0; i < m_StepList.size(); ++i) {
        if (i > 0)
            writer.Put(';');
        m_StepList[i].AppendText(writer);
    }
    writer.Put('|');
    writer.PutDecimal(m_HintCount);
    writer.Put('|');
    writer.PutDecimal(m_PropCount);
    writer.Flush();
    return text;
}

void HistoryBase::AddCellDataList(const std::vector<CellData*>&, const std::vector<CellData*>&)
{
}

std::vector<CellData*> HistoryBase::GetGuideSwapCellList()
{
    return {};
}

bool HistoryBase::TryFindCellPair(LinkType, MergeType, CellData*& cellData1, CellData*& cellData2)
{
    cellData1 = nullptr;
    cellData2 = nullptr;
    return false;
}

bool HistoryBase::CheckIsNear(const CellData*, const CellData*, LinkType)
{
    return false;
}

Step HistoryBase::Undo()
{
    if (m_StepList.empty()) {
        platform::Log::Error("HistoryBase Undo without a step");
        return Step(StepType::FindPair, {}, 0);
    }
    // The step leaves the list before its handler runs, so the handler sees the list as it stood
    // before that move.
    Step step = std::move(m_StepList.back());
    m_StepList.pop_back();
    switch (step.m_StepType) {
    case StepType::FindPair:
        UndoFindPair(step);
        break;
    case StepType::AddCell:
        UndoAddCell(step);
        break;
    case StepType::Change:
        UndoSwap(step);
        break;
    case StepType::Shuffle:
        UndoShuffle(step);
        break;
    }
    return step;
}

void HistoryBase::SwapValue(CellData* cellData1, CellData* cellData2)
{
    if (cellData1 == nullptr || cellData2 == nullptr)
        return;
    // The clones are taken before the swap, so the step holds the old values along with the
    // positions UndoSwap needs.
    m_StepList.emplace_back(StepType::Change, std::vector<CellData>{cellData1->Clone(), cellData2->Clone()}, 0);
    std::swap(cellData1->m_Value, cellData2->m_Value);
}

// Swaps the two current values back instead of copying the saved ones. This restores the earlier
// state because later steps have been undone by then.
void HistoryBase::UndoSwap(const Step& step)
{
    if (step.m_DataList.size() < 2)
        return;
    CellData* cell1 = CellAt(step.m_DataList[0].m_Pos);
    CellData* cell2 = CellAt(step.m_DataList[1].m_Pos);
    if (cell1 != nullptr && cell2 != nullptr)
        std::swap(cell1->m_Value, cell2->m_Value);
}

bool HistoryBase::TryFindCellPair(CellData*& cellData1, CellData*& cellData2)
{
    const auto findPartner = [this](CellData* cell, CellData*& partner) { return CheckCellDataPair(cell, partner); };
    return FirstPair(GetRandomUseCellList(), findPartner, cellData1, cellData2);
}

bool HistoryBase::FirstPair(const std::vector<CellData*>& cells,
                            const std::function<bool(CellData*, CellData*&)>& findPartner, CellData*& cellData1,
                            CellData*& cellData2)
{
    for (CellData* cell : cells) {
        CellData* partner = nullptr;
        if (findPartner(cell, partner)) {
            cellData1 = cell;
            cellData2 = partner;
            return true;
        }
    }
    cellData1 = nullptr;
    cellData2 = nullptr;
    return false;
}

// A pair is met from both of its cells, hence the halving. Once the sum reaches 13 the walk stops,
// so the answer is then at least 13 / 2 = 6 but may fall short of the true number.
int HistoryBase::GetCanHintNum()
{
    int sum = 0;
    for (CellData* cell : GetRandomUseCellList()) {
        sum += CheckCellDataPairNum(cell);
        if (sum >= kHintNumCap)
            break;
    }
    return sum / 2;
}

// With 6 rows and shown rows {0, 2, 5}, row 2 gives 1 and the hidden row 3 gives -1. Indexes past
// the last row continue after the shown ones: 6 gives 6 + (3 - 6) = 3.
int HistoryBase::GetLineShowIndex(int index) const
{
    const int lineCount = static_cast<int>(m_LineList.size());
    if (index < 0)
        return -1;
    if (index >= lineCount)
        return index + (GetUseLineCount() - lineCount);
    // The binary search relies on m_ShowIndexList being in ascending order.
    const auto found = std::lower_bound(m_ShowIndexList.begin(), m_ShowIndexList.end(), index);
    if (found == m_ShowIndexList.end() || *found != index)
        return -1;
    return static_cast<int>(found - m_ShowIndexList.begin());
}

// The reverse of GetLineShowIndex: with the same 6 rows and {0, 2, 5}, place 1 gives row 2 and
// place 3 gives 3 + (6 - 3) = 6.
int HistoryBase::GetShowLineDataIndex(int showIndex) const
{
    if (showIndex < 0)
        return -1;
    if (showIndex < GetUseLineCount())
        return m_ShowIndexList[showIndex];
    return showIndex + (static_cast<int>(m_LineList.size()) - GetUseLineCount());
}

std::vector<std::int32_t> HistoryBase::RandomNumList(int row)
{
    std::vector<std::int32_t> numbers;
    if (row <= 0)
        return numbers;
    // Leaves an even number of rows to be filled with 1 to 9, so those rows hold each digit an
    // even number of times. For 4 rows, two are drawn freely and two add a pair of every digit;
    // for 1 or 2 rows, all numbers are drawn freely.
    const int freeRows = row % 2 == 1 ? 1 : 2;
    numbers.reserve(static_cast<std::size_t>(row) * LineData::CellCount);
    for (int i = 0; i < freeRows * LineData::CellCount; ++i)
        numbers.push_back(Random::Range(1, 10));
    for (int r = freeRows; r < row; ++r) {
        for (int digit = 1; digit <= 9; ++digit)
            numbers.push_back(digit);
    }
    Shuffle(numbers);
    return numbers;
}

std::string HistoryBase::ToSelfString(std::int32_t useTime)
{
    // Stored before writing, so the text carries the new time.
    m_UseTime = useTime;
    return ToString();
}

CellData* HistoryBase::CellAt(CellPos pos)
{
    if (pos.x < 0 || static_cast<std::size_t>(pos.x) >= m_LineList.size())
        return nullptr;
    return m_LineList[pos.x].CellAt(pos.y);
}

// A fitting position is not enough, since a clone held in a step has one too; the row itself must
// own this very cell.
LineData* HistoryBase::LineOf(const CellData* cell)
{
    if (cell == nullptr)
        return nullptr;
    const int x = cell->m_Pos.x;
    if (x < 0 || static_cast<std::size_t>(x) >= m_LineList.size() || !m_LineList[x].Owns(cell))
        return nullptr;
    return &m_LineList[x];
}

bool HistoryBase::ReadText(std::string_view text, std::size_t requiredRows)
{
    auto record = ParseRecord(text, requiredRows);
    if (!record) {
        platform::Log::Warning("HistoryBase saved game text unreadable ({} characters)", text.size());
        m_IsReadable = false;
        return false;
    }
    m_Score = record->score;
    m_UseTime = record->useTime;
    m_LineList = std::move(record->lines);
    m_StepList = std::move(record->steps);
    m_HintCount = record->hintCount;
    m_PropCount = record->propCount;
    // The saved text has no list of shown rows, so it is derived here, before the hook runs on a
    // fully filled record.
    RebuildShowIndexList();
    std::vector<CellData*> useList;
    std::vector<CellData*> findList;
    for (auto& line : m_LineList) {
        line.GetUseCellList(useList, findList);
        AddCellDataList(useList, findList);
    }
    return true;
}

// Follows row order, which keeps the list ascending as long as the rows' indexes are.
void HistoryBase::RebuildShowIndexList()
{
    m_ShowIndexList.clear();
    for (const auto& line : m_LineList) {
        if (!line.CheckIsFind())
            m_ShowIndexList.push_back(line.m_LineIndex);
    }
}

std::vector<CellData*> HistoryBase::RandomOrder(const std::vector<CellData*>& cells)
{
    // Inserting cell i at a drawn place r_i among i + 1 is replayed backwards: the last cell
    // inserted ends at its drawn place, each earlier one at the r_i-th place still free.
    const std::size_t count = cells.size();
    std::vector<std::size_t> places(count);
    for (std::size_t i = 0; i < count; ++i)
        places[i] = static_cast<std::size_t>(Random::Range(0, static_cast<int>(i) + 1));
    std::vector<CellData*> order(count, nullptr);
    RankTree freePlaces(count);
    // Going backwards, i + 1 places are free at cell i, so its draw from 0 to i always fits. For
    // A, B, C with draws 0, 0, 1: C takes place 1, B the first free place 0, A the remaining 2,
    // giving B C A, the same as inserting them in turn.
    for (std::size_t i = count; i-- > 0;)
        order[freePlaces.TakeNth(places[i])] = cells[i];
    return order;
}

} // namespace pairwell
