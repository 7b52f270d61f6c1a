#include "board/CheckerBoard.h"

#include "ads/AdsWrapper.h"
#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"
#include "rules/HistoryBase.h"
#include "shell/AudioManager.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace pairwell {

using platform::RectTransform;
using platform::Vector2;

namespace {

constexpr std::array<PropType, 4> ShortPropCycle = {PropType::Hint, PropType::Undo, PropType::Hint, PropType::Swap};
constexpr std::array<PropType, 5> LongPropCycle = {PropType::Hint, PropType::Undo, PropType::Hint, PropType::Swap,
                                                   PropType::Shuffle};

template <std::size_t N>
PropType FromCycle(const std::array<PropType, N>& cycle, int n)
{
    const int size = static_cast<int>(N);
    return cycle[static_cast<std::size_t>(((n % size) + size) % size)];
}

// The marker named like the prop.
FindType FindTypeOf(PropType prop)
{
    switch (prop) {
    case PropType::Undo: return FindType::Undo;
    case PropType::Shuffle: return FindType::Shuffle;
    case PropType::Swap: return FindType::Swap;
    case PropType::Hint: return FindType::Hint;
    }
    return FindType::None;
}

} // namespace

CheckerBoard::~CheckerBoard() = default;

// ---- Start and loading -----------------------------------------------------------------------

void CheckerBoard::Init(GameMode gameMode, AddScoreAction addScoreAction, SaveHistoryAction saveHistoryAction)
{
    BoardBase::Init(gameMode, std::move(addScoreAction), std::move(saveHistoryAction));
    FindPairCount = GameDefine::ModeKey(FindPairCountFormat, gameMode);
    RewardPropTarget = GameDefine::ModeKey(RewardPropTargetFormat, gameMode);
    RewardTypeIndex = GameDefine::ModeKey(RewardTypeIndexFormat, gameMode);
    if (auto* own = dynamic_cast<RectTransform*>(transform()); own != nullptr && AdsWrapper::IsRemoveAd())
        own->SetOffsetMin({0.0f, NoAdsBottom});
    const float height = m_ShowRect != nullptr ? m_ShowRect->rect().h : 0.0f;
    m_DefaultShowRowNum =
        std::max(1, static_cast<int>(std::ceil((height + LineItem::m_LineSpacing) / RowPitch)));
    InitPool(m_DefaultShowRowNum);
}

void CheckerBoard::LoadLevel(HistoryBase* history)
{
    // The pending step belongs to the game that is left.
    StopTask(m_PendingTask);
    m_PendingLayout = nullptr;
    KillSizeAnimation();
    BoardBase::LoadLevel(history);
    RecycleAll();
    m_AllLineList.clear();
    if (m_History == nullptr)
        return;
    if (m_History->m_StepList.empty())
        ClearRewardProgress();
    else
        ReadRewardProgress();
    UpdateLineParentSize(false, 0.0f);
    ClampScrollToContent();
    SetWindow(TopShowIndex());
    BuildWindowRows();
    AskLevelStartInterstitial();
}

void CheckerBoard::ClampScrollToContent()
{
    RectTransform* content = ScrollContent();
    if (content == nullptr || m_ShowRect == nullptr)
        return;
    const Vector2 position = content->anchoredPosition();
    const float bottom = ScrollRange();
    const float y = std::isfinite(position.y) ? std::clamp(position.y, 0.0f, bottom) : 0.0f;
    if (y == position.y)
        return;
    if (!std::isfinite(position.y) || std::abs(y - position.y) > RowPitch)
        platform::Log::Warning("CheckerBoard saved scroll position {} lies outside the board, using {}", position.y, y);
    content->SetAnchoredPosition({0.0f, y});
}

// ---- Reward progress -------------------------------------------------------------------------

// The content may still be growing to its rows: the range is that of the rows it grows to.
float CheckerBoard::ScrollRange() const
{
    if (m_LineParent == nullptr || m_ShowRect == nullptr)
        return 0.0f;
    const float rows = static_cast<float>(m_ShowLastLineIndex + 1) * RowPitch;
    return std::max(0.0f, std::max(rows, m_LineParent->sizeDelta().y) - m_ShowRect->rect().h);
}

