#include "tutorial/GuideCheckerBoard.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "rules/HistoryBase.h"
#include "shell/AudioManager.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pairwell {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using Look = Theme::GuideBoard;

namespace {

// Rows hang 4 units below the top and 114 apart; the view keeps the same margin at the bottom.
float ViewHeight(int rows)
{
    return static_cast<float>(rows) * BoardBase::RowPitch + LineItem::m_LineSpacing;
}

platform::Image* AddGlyph(const char* name, GameObject* parent, Vector2 offset)
{
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition(offset);
    auto* image = object->AddComponent<platform::Image>();
    image->sprite = platform::Sprite::IconCode(Look::HandGlyph, Look::HandSize);
    image->raycastTarget = false;
    return image;
}

platform::CanvasGroup* CellGroupOf(LineItem& view)
{
    if (view.m_ItemParent == nullptr)
        return nullptr;
    GameObject* object = view.m_ItemParent->gameObject();
    auto* group = object->GetComponent<platform::CanvasGroup>();
    return group != nullptr ? group : object->AddComponent<platform::CanvasGroup>();
}

} // namespace

GuideCheckerBoard::~GuideCheckerBoard() = default;

// ---- Building and start ----------------------------------------------------------------------

GuideCheckerBoard* GuideCheckerBoard::Build(GameObject* parent, int showRows)
{
    GameObject* object = GameObject::Create<RectTransform>("GuideCheckerBoard", parent);
    auto* board = object->AddComponent<GuideCheckerBoard>();
    board->m_DefaultShowRowNum = std::max(showRows, 1);
    board->BuildView({Theme::Board::Width, ViewHeight(board->m_DefaultShowRowNum)}, false);
    board->BuildHand();
    return board;
}

void GuideCheckerBoard::BuildHand()
{
    // Last child of the board, so the hand is drawn over the rows and never clipped by them.
    GameObject* hand = GameObject::Create<RectTransform>("GuideHand", gameObject());
    m_HandRect = static_cast<RectTransform*>(hand->transform());
    m_HandRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    m_HandRect->SetSizeDelta({Look::HandSize, Look::HandSize});
    // The fingertip is the point that lands on a cell and that a press scales about.
    m_HandRect->SetPivot(Look::HandFingertip);
    m_HandShadow = AddGlyph("HandShadow", hand, Look::HandShadowOffset);
    m_HandImage = AddGlyph("HandImage", hand, {0.0f, 0.0f});
    SetHandAlpha(0.0f);
}

void GuideCheckerBoard::Init(GameMode gameMode, AddScoreAction addScoreAction, SaveHistoryAction saveHistoryAction)
{
    BoardBase::Init(gameMode, std::move(addScoreAction), std::move(saveHistoryAction));
    m_IsInit = true;
    TopUpPool();
}

void GuideCheckerBoard::InitUI(int showRowNum)
{
    m_DefaultShowRowNum = std::max(showRowNum, 1);
    ResizeView();
    // Views made before Init would miss the board's mode.
    if (m_IsInit)
        TopUpPool();
}

void GuideCheckerBoard::ResizeView()
{
    const Vector2 size{Theme::Board::Width, ViewHeight(m_DefaultShowRowNum)};
    if (auto* own = dynamic_cast<RectTransform*>(transform()))
        own->SetSizeDelta(size);
    if (m_ShowRect != nullptr)
        m_ShowRect->SetSizeDelta(size);
    UpdateContentSize();
}

void GuideCheckerBoard::TopUpPool()
{
    const auto inUse = std::count_if(m_AllLineList.begin(), m_AllLineList.end(), [](LineItem* v) { return v != nullptr; });
    InitPool(m_DefaultShowRowNum - static_cast<int>(inUse + m_LineItemPool.size()));
}

void GuideCheckerBoard::Start()
{
    BoardBase::Start();
    EventManager::Instance().RegisterEvent(EventNames::GameFindHintCellItem,
                                           EventDelegateCallback(this, &GuideCheckerBoard::OnFindHintCellItem));
    m_IsListening = true;
}

