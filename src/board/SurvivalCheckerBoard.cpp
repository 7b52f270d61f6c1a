#include "board/SurvivalCheckerBoard.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "rules/HistoryBase.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"

#include <algorithm>
#include <set>
#include <utility>

namespace pairwell {

using platform::RectTransform;

SurvivalCheckerBoard::~SurvivalCheckerBoard() = default;

void SurvivalCheckerBoard::Init(GameMode gameMode, AddScoreAction addScoreAction,
                                SaveHistoryAction saveHistoryAction)
{
    BoardBase::Init(gameMode, std::move(addScoreAction), std::move(saveHistoryAction));
    if (m_ShowRect != nullptr && m_ShowRect->rect().h > MaxShowHeight)
        m_ShowRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, MaxShowHeight);
    for (LineItem* line : m_AllLineList)
        RecycleLineItem(line);
    m_AllLineList.clear();
    InitPool(LineCount);
    if (m_LineParent != nullptr)
        m_LineParent->SetSizeDelta({Theme::Board::Width, ContentHeight});
    for (int row = 0; row < LineCount; ++row) {
        LineItem* line = UseLineItem();
        if (line != nullptr)
            line->Show(row);
        m_AllLineList.push_back(line);
    }
}

void SurvivalCheckerBoard::LoadLevel(HistoryBase* history)
{
    // Column moves still waiting belong to the game that is being replaced.
    StopAllTasks();
    BoardBase::LoadLevel(history);
    if (history == nullptr)
        return;
    if (history->m_LineList.size() != LineCount)
        platform::Log::Error("SurvivalCheckerBoard LoadLevel: a record of {} rows, not {}",
                             history->m_LineList.size(), LineCount);
    for (int row = 0; row < LineCount; ++row) {
        LineItem* line = GetLineItem(row);
        if (line == nullptr)
            continue;
        if (LineData* data = RecordRow(row))
            line->Show(data, row, m_FirstCell, &m_HintSelectCellList, &m_GuideHintList, false);
        else
            line->Show(row);
    }
    AskLevelStartInterstitial();
}

bool SurvivalCheckerBoard::CheckCanUseAdd()
{
    m_IsFindOnePair = m_History != nullptr && !m_History->m_StepList.empty();
    return m_IsFindOnePair;
}

LineData* SurvivalCheckerBoard::RecordRow(int row) const
{
    if (m_History == nullptr || row < 0 || row >= static_cast<int>(m_History->m_LineList.size()))
        return nullptr;
    return &m_History->m_LineList[static_cast<std::size_t>(row)];
}

int SurvivalCheckerBoard::FirstRowWithRoom() const
{
    for (int row = 0; row < LineCount; ++row) {
        const LineData* data = RecordRow(row);
        if (data != nullptr && std::any_of(data->m_CellDataArray.begin(), data->m_CellDataArray.end(),
                                           [](const CellData& cell) { return !cell.HasValue(); }))
            return row;
    }
    return TopRow;
}

// ---- Add ---------------------------------------------------------------------------------------

bool SurvivalCheckerBoard::AddCell()
{
    LocationScrollRect(FirstRowWithRoom());
    const bool isAdd = BoardBase::AddCell();
    for (LineItem* line : m_AllLineList)
        if (line != nullptr)
            line->ShowAddAni();
    return isAdd;
}

void SurvivalCheckerBoard::UndoAdd()
{
    for (LineItem* line : m_AllLineList)
        if (line != nullptr)
            line->UndoAdd();
    CheckHintPair();
}

// ---- Pairs -------------------------------------------------------------------------------------