void CheckerBoard::ClearRewardProgress()
{
    const int level = std::max(PlayerDataModule::Instance().UserLevel(), 0);
    m_FindPairCount = 0;
    m_RewardPropTarget = std::min(RewardTargetPerLevel * std::min(level, RewardMaxTarget) + RewardBaseTarget,
                                  RewardMaxTarget);
    SaveProgress();
}

void CheckerBoard::ReadRewardProgress()
{
    m_FindPairCount = PlayerPrefsUtil::GetInt(FindPairCount);
    m_RewardPropTarget = PlayerPrefsUtil::GetInt(RewardPropTarget);
    if (m_RewardPropTarget > 0)
        return;
    // A target of 0 would never be reached again; take the one of the player's level.
    platform::Log::Warning("CheckerBoard {} holds no target ({}), taking the level's", RewardPropTarget,
                           m_RewardPropTarget);
    const int count = m_FindPairCount;
    ClearRewardProgress();
    m_FindPairCount = count;
    SaveProgress();
}

void CheckerBoard::SaveProgress()
{
    PlayerPrefsUtil::SetInt(FindPairCount, m_FindPairCount);
    PlayerPrefsUtil::SetInt(RewardPropTarget, m_RewardPropTarget);
}

void CheckerBoard::CountOnePair(CellData* cell)
{
    m_FindPairCount = m_FindPairCount < INT_MAX ? m_FindPairCount + 1 : m_FindPairCount;
    PlayerPrefsUtil::SetInt(FindPairCount, m_FindPairCount);
    if (m_FindPairCount < m_RewardPropTarget)
        return;
    ClearRewardProgress();
    const int typeIndex = PlayerPrefsUtil::GetInt(RewardTypeIndex);
    PlayerPrefsUtil::SetInt(RewardTypeIndex, typeIndex < INT_MAX ? typeIndex + 1 : typeIndex);
    PlaceRewardProp(typeIndex, cell);
}

void CheckerBoard::PlaceRewardProp(int typeIndex, CellData* cell)
{
    if (m_GameMode != GameMode::Classic && m_GameMode != GameMode::Dynamic)
        return;
    const PropType prop = m_RewardPropTarget > RewardShortCycleFrom ? FromCycle(ShortPropCycle, typeIndex)
                                                                    : FromCycle(LongPropCycle, typeIndex);
    if (LineItem* line = GetLineItem(cell->m_Pos.x))
        line->RewardProp(cell->m_Pos.y, prop);
    else
        cell->SetFindType(FindTypeOf(prop));
}

void CheckerBoard::PlaceRewardMoon(CellData* cell)
{
    if (LineItem* line = GetLineItem(cell->m_Pos.x))
        line->RewardTenPass(cell->m_Pos.y);
    else
        cell->SetFindType(FindType::TenPass);
}

// ---- Window ----------------------------------------------------------------------------------

int CheckerBoard::TopShowIndex() const
{
    const RectTransform* content = ScrollContent();
    if (content == nullptr)
        return 0;
    const float y = std::abs(content->anchoredPosition().y);
    return std::isfinite(y) ? static_cast<int>(std::min(y / RowPitch, static_cast<float>(MaxShowRows * 2))) : 0;
}

int CheckerBoard::ClampTop(int showIndex) const
{
    return std::max(0, std::min(showIndex, m_ShowLastLineIndex - m_DefaultShowRowNum + 1));
}

void CheckerBoard::SetWindow(int top)
{
    m_ShowIndex = top;
    m_ShowFirstIndex = std::max(top - m_ReservedSpaceLineNum, 0);
    m_ShowLastIndex = std::min(m_ShowLastLineIndex, top + m_DefaultShowRowNum + 1);
}