void GuideCheckerBoard::OnDestroy()
{
    if (m_IsListening && EventManager::CheckInstance())
        EventManager::Instance().RemoveEvent(EventNames::GameFindHintCellItem,
                                             EventDelegateCallback(this, &GuideCheckerBoard::OnFindHintCellItem));
    m_IsListening = false;
    BoardBase::OnDestroy();
}

void GuideCheckerBoard::OnFindHintCellItem(const EventInfo& /*info*/) { StopGuideHandAni(); }

// ---- Loading ---------------------------------------------------------------------------------

void GuideCheckerBoard::LoadLevel(HistoryBase* history)
{
    StopGuideHandAni();
    BoardBase::LoadLevel(history);
    RecycleAll();
    m_UseLineIndexList.clear();
    const int records = RecordRowCount();
    if (m_History != nullptr)
        for (int lineIndex : m_History->m_ShowIndexList)
            if (lineIndex >= 0 && lineIndex < records && !IsUsed(lineIndex))
                m_UseLineIndexList.push_back(lineIndex);
    std::sort(m_UseLineIndexList.begin(), m_UseLineIndexList.end());
    const int empties = std::max(m_DefaultShowRowNum - static_cast<int>(m_UseLineIndexList.size()), 0);
    m_AllLineList.assign(static_cast<std::size_t>(records + empties), nullptr);
    for (int lineIndex : m_UseLineIndexList)
        ShowEntry(lineIndex, false);
    for (int k = 0; k < empties; ++k)
        ShowEntry(records + k, false);
    m_UseLastLineIndex = records - 1;
    UpdateContentSize();
}

int GuideCheckerBoard::RecordRowCount() const
{
    return m_History != nullptr ? static_cast<int>(m_History->m_LineList.size()) : 0;
}

bool GuideCheckerBoard::IsUsed(int lineIndex) const
{
    return std::find(m_UseLineIndexList.begin(), m_UseLineIndexList.end(), lineIndex) != m_UseLineIndexList.end();
}

int GuideCheckerBoard::EntryShowIndex(int lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= static_cast<int>(m_AllLineList.size()))
        return -1;
    const int records = RecordRowCount();
    if (lineIndex >= records)
        return static_cast<int>(m_UseLineIndexList.size()) + lineIndex - records;
    const auto it = std::find(m_UseLineIndexList.begin(), m_UseLineIndexList.end(), lineIndex);
    return it != m_UseLineIndexList.end() ? static_cast<int>(it - m_UseLineIndexList.begin()) : -1;
}

int GuideCheckerBoard::ShownRowCount() const
{
    const int empties = std::max(static_cast<int>(m_AllLineList.size()) - RecordRowCount(), 0);
    return static_cast<int>(m_UseLineIndexList.size()) + empties;
}

LineItem* GuideCheckerBoard::ShowEntry(int lineIndex, bool showAni)
{
    if (lineIndex < 0)
        return nullptr;
    if (lineIndex >= static_cast<int>(m_AllLineList.size()))
        m_AllLineList.resize(static_cast<std::size_t>(lineIndex) + 1, nullptr);
    LineItem*& view = m_AllLineList[static_cast<std::size_t>(lineIndex)];
    if (view == nullptr)
        view = UseLineItem();
    if (view == nullptr)
        return nullptr;
    const int showIndex = EntryShowIndex(lineIndex);
    if (lineIndex < RecordRowCount())
        view->Show(&m_History->m_LineList[static_cast<std::size_t>(lineIndex)], showIndex, m_FirstCell,
                   &m_HintSelectCellList, &m_GuideHintList, showAni);
    else
        view->Show(showIndex, lineIndex);
    return view;
}

void GuideCheckerBoard::UpdateContentSize()
{
    if (m_LineParent != nullptr)
        m_LineParent->SetSizeDelta(
            {Theme::Board::Width, ViewHeight(std::max(ShownRowCount(), m_DefaultShowRowNum))});
}