void SurvivalCheckerBoard::CellPair(CellData* cellData)
{
    CellData* first = m_FirstCell;
    if (m_History == nullptr || first == nullptr || cellData == nullptr)
        return;
    const CellPos a = first->m_Pos;
    const CellPos b = cellData->m_Pos;
    const int score = m_History->FindCellPair(first, cellData);
    BoardBase::CellPair(cellData);
    const std::vector<ColumnMove> drops = PairDrops(a, b);
    // Before the pair look: taking a guide look off resets the label the pair shrinks.
    CheckShownPairs(drops);
    if (LineItem* line = GetLineItem(a.x))
        line->FindPair(a.y);
    platform::Vector3 position;
    if (LineItem* line = GetLineItem(b.x))
        position = line->FindPair(b.y);
    ExtensionMethod::DelayInvoke(
        this,
        [this, drops] {
            for (const ColumnMove& move : drops)
                MoveColumn(move, true);
        },
        DropDelay);
    if (m_AddScoreAction)
        m_AddScoreAction(score, position);
}

std::vector<SurvivalCheckerBoard::ColumnMove> SurvivalCheckerBoard::PairDrops(CellPos a, CellPos b)
{
    if (a.y != b.y)
        return {{a.y, a.x, TopRow, 1}, {b.y, b.x, TopRow, 1}};
    const int lower = std::min(a.x, b.x);
    const int upper = std::max(a.x, b.x);
    // Between the two the numbers fall one row; above the upper one, two.
    std::vector<ColumnMove> drops;
    if (upper - 2 >= lower)
        drops.push_back({a.y, lower, upper - 2, 1});
    drops.push_back({a.y, std::max(lower, upper - 1), TopRow, 2});
    return drops;
}

std::vector<SurvivalCheckerBoard::ColumnMove> SurvivalCheckerBoard::PairRises(CellPos a, CellPos b)
{
    if (a.y != b.y)
        return {{a.y, a.x + 1, TopRow, 1}, {b.y, b.x + 1, TopRow, 1}};
    const int lower = std::min(a.x, b.x);
    const int upper = std::max(a.x, b.x);
    std::vector<ColumnMove> rises;
    if (upper - 1 >= lower + 1)
        rises.push_back({a.y, lower + 1, upper - 1, 1});
    rises.push_back({a.y, upper + 1, TopRow, 2});
    return rises;
}

void SurvivalCheckerBoard::UndoFindPair(CellData* cell1, CellData* cell2)
{
    if (cell1 == nullptr || cell2 == nullptr)
        return;
    const CellPos a = cell1->m_Pos;
    const CellPos b = cell2->m_Pos;
    for (CellPos pos : {a, b})
        if (LineItem* line = GetLineItem(pos.x))
            line->UndoPair(pos.y);
    const std::vector<ColumnMove> rises = PairRises(a, b);
    for (const ColumnMove& move : rises)
        MoveColumn(move, false);
    ExtensionMethod::DelayInvoke(
        this,
        [this, a, b] {
            for (CellPos pos : {a, b})
                if (LineItem* line = GetLineItem(pos.x))
                    line->UndoPair2(pos.y);
        },
        UndoGrowDelay);
    // The guide hint comes off after every undo anyway.
    CheckHintPair();
}

void SurvivalCheckerBoard::RiseLayout(CellPos startPos, int length)
{
    MoveColumn({startPos.y, startPos.x + length, TopRow, length}, false);
}

void SurvivalCheckerBoard::MoveColumn(const ColumnMove& move, bool isDrop)
{
    for (int row = std::max(move.fromRow, 0); row <= std::min(move.toRow, TopRow); ++row)
        if (LineItem* line = GetLineItem(row))
            line->PlayDropAni(move.column, move.length, isDrop);
}

// ---- Shown pairs -------------------------------------------------------------------------------

bool SurvivalCheckerBoard::Touches(const std::vector<ColumnMove>& moves, const CellData* cell)
{
    return cell != nullptr && std::any_of(moves.begin(), moves.end(), [cell](const ColumnMove& move) {
               return move.column == cell->m_Pos.y && cell->m_Pos.x >= move.fromRow && cell->m_Pos.x <= move.toRow;
           });
}