void CheckerBoard::FollowWindow()
{
    const int oldFirst = m_ShowFirstIndex;
    const int oldLast = m_ShowLastIndex;
    SetWindow(TopShowIndex());
    for (int s = oldFirst; s <= oldLast; ++s)
        if (!InWindow(s))
            HideLineItem(s);
    for (int s = m_ShowFirstIndex; s <= m_ShowLastIndex; ++s)
        if (s < oldFirst || s > oldLast)
            ShowLineItem(s);
}

void CheckerBoard::Update()
{
    BoardBase::Update();
    if (m_GameState == GameState::Start && m_History != nullptr && TopShowIndex() != m_ShowIndex)
        FollowWindow();
}

int CheckerBoard::EntryShowIndex(int lineIndex) const
{
    return m_History != nullptr ? m_History->GetLineShowIndex(lineIndex) : -1;
}

// ---- Rows and views --------------------------------------------------------------------------

LineItem* CheckerBoard::ShowLineItem(int showIndex, bool showAni)
{
    if (m_History == nullptr)
        return nullptr;
    const int lineIndex = m_History->GetShowLineDataIndex(showIndex);
    if (lineIndex < 0 || lineIndex >= static_cast<int>(m_AllLineList.size()))
        return nullptr;
    LineItem* view = TakeView(lineIndex);
    if (view != nullptr)
        ShowRow(view, lineIndex, showIndex, showAni);
    return view;
}

LineItem* CheckerBoard::TakeView(int lineIndex)
{
    LineItem*& entry = m_AllLineList[static_cast<std::size_t>(lineIndex)];
    if (entry == nullptr)
        entry = UseLineItem();
    return entry;
}

void CheckerBoard::ShowRow(LineItem* view, int lineIndex, int showIndex, bool showAni)
{
    // A row placed anew drops a move to some other place that is still running.
    if (view->m_ShowIndex != showIndex && view->m_Rect != nullptr)
        platform::TweenManager::KillTweensOf(view->m_Rect);
    if (lineIndex < static_cast<int>(m_History->m_LineList.size()))
        view->Show(&m_History->m_LineList[static_cast<std::size_t>(lineIndex)], showIndex, m_FirstCell,
                   &m_HintSelectCellList, &m_GuideHintList, showAni);
    else
        view->Show(showIndex, lineIndex);
}

void CheckerBoard::HideLineItem(int showIndex)
{
    if (m_History == nullptr)
        return;
    const int lineIndex = m_History->GetShowLineDataIndex(showIndex);
    if (lineIndex < 0 || lineIndex >= static_cast<int>(m_AllLineList.size()))
        return;
    LineItem*& entry = m_AllLineList[static_cast<std::size_t>(lineIndex)];
    Recycle(entry);
    entry = nullptr;
}

void CheckerBoard::Recycle(LineItem* view)
{
    if (view == nullptr)
        return;
    if (view->m_Rect != nullptr)
        platform::TweenManager::KillTweensOf(view->m_Rect);
    // A pooled view keeps no cell of a row that may go away; it is shown afresh when reused.
    view->m_LineData = nullptr;
    view->m_ShowIndex = -1;
    for (CellItem* cell : view->m_List)
        cell->m_CellData = nullptr;
    RecycleLineItem(view);
}

void CheckerBoard::RecycleAll()
{
    for (LineItem*& view : m_AllLineList) {
        Recycle(view);
        view = nullptr;
    }
    for (LineItem* view : m_ClearingLines) {
        view->StopAllTasks();
        Recycle(view);
    }
    m_ClearingLines.clear();
}

void CheckerBoard::UpdateAllLineList()
{
    if (m_History == nullptr)
        return;
    const int last = m_History->GetShowLineDataIndex(m_ShowLastLineIndex);
    const std::size_t size = static_cast<std::size_t>(std::max(last + 1, 0));
    while (m_AllLineList.size() > size) {
        Recycle(m_AllLineList.back());
        m_AllLineList.pop_back();
    }
    m_AllLineList.resize(size, nullptr);
}