void GuideCheckerBoard::Recycle(LineItem* view)
{
    if (view == nullptr)
        return;
    if (view->m_Rect != nullptr)
        platform::TweenManager::KillTweensOf(view->m_Rect);
    if (auto* group = view->m_ItemParent != nullptr
                          ? view->m_ItemParent->gameObject()->GetComponent<platform::CanvasGroup>()
                          : nullptr) {
        platform::TweenManager::KillTweensOf(group);
        group->alpha = 1.0f;
    }
    // A pooled view keeps nothing of a record that may go away; it is shown afresh when reused.
    view->m_LineData = nullptr;
    view->m_ShowIndex = -1;
    for (CellItem* cell : view->m_List)
        cell->m_CellData = nullptr;
    RecycleLineItem(view);
}

void GuideCheckerBoard::RecycleAll()
{
    for (LineItem* view : m_AllLineList)
        Recycle(view);
    m_AllLineList.clear();
    for (LineItem* view : m_ClearingLines)
        Recycle(view);
    m_ClearingLines.clear();
}

// ---- Rules -----------------------------------------------------------------------------------

void GuideCheckerBoard::SetMergeType(LinkType linkType, MergeType mergeType)
{
    m_LinkType = linkType;
    m_MergeType = mergeType;
    // The hand must not point at a pair the new rules refuse.
    if (m_HintSelectCellList.size() == 2 && !CheckIsPair(m_HintSelectCellList[0], m_HintSelectCellList[1]))
        DropShownPair();
}

bool GuideCheckerBoard::CheckIsPair(CellData* cellData1, CellData* cellData2)
{
    if (m_History == nullptr || cellData1 == nullptr || cellData2 == nullptr)
        return false;
    return m_History->CheckIsNear(cellData1, cellData2, m_LinkType) && cellData1->CheckCanMerge(cellData2, m_MergeType);
}

bool GuideCheckerBoard::FindCellDataPair(CellData*& cellData1, CellData*& cellData2)
{
    cellData1 = nullptr;
    cellData2 = nullptr;
    return m_History != nullptr && m_History->TryFindCellPair(m_LinkType, m_MergeType, cellData1, cellData2);
}

// ---- Clearing a pair -------------------------------------------------------------------------

void GuideCheckerBoard::CellPair(CellData* cellData)
{
    if (m_History == nullptr || m_FirstCell == nullptr || cellData == nullptr)
        return;
    const std::array<CellPos, 2> pair = {m_FirstCell->m_Pos, cellData->m_Pos};
    const int score = m_History->FindCellPair(m_FirstCell, cellData);
    BoardBase::CellPair(cellData);
    const platform::Vector3 position = ShowPairCleared(pair);
    ClearRows(pair);
    if (m_AddScoreAction)
        m_AddScoreAction(score, position);
}

platform::Vector3 GuideCheckerBoard::ShowPairCleared(const std::array<CellPos, 2>& pair)
{
    // The points fly from the second cell.
    platform::Vector3 position = transform()->position();
    for (CellPos pos : pair)
        if (LineItem* line = GetLineItem(pos.x))
            position = line->FindPair(pos.y);
    return position;
}

void GuideCheckerBoard::ClearRows(const std::array<CellPos, 2>& pair)
{
    std::vector<int> cleared;
    for (CellPos pos : pair)
        if (IsUsed(pos.x) && m_History->m_LineList[static_cast<std::size_t>(pos.x)].CheckIsFind() &&
            std::find(cleared.begin(), cleared.end(), pos.x) == cleared.end())
            cleared.push_back(pos.x);
    if (cleared.empty())
        return;
    const int shown = ShownRowCount();
    for (std::size_t k = 0; k < cleared.size(); ++k)
        ClearRow(cleared[k], shown + static_cast<int>(k));
    MoveViewsToPlaces();
    UpdateContentSize();
    AudioManager::Instance().PlayAudioEffect(LineMatchSound);
}