void SurvivalCheckerBoard::CheckShownPairs(const std::vector<ColumnMove>& moves)
{
    // The guide animation lives on the labels the column moves reset, and its numbers move away.
    if (m_GuideHintList.size() == 2 &&
        (Touches(moves, m_GuideHintList[0]) || Touches(moves, m_GuideHintList[1])))
        StopGuideHint();
    CheckHintPair();
}

void SurvivalCheckerBoard::CheckHintPair()
{
    // A Hint whose cells took other numbers would hold the game in hint mode for good.
    if (m_HintSelectCellList.size() != 2)
        return;
    CellData* cell1 = m_HintSelectCellList[0];
    CellData* cell2 = m_HintSelectCellList[1];
    if (cell1->IsOpen() && cell2->IsOpen() && CheckIsPair(cell1, cell2))
        return;
    DropHintPair();
    EventManager::Instance().TriggerEvent(EventNames::GameFindHintCellItem);
}

void SurvivalCheckerBoard::ShuffleShowAll()
{
    BoardBase::ShuffleShowAll();
    CheckHintPair();
}

// ---- Swap --------------------------------------------------------------------------------------

void SurvivalCheckerBoard::SwapCellValue(CellData* cellData)
{
    CellData* first = m_FirstCell;
    BoardBase::SwapCellValue(cellData);
    if (m_History == nullptr || first == nullptr || cellData == nullptr)
        return;
    PlaySwap(first, cellData);
    PlaySwap(cellData, first);
    CheckHintPair();
}

void SurvivalCheckerBoard::UndoSwap(CellData* cell1, CellData* cell2)
{
    if (cell1 == nullptr || cell2 == nullptr)
        return;
    PlaySwap(cell1, cell2);
    PlaySwap(cell2, cell1);
    CheckHintPair();
}

void SurvivalCheckerBoard::PlaySwap(const CellData* cell, const CellData* other)
{
    // The number now in cell came from other: it flies from there.
    const CellPos d = other->m_Pos - cell->m_Pos;
    if (LineItem* line = GetLineItem(cell->m_Pos.x))
        line->SwapCellValue(cell->m_Pos.y, d.x, d.y);
}

// ---- Revive ------------------------------------------------------------------------------------

std::vector<int> SurvivalCheckerBoard::ReviveDropLengths(const std::vector<CellPos>& removed)
{
    std::set<int> rows;
    for (CellPos pos : removed)
        if (pos.x >= 0 && pos.x <= TopRow)
            rows.insert(pos.x);
    if (rows.empty())
        return {};
    const int first = *rows.begin();
    std::vector<int> lengths;
    int source = first;
    for (int row = first; row <= TopRow; ++row) {
        ++source;
        while (source <= TopRow && rows.contains(source))
            ++source;
        lengths.push_back(source <= TopRow ? source - row : 0);
    }
    return lengths;
}

void SurvivalCheckerBoard::SurvivalRevive(const std::map<int, std::vector<CellPos>>& removeDic)
{
    std::vector<ColumnMove> touched;
    for (const auto& [column, removed] : removeDic) {
        for (CellPos pos : removed)
            if (LineItem* line = GetLineItem(pos.x))
                line->ReviveRemove(pos.y);
        if (!removed.empty())
            touched.push_back({column, std::min_element(removed.begin(), removed.end())->x, TopRow, 0});
    }
    CheckShownPairs(touched);
    SetGuideHintTimer(true);
    ExtensionMethod::DelayInvoke(
        this,
        [this, removeDic] {
            for (const auto& [column, removed] : removeDic) {
                const std::vector<int> lengths = ReviveDropLengths(removed);
                const int first = lengths.empty() ? 0 : TopRow + 1 - static_cast<int>(lengths.size());
                for (std::size_t i = 0; i < lengths.size(); ++i)
                    MoveColumn({column, first + static_cast<int>(i), first + static_cast<int>(i), lengths[i]}, true);
            }
        },
        ReviveDelay);
}

} // namespace pairwell