void CheckerBoard::BuildWindowRows()
{
    UpdateAllLineList();
    for (std::size_t i = 0; i < m_AllLineList.size(); ++i) {
        LineItem*& view = m_AllLineList[i];
        if (view != nullptr && !InWindow(EntryShowIndex(static_cast<int>(i)))) {
            Recycle(view);
            view = nullptr;
        }
    }
    for (int s = m_ShowFirstIndex; s <= m_ShowLastIndex; ++s)
        ShowLineItem(s);
}

void CheckerBoard::RefreshLineItemShow(int showIndex)
{
    FinishPendingLayout();
    if (RectTransform* content = ScrollContent()) {
        StopScroll();
        content->SetAnchoredPosition({0.0f, static_cast<float>(showIndex) * RowPitch});
    }
    SetWindow(TopShowIndex());
    BuildWindowRows();
}

void CheckerBoard::FillWindow(bool growBack)
{
    if (m_History == nullptr)
        return;
    const int lineCount = static_cast<int>(m_History->m_LineList.size());
    for (int s = m_ShowFirstIndex; s <= m_ShowLastIndex; ++s) {
        const int lineIndex = m_History->GetShowLineDataIndex(s);
        if (lineIndex < 0 || lineIndex >= static_cast<int>(m_AllLineList.size()) ||
            m_AllLineList[static_cast<std::size_t>(lineIndex)] != nullptr)
            continue;
        LineItem* view = ShowLineItem(s);
        if (growBack && view != nullptr && lineIndex < lineCount)
            view->UndoShow(LineClearTime);
    }
}

void CheckerBoard::UpdateLineParentSize(bool playAni, float waitTime)
{
    if (m_History == nullptr)
        return;
    m_UseLastLineIndex = static_cast<int>(m_History->m_LineList.size()) - 1;
    m_ShowLastLineIndex = std::max(m_History->GetUseLineCount() + m_MinSpaceLineNum, m_DefaultShowRowNum) - 1;
    FollowWindow();
    if (m_LineParent == nullptr)
        return;
    const float target = static_cast<float>(m_ShowLastLineIndex + 1) * RowPitch;
    if (!playAni) {
        KillSizeAnimation();
        m_LineParent->SetSizeDelta({Theme::Board::Width, target});
        return;
    }
    const float duration = std::abs(m_LineParent->sizeDelta().y - target) / RowPitch * GrowTimePerRow;
    if (duration < 0.001f)
        return;
    KillSizeAnimation();
    m_SizeSequence = platform::Sequence::Create();
    m_SizeSequence->SetId(LineParentSizeId)->SetLink(this);
    m_SizeSequence->AppendInterval(waitTime)
        ->Append(platform::UiTweens::DOSizeDelta(m_LineParent, {Theme::Board::Width, target}, duration))
        ->AppendCallback([this, target] { m_LineParent->SetSizeDelta({Theme::Board::Width, target}); });
}

void CheckerBoard::KillSizeAnimation()
{
    if (m_SizeSequence)
        m_SizeSequence->Kill();
    m_SizeSequence.reset();
}

// ---- Delayed layout steps --------------------------------------------------------------------

void CheckerBoard::RunAfter(float seconds, std::function<void()> step)
{
    FinishPendingLayout();
    m_PendingLayout = std::move(step);
    if (!gameObject()->activeInHierarchy()) {
        FinishPendingLayout();
        return;
    }
    m_PendingTask = ExtensionMethod::DelayInvoke(this, [this] { FinishPendingLayout(); }, seconds);
}

void CheckerBoard::FinishPendingLayout()
{
    StopTask(m_PendingTask);
    if (!m_PendingLayout)
        return;
    std::function<void()> step = std::move(m_PendingLayout);
    m_PendingLayout = nullptr;
    step();
}

void CheckerBoard::MoveViewsToPlaces()
{
    for (std::size_t i = 0; i < m_AllLineList.size(); ++i) {
        LineItem*& view = m_AllLineList[i];
        if (view == nullptr)
            continue;
        const int showIndex = EntryShowIndex(static_cast<int>(i));
        if (InWindow(showIndex)) {
            view->Move(showIndex);
        } else {
            Recycle(view);
            view = nullptr;
        }
    }
}