void GuideCheckerBoard::ClearRow(int lineIndex, int newRowShowIndex)
{
    std::erase(m_UseLineIndexList, lineIndex);
    if (LineItem* view = GetLineItem(lineIndex)) {
        m_AllLineList[static_cast<std::size_t>(lineIndex)] = nullptr;
        view->ShowGuideFindLineAni();
        if (platform::CanvasGroup* group = CellGroupOf(*view)) {
            group->alpha = 1.0f;
            platform::UiTweens::DOFade(group, 0.0f, Look::RowFadeTime);
        }
        m_ClearingLines.push_back(view);
        ExtensionMethod::DelayInvoke(
            this,
            [this, view] {
                // A new lesson may have taken the view back already.
                if (std::erase(m_ClearingLines, view) > 0)
                    Recycle(view);
            },
            Look::RowBurstTime);
    }
    // Placed below the shown rows, so it slides up with the others.
    LineItem* fresh = UseLineItem();
    m_AllLineList.push_back(fresh);
    if (fresh != nullptr)
        fresh->Show(newRowShowIndex, static_cast<int>(m_AllLineList.size()) - 1);
}

void GuideCheckerBoard::MoveViewsToPlaces()
{
    for (std::size_t i = 0; i < m_AllLineList.size(); ++i)
        if (LineItem* view = m_AllLineList[i])
            view->Move(EntryShowIndex(static_cast<int>(i)));
}

// ---- Add -------------------------------------------------------------------------------------

bool GuideCheckerBoard::AddCell()
{
    if (m_History == nullptr)
        return false;
    // The tutorial's Add goes straight to the rules: it counts no Add of the player's and
    // brings no advertisement.
    const int oldRows = RecordRowCount();
    const bool isAdd = m_History->AddCell();
    if (LineItem* last = GetLineItem(oldRows - 1))
        last->SetRemianCellData();
    const int rows = RecordRowCount();
    for (int lineIndex = oldRows; lineIndex < rows; ++lineIndex) {
        if (m_History->m_LineList[static_cast<std::size_t>(lineIndex)].CheckIsFind())
            continue;
        // The new row takes the empty row view of its index, at the same place on screen.
        m_UseLineIndexList.push_back(lineIndex);
        ShowEntry(lineIndex, true);
    }
    m_UseLastLineIndex = rows - 1;
    UpdateContentSize();
    return isAdd;
}

void GuideCheckerBoard::UndoFindPair(CellData* /*cell1*/, CellData* /*cell2*/) {}

void GuideCheckerBoard::UndoAdd()
{
    if (m_History == nullptr)
        return;
    // The record dropped the rows the Add made: their views must not reach into them any more.
    const int rows = RecordRowCount();
    std::erase_if(m_UseLineIndexList, [rows](int lineIndex) { return lineIndex >= rows; });
    for (std::size_t i = static_cast<std::size_t>(rows); i < m_AllLineList.size(); ++i)
        if (LineItem* view = m_AllLineList[i]; view != nullptr && view->m_LineData != nullptr) {
            Recycle(view);
            m_AllLineList[i] = nullptr;
            ShowEntry(static_cast<int>(i), false);
        }
    if (LineItem* last = GetLineItem(rows - 1))
        last->UndoAdd();
    m_UseLastLineIndex = rows - 1;
}

// ---- Hint and hand ---------------------------------------------------------------------------

void GuideCheckerBoard::GuideHint()
{
    if (IsHintShow())
        return;
    if (HintCellPair())
        PlayGuideHandAni();
}

void GuideCheckerBoard::DropShownPair()
{
    StopGuideHandAni();
    DropHintPair();
}

void GuideCheckerBoard::PlayGuideHandAni()
{
    if (m_HintSelectCellList.size() != 2 || m_HandRect == nullptr || m_HandImage == nullptr)
        return;
    StopGuideHandAni();
    // By place: the cells belong to the lesson's record, which may go before the sequence does.
    const CellPos first = m_HintSelectCellList[0]->m_Pos;
    const CellPos second = m_HintSelectCellList[1]->m_Pos;
    m_HandSequence = platform::Sequence::Create();
    m_HandSequence->SetId(GuideHandAniId)->SetLink(this)->SetLoops(-1, platform::LoopType::Restart);
    m_HandSequence->AppendInterval(HandStartWait);
    m_HandSequence->AppendCallback([this, first] { PlaceHand(first); });
    AppendHandPress(*m_HandSequence);
    m_HandSequence->AppendCallback([this, second] { PlaceHand(second); });
    m_HandSequence->AppendInterval(HandBetweenWait);
    AppendHandPress(*m_HandSequence);
    m_HandSequence->AppendInterval(HandEndWait);
}