bool CheckerBoard::AnyViewOffPlace() const
{
    for (std::size_t i = 0; i < m_AllLineList.size(); ++i) {
        const LineItem* view = m_AllLineList[i];
        if (view != nullptr && view->m_ShowIndex != EntryShowIndex(static_cast<int>(i)))
            return true;
    }
    return false;
}

// ---- Clearing a pair -------------------------------------------------------------------------

void CheckerBoard::CellPair(CellData* cellData)
{
    CellData* first = m_FirstCell;
    if (m_History == nullptr || first == nullptr || cellData == nullptr)
        return;
    FinishPendingLayout();
    const int rowA = first->m_Pos.x;
    const int rowB = cellData->m_Pos.x;
    const int lineCount = static_cast<int>(m_History->m_LineList.size());
    if (rowA < 0 || rowB < 0 || rowA >= lineCount || rowB >= lineCount) {
        platform::Log::Error("CheckerBoard CellPair with a cell outside the record");
        return;
    }
    const int score = m_History->FindCellPair(first, cellData);
    BoardBase::CellPair(cellData);
    const bool clearedA = m_History->m_LineList[static_cast<std::size_t>(rowA)].CheckIsFind();
    const bool clearedB = m_History->m_LineList[static_cast<std::size_t>(rowB)].CheckIsFind();
    if (LineItem* line = GetLineItem(rowA))
        line->FindPair(first->m_Pos.y);
    platform::Vector3 position = transform()->position();
    if (LineItem* line = GetLineItem(rowB))
        position = line->FindPair(cellData->m_Pos.y);
    if (m_AddScoreAction)
        m_AddScoreAction(score, position);
    if (!clearedB && !m_History->CheckGameComplete()) {
        if (PlayerDataModule::Instance().ShowCurrentLevelMoon())
            PlaceRewardMoon(cellData);
        else
            CountOnePair(cellData);
    }
    std::vector<int> cleared;
    if (clearedA)
        cleared.push_back(rowA);
    if (clearedB && rowB != rowA)
        cleared.push_back(rowB);
    if (!cleared.empty())
        CollapseRows(cleared);
}

void CheckerBoard::CollapseRows(const std::vector<int>& clearedRows)
{
    for (int lineIndex : clearedRows)
        ClearRowView(lineIndex);
    AudioManager::Instance().PlayAudioEffect(LineMatchSound);
    EventManager::Instance().TriggerEvent(EventNames::UpdateAddPropState);
    UpdateLineParentSize(true, LineClearTime);
    UpdateAllLineList();
    SlideInRows(static_cast<int>(clearedRows.size()));
    RunAfter(LineClearTime, [this] {
        MoveViewsToPlaces();
        FillWindow(false);
    });
}

void CheckerBoard::ClearRowView(int lineIndex)
{
    LineItem* view = GetLineItem(lineIndex);
    if (view == nullptr)
        return;
    m_AllLineList[static_cast<std::size_t>(lineIndex)] = nullptr;
    m_ClearingLines.push_back(view);
    view->ShowFindLineAni(
        [this](LineItem* line) {
            std::erase(m_ClearingLines, line);
            Recycle(line);
        },
        LineClearTime);
}

void CheckerBoard::SlideInRows(int count)
{
    for (int i = 0; i < count; ++i) {
        // Placed below its final place, so it slides up with the others.
        if (LineItem* view = ShowLineItem(m_ShowLastIndex - count + 1 + i))
            view->SetShowIndex(m_ShowLastIndex + 1 + i);
        else
            ShowLineItem(m_ShowFirstIndex - 1 - i);
    }
}

// ---- Add -------------------------------------------------------------------------------------

bool CheckerBoard::CheckCanUseAdd()
{
    m_IsFindOnePair = m_History != nullptr && !m_History->m_StepList.empty();
    return m_IsFindOnePair && m_History->GetUseLineCount() < MaxShowRows;
}