void GuideCheckerBoard::AppendHandPress(platform::Sequence& sequence)
{
    const float shadowAlpha = Look::HandShadow.a;
    sequence.Append(platform::UiTweens::DOFade(m_HandImage, 1.0f, HandFadeInTime));
    sequence.Join(platform::UiTweens::DOFade(m_HandShadow, shadowAlpha, HandFadeInTime));
    sequence.Append(platform::DOScale(m_HandRect, HandPressScale, HandPressTime));
    sequence.Append(platform::UiTweens::DOFade(m_HandImage, 0.0f, HandFadeOutTime));
    sequence.Join(platform::UiTweens::DOFade(m_HandShadow, 0.0f, HandFadeOutTime));
}

void GuideCheckerBoard::PlaceHand(CellPos pos)
{
    SetHandAlpha(0.0f);
    m_HandRect->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (const LineItem* line = GetLineItem(pos.x))
        m_HandRect->SetPosition(line->GetCellPosition(pos.y));
}

void GuideCheckerBoard::StopGuideHandAni()
{
    if (m_HandSequence)
        m_HandSequence->Kill();
    m_HandSequence.reset();
    if (m_HandRect == nullptr)
        return;
    SetHandAlpha(0.0f);
    m_HandRect->SetLocalScale({1.0f, 1.0f, 1.0f});
}

bool GuideCheckerBoard::IsGuideHandPlaying() const { return m_HandSequence && m_HandSequence->IsActive(); }

void GuideCheckerBoard::SetHandAlpha(float alpha)
{
    if (m_HandImage != nullptr)
        m_HandImage->color = platform::Color(HideColor.r, HideColor.g, HideColor.b, alpha);
    if (m_HandShadow != nullptr) {
        platform::Color shadow = Look::HandShadow;
        shadow.a *= alpha;
        m_HandShadow->color = shadow;
    }
}

void GuideCheckerBoard::HintSelectCellItem(CellData* cellData1, CellData* cellData2)
{
    BoardBase::HintSelectCellItem(cellData1, cellData2);
    if (m_History == nullptr || cellData1 == nullptr || cellData2 == nullptr)
        return;
    // The base scrolls the pair two rows from the top; here the rows mostly all fit, and the
    // board must not scroll past its last row.
    const int top = std::min(EntryShowIndex(cellData1->m_Pos.x), EntryShowIndex(cellData2->m_Pos.x));
    const int lastTop = std::max(ShownRowCount() - m_DefaultShowRowNum, 0);
    LocationScrollRect(std::clamp(top - 2, 0, lastTop));
}

// ---- Swap ------------------------------------------------------------------------------------

void GuideCheckerBoard::UseSwap()
{
    BoardBase::UseSwap();
    DropShownPair();
    if (m_History == nullptr)
        return;
    const std::vector<CellData*> suggestion = m_History->GetGuideSwapCellList();
    if (suggestion.size() != 2)
        return;
    HintSelectCellItem(suggestion[0], suggestion[1]);
    PlayGuideHandAni();
}

void GuideCheckerBoard::SwapCellValue(CellData* cellData)
{
    CellData* first = m_FirstCell;
    BoardBase::SwapCellValue(cellData);
    if (m_History == nullptr || first == nullptr || cellData == nullptr)
        return;
    DropShownPair();
    PlaySwap(first, cellData);
}

void GuideCheckerBoard::UndoSwap(CellData* cell1, CellData* cell2)
{
    if (m_History == nullptr || cell1 == nullptr || cell2 == nullptr)
        return;
    DropShownPair();
    PlaySwap(cell1, cell2);
}

void GuideCheckerBoard::PlaySwap(CellData* from, CellData* to)
{
    // Each number starts at the other's place on screen.
    for (auto [cell, other] : {std::pair{from, to}, std::pair{to, from}})
        if (LineItem* line = GetLineItem(cell->m_Pos.x))
            line->SwapCellValue(cell->m_Pos.y, EntryShowIndex(other->m_Pos.x) - EntryShowIndex(cell->m_Pos.x),
                                other->m_Pos.y - cell->m_Pos.y);
}

} // namespace pairwell