bool CheckerBoard::AddCell()
{
    if (m_History == nullptr)
        return false;
    if (m_History->GetUseLineCount() >= MaxShowRows) {
        platform::Log::Info("CheckerBoard AddCell refused: the board already shows {} rows", m_History->GetUseLineCount());
        return false;
    }
    FinishPendingLayout();
    const int lastRow = static_cast<int>(m_History->m_LineList.size()) - 1;
    const bool fillsLastRow =
        lastRow >= 0 && m_History->m_LineList[static_cast<std::size_t>(lastRow)].GetRemainNum() > 0;
    const int firstShow = m_History->GetLineShowIndex(fillsLastRow ? lastRow : lastRow + 1);
    const bool isAdd = BoardBase::AddCell();
    UpdateLineParentSize(false, 0.0f);
    UpdateAllLineList();
    StopScroll();
    const int top = ClampTop(firstShow - 1);
    if (top < m_ShowIndex || top >= m_ShowIndex + m_DefaultShowRowNum) {
        RefreshLineItemShow(top);
        PlayAddOnRowsAfter(lastRow);
    } else {
        ShowAddedRows(lastRow, fillsLastRow ? firstShow + 1 : firstShow);
    }
    if (m_ShowLastLineIndex >= MaxShowRows)
        EventManager::Instance().TriggerEvent(EventNames::UpdateAddPropState);
    return isAdd;
}

void CheckerBoard::PlayAddOnRowsAfter(int lastRow)
{
    const int last = m_History->GetShowLineDataIndex(m_ShowLastIndex);
    for (int i = std::max(lastRow + 1, 0); i <= last; ++i)
        if (LineItem* view = GetLineItem(i))
            view->ShowAddAni();
}

void CheckerBoard::ShowAddedRows(int lastRow, int firstNewShow)
{
    if (LineItem* view = GetLineItem(lastRow))
        view->SetRemianCellData();
    for (int s = std::max(firstNewShow, 0); s <= m_ShowLastIndex; ++s)
        ShowLineItem(s, true);
    FillWindow(false);
}

// ---- Hint and Swap ---------------------------------------------------------------------------

void CheckerBoard::HintSelectCellItem(CellData* cellData1, CellData* cellData2)
{
    if (m_History == nullptr || cellData1 == nullptr || cellData2 == nullptr)
        return;
    DropHintPair();
    m_HintSelectCellList = {cellData1, cellData2};
    const int top = std::min(m_History->GetLineShowIndex(cellData1->m_Pos.x),
                             m_History->GetLineShowIndex(cellData2->m_Pos.x));
    const int target = ClampTop(top - 1);
    StopScroll();
    if (std::abs(m_ShowIndex - target) > HintScrollRows)
        RefreshLineItemShow(target);
    else
        LocationScrollRect(target);
    DelayHintLook(cellData1->m_Pos, cellData2->m_Pos);
}

void CheckerBoard::DelayHintLook(CellPos pos1, CellPos pos2)
{
    ExtensionMethod::DelayInvoke(
        this,
        [this, pos1, pos2] {
            // Only while that pair is still the one shown.
            if (m_HintSelectCellList.size() != 2 || m_HintSelectCellList[0]->m_Pos != pos1 ||
                m_HintSelectCellList[1]->m_Pos != pos2)
                return;
            for (CellPos pos : {pos1, pos2})
                if (LineItem* line = GetLineItem(pos.x))
                    line->HintSelect(pos.y, true);
        },
        HintLookDelay);
}

void CheckerBoard::SwapCellValue(CellData* cellData)
{
    CellData* first = m_FirstCell;
    BoardBase::SwapCellValue(cellData);
    if (m_History == nullptr || first == nullptr || cellData == nullptr)
        return;
    StopScroll();
    PlaySwap(first, cellData);
}

void CheckerBoard::UndoSwap(CellData* cell1, CellData* cell2)
{
    if (m_History != nullptr && cell1 != nullptr && cell2 != nullptr)
        PlaySwap(cell1, cell2);
}

void CheckerBoard::PlaySwap(CellData* from, CellData* to)
{
    const int fromShow = m_History->GetLineShowIndex(from->m_Pos.x);
    const int toShow = m_History->GetLineShowIndex(to->m_Pos.x);
    // Each number starts at the other's place.
    if (LineItem* line = GetLineItem(to->m_Pos.x))
        line->SwapCellValue(to->m_Pos.y, fromShow - toShow, from->m_Pos.y - to->m_Pos.y);
    if (LineItem* line = GetLineItem(from->m_Pos.x))
        line->SwapCellValue(from->m_Pos.y, toShow - fromShow, to->m_Pos.y - from->m_Pos.y);
}

// ---- Shuffle ---------------------------------------------------------------------------------

void CheckerBoard::ShuffleShowAll()
{
    if (m_History == nullptr) {
        BoardBase::ShuffleShowAll();
        return;
    }
    FinishPendingLayout();
    BoardBase::ShuffleShowAll();
    // A shuffle can leave a row with cleared numbers only, and its undo bring it back.
    std::vector<int> cleared;
    const std::size_t lineCount = std::min(m_AllLineList.size(), m_History->m_LineList.size());
    for (std::size_t i = 0; i < lineCount; ++i)
        if (m_AllLineList[i] != nullptr && EntryShowIndex(static_cast<int>(i)) < 0)
            cleared.push_back(static_cast<int>(i));
    if (!cleared.empty()) {
        CollapseRows(cleared);
        return;
    }
    UpdateLineParentSize(false, 0.0f);
    if (AnyViewOffPlace())
        OpenRestoredRows();
    else
        FillWindow(true);
}

void CheckerBoard::OpenRestoredRows()
{
    MoveViewsToPlaces();
    RunAfter(LineMoveTime, [this] {
        UpdateAllLineList();
        FillWindow(true);
    });
}

// ---- Undo of a pair --------------------------------------------------------------------------

void CheckerBoard::UndoFindPair(CellData* cell1, CellData* cell2)
{
    if (m_History == nullptr)
        return;
    FinishPendingLayout();
    m_FindPairCount = m_FindPairCount > INT_MIN ? m_FindPairCount - 1 : m_FindPairCount;
    PlayerPrefsUtil::SetInt(FindPairCount, m_FindPairCount);
    UpdateLineParentSize(false, 0.0f);
    if (cell1 == nullptr || cell2 == nullptr) {
        RefreshLineItemShow(m_ShowIndex);
    } else {
        ShowUndonePair(cell1->m_Pos, cell2->m_Pos);
    }
    EventManager::Instance().TriggerEvent(EventNames::UpdateAddPropState);
}

void CheckerBoard::ShowUndonePair(CellPos pos1, CellPos pos2)
{
    const bool sameRow = pos1.x == pos2.x;
    const bool restored1 = IsRestoredRow(pos1.x, sameRow);
    const bool restored2 = !sameRow && IsRestoredRow(pos2.x, false);
    const int show1 = m_History->GetLineShowIndex(pos1.x);
    const int show2 = m_History->GetLineShowIndex(pos2.x);
    const bool restored = restored1 || restored2;
    if (IsVisible(show1) || IsVisible(show2)) {
        if (!restored) {
            UndoLook(pos1, 0.0f);
            UndoLook(pos2, 0.0f);
            return;
        }
        MoveViewsToPlaces();
        RunAfter(LineMoveTime, [this, pos1, pos2, restored1, restored2] {
            UpdateAllLineList();
            RestoreCells(pos1, pos2, restored1, restored2);
            FillWindow(false);
        });
        return;
    }
    RefreshLineItemShow(ClampTop(std::min(show1, show2) - 1));
    if (restored) {
        RestoreCells(pos1, pos2, restored1, restored2);
    } else {
        UndoLook(pos1, UndoLookDelay);
        UndoLook(pos2, UndoLookDelay);
    }
}

bool CheckerBoard::IsRestoredRow(int lineIndex, bool sameRow) const
{
    if (lineIndex < 0 || lineIndex >= static_cast<int>(m_History->m_LineList.size()))
        return false;
    const int open = m_History->m_LineList[static_cast<std::size_t>(lineIndex)].GetNotFindNum(true);
    return open == (sameRow ? 2 : 1);
}

bool CheckerBoard::IsVisible(int showIndex) const
{
    return showIndex >= m_ShowIndex && showIndex < m_ShowIndex + m_DefaultShowRowNum;
}

void CheckerBoard::RestoreCells(CellPos pos1, CellPos pos2, bool restored1, bool restored2)
{
    const bool sameRow = pos1.x == pos2.x;
    const auto restore = [this](CellPos pos, bool restored) {
        if (!restored) {
            UndoLook(pos, UndoLookDelay);
            return;
        }
        const int showIndex = m_History->GetLineShowIndex(pos.x);
        if (!InWindow(showIndex))
            return;
        if (LineItem* view = ShowLineItem(showIndex))
            view->UndoShow(LineClearTime);
    };
    restore(pos1, restored1);
    if (!sameRow || !restored1)
        restore(pos2, sameRow ? restored1 : restored2);
}

void CheckerBoard::UndoLook(CellPos pos, float secondHalfDelay)
{
    LineItem* view = GetLineItem(pos.x);
    if (view == nullptr)
        return;
    view->UndoPairStart(pos.y);
    if (secondHalfDelay <= 0.0f) {
        view->UndoPair(pos.y);
        return;
    }
    ExtensionMethod::DelayInvoke(
        this,
        [this, pos] {
            if (LineItem* line = GetLineItem(pos.x))
                line->UndoPair(pos.y);
        },
        secondHalfDelay);
}

// ---- Undo of Add -----------------------------------------------------------------------------

void CheckerBoard::UndoAdd()
{
    if (m_History == nullptr)
        return;
    ForgetRemovedRows();
    FinishPendingLayout();
    const int oldLast = m_ShowLastLineIndex;
    UpdateLineParentSize(false, 0.0f);
    if (oldLast > m_DefaultShowRowNum)
        RefreshLineItemShow(ClampTop(m_ShowLastLineIndex - m_DefaultShowRowNum + 1));
    for (std::size_t i = static_cast<std::size_t>(std::max(m_UseLastLineIndex, 0)); i < m_AllLineList.size(); ++i)
        if (m_AllLineList[i] != nullptr)
            m_AllLineList[i]->UndoAdd();
    RunAfter(LineClearTime, [this] {
        UpdateAllLineList();
        EmptyRowsPastRecord();
        FillWindow(false);
    });
    if (m_ShowLastLineIndex < MaxShowRows)
        EventManager::Instance().TriggerEvent(EventNames::UpdateAddPropState);
}

void CheckerBoard::ForgetRemovedRows()
{
    // The record has dropped these rows: their views must not reach into them any more.
    for (std::size_t i = m_History->m_LineList.size(); i < m_AllLineList.size(); ++i) {
        LineItem* view = m_AllLineList[i];
        if (view == nullptr || view->m_LineData == nullptr)
            continue;
        view->m_LineData = nullptr;
        for (CellItem* cell : view->m_List) {
            if (cell->m_IsShowText)
                continue;
            cell->KillTextAni();
            cell->m_CellData = nullptr;
        }
    }
}

void CheckerBoard::EmptyRowsPastRecord()
{
    for (std::size_t i = m_History->m_LineList.size(); i < m_AllLineList.size(); ++i) {
        LineItem*& view = m_AllLineList[i];
        if (view == nullptr)
            continue;
        const int showIndex = EntryShowIndex(static_cast<int>(i));
        if (!InWindow(showIndex)) {
            Recycle(view);
            view = nullptr;
            continue;
        }
        // The faded numbers are dropped for good; the row shows empty cells at its place.
        view->Show(-1);
        ShowRow(view, static_cast<int>(i), showIndex, false);
    }
}

} // namespace pairwell
