#include "board/BoardBase.h"

#include "ads/AdPlacement.h"
#include "ads/AdsWrapper.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/Timer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"
#include "rules/HistoryBase.h"
#include "shell/AudioManager.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace pairwell {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

namespace {

bool Contains(const std::vector<CellData*>& list, const CellData* cell)
{
    return cell != nullptr && std::find(list.begin(), list.end(), cell) != list.end();
}

RectTransform* AddRect(const char* name, GameObject* parent)
{
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    return static_cast<RectTransform*>(object->transform());
}

} // namespace

BoardBase::~BoardBase() = default;

void BoardBase::BuildView(Vector2 showSize, bool fromBottom)
{
    auto* own = static_cast<RectTransform*>(transform());
    own->SetSizeDelta(showSize);
    // An invisible surface, so a drag between the cells still scrolls the board.
    auto* surface = gameObject()->AddComponent<platform::Image>();
    surface->color = platform::Color(0, 0, 0, 0);
    m_ScrollRect = gameObject()->AddComponent<platform::ScrollRect>();
    m_ScrollRect->horizontal = false;
    m_ScrollRect->vertical = true;

    m_ShowRect = AddRect("ShowRect", gameObject());
    m_ShowRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    m_ShowRect->SetSizeDelta(showSize);
    m_ShowRect->gameObject()->AddComponent<platform::RectMask2D>();

    const Vector2 edge = fromBottom ? Vector2{0.5f, 0.0f} : Vector2{0.5f, 1.0f};
    m_LineParent = AddRect("LineParent", m_ShowRect->gameObject());
    m_LineParent->SetAnchors(edge, edge);
    m_LineParent->SetPivot(edge);
    m_LineParent->SetSizeDelta({Theme::Board::Width, showSize.y});
    m_ScrollRect->viewport = m_ShowRect;
    m_ScrollRect->content = m_LineParent;
}

void BoardBase::Init(GameMode gameMode, AddScoreAction addScoreAction, SaveHistoryAction saveHistoryAction)
{
    m_GameMode = gameMode;
    m_AddScoreAction = std::move(addScoreAction);
    m_SaveHistoryAction = std::move(saveHistoryAction);
    m_GameScrollPosStr = GameDefine::ModeKey(ScrollPosKeyFormat, gameMode);
}

void BoardBase::LoadLevel(HistoryBase* history)
{
    m_History = history;
    m_IsFindOnePair = history != nullptr && !history->m_StepList.empty();
    m_PressFirstCell = nullptr;
    m_FirstCell = nullptr;
    m_PressCellList.clear();
    m_IsPressStartSame = false;
    m_IsInPress = false;
    if (m_ScrollRect != nullptr)
        m_ScrollRect->SetEnabled(true);
    m_HintSelectCellList.clear();
    m_GuideHintList.clear();
    m_IsUseSwap = false;
    m_IsInSwap = false;
    StopTask(m_SwapTask);
    m_IsGameComplete = false;
    SetGuideHintTimer(true);
    if (RectTransform* content = ScrollContent()) {
        StopScroll();
        content->SetAnchoredPosition(PlayerPrefsUtil::GetVector2(m_GameScrollPosStr));
    }
}

void BoardBase::SetGameState(GameState gameState)
{
    m_GameState = gameState;
    if (gameState == GameState::Complete) {
        SaveScrollPos(true);
    } else if (gameState == GameState::Pause) {
        if (m_ScrollRect != nullptr)
            m_ScrollRect->StopMovement();
        SaveScrollPos(false);
    }
}

void BoardBase::SaveScrollPos(bool isClear)
{
    if (isClear) {
        PlayerPrefsUtil::DeleteKey(m_GameScrollPosStr);
        return;
    }
    if (const RectTransform* content = ScrollContent()) {
        const Vector2 position = content->anchoredPosition();
        PlayerPrefsUtil::SetVector2(m_GameScrollPosStr, position.x, position.y);
    }
}

bool BoardBase::CheckIsPair(CellData* cellData1, CellData* cellData2)
{
    if (m_History == nullptr || cellData1 == nullptr || !m_History->CheckIsNear(cellData1, cellData2))
        return false;
    return cellData2 != nullptr && cellData1 != cellData2 && cellData1->CheckCanMerge(cellData2);
}

// ---- Selection -------------------------------------------------------------------------------

CellCheckType BoardBase::ClickCellEvent(CellData* cellData)
{
    m_PressFirstCell = nullptr;
    ClearPressData(true);
    if (m_IsInSwap || cellData == nullptr)
        return CellCheckType::None;
    if (m_FirstCell == nullptr) {
        m_FirstCell = cellData;
        return m_IsUseSwap ? CellCheckType::SwapChecked : CellCheckType::Checked;
    }
    if (m_FirstCell == cellData) {
        m_FirstCell = nullptr;
        return m_IsUseSwap ? CellCheckType::SwapUnCheck : CellCheckType::UnCheck;
    }
    if (m_IsUseSwap) {
        SwapCellValue(cellData);
        m_FirstCell = nullptr;
        return CellCheckType::SwapChecked2;
    }
    if (CheckIsPair(m_FirstCell, cellData)) {
        CellPair(cellData);
        m_FirstCell = nullptr;
        return CellCheckType::Checked2;
    }
    if (LineItem* line = GetLineItem(m_FirstCell->m_Pos.x))
        line->PairFailure(m_FirstCell->m_Pos.y);
    m_FirstCell = cellData;
    return CellCheckType::Checked;
}

SwipeType BoardBase::PressEnterEvent(CellData* cellData, bool isDown)
{
    if (m_IsInPress || m_IsUseSwap || m_IsInSwap)
        return SwipeType::CantStart;
    if (cellData == nullptr)
        return SwipeType::None;
    if (m_PressFirstCell != nullptr) {
        const CellPos d = m_PressFirstCell->m_Pos - cellData->m_Pos;
        return std::abs(d.x) > std::abs(d.y) ? SwipeType::Vertical : SwipeType::Horizontal;
    }
    if (!isDown)
        return SwipeType::None;
    if (m_FirstCell != nullptr && CheckIsPair(m_FirstCell, cellData)) {
        CellPair(cellData);
        m_FirstCell = nullptr;
        return SwipeType::FindPair;
    }
    m_PressFirstCell = cellData;
    return SwipeType::CanStart;
}

void BoardBase::PressStartEvent(CellData* cellData)
{
    if (m_IsInPress || m_IsUseSwap || m_IsInSwap || cellData == nullptr)
        return;
    m_IsPressStartSame = false;
    if (m_FirstCell != nullptr) {
        if (m_FirstCell == cellData) {
            m_IsPressStartSame = true;
        } else if (CheckIsPair(m_FirstCell, cellData)) {
            CellPair(cellData);
            m_FirstCell = nullptr;
            return;
        } else if (LineItem* line = GetLineItem(m_FirstCell->m_Pos.x)) {
            line->PairFailure(m_FirstCell->m_Pos.y);
        }
    }
    m_FirstCell = cellData;
    if (LineItem* line = GetLineItem(cellData->m_Pos.x))
        line->CellChecked(cellData->m_Pos.y);
    m_PressCellList.clear();
    m_IsInPress = true;
    m_PressFirstCell = nullptr;
    // The finger now selects cells; the board must not scroll under it.
    if (m_ScrollRect != nullptr)
        m_ScrollRect->SetEnabled(false);
}

CellCheckType BoardBase::PressCellEvent(CellData* cellData)
{
    if (!m_IsInPress || m_IsUseSwap || m_IsInSwap || cellData == nullptr)
        return CellCheckType::None;
    if (m_FirstCell == nullptr) {
        m_FirstCell = cellData;
        return CellCheckType::Checked;
    }
    if (m_FirstCell == cellData || Contains(m_PressCellList, cellData))
        return CellCheckType::None;
    if (CheckIsPair(m_FirstCell, cellData)) {
        CellPair(cellData);
        m_PressFirstCell = nullptr;
        m_FirstCell = nullptr;
        ClearPressData(false);
        return CellCheckType::Checked2;
    }
    m_PressCellList.push_back(cellData);
    return CellCheckType::Checked;
}

void BoardBase::PressOverEvent()
{
    if (!m_IsInPress) {
        m_IsPressStartSame = false;
        return;
    }
    if (!m_PressCellList.empty() || m_IsPressStartSame) {
        DeselectFirstCell();
        m_PressFirstCell = nullptr;
    }
    ClearPressData(true);
}

void BoardBase::ClearPressData(bool pressOver)
{
    for (CellData* cell : m_PressCellList)
        if (LineItem* line = GetLineItem(cell->m_Pos.x))
            line->PairFailure(cell->m_Pos.y);
    m_PressCellList.clear();
    if (pressOver) {
        m_IsInPress = false;
        if (m_ScrollRect != nullptr)
            m_ScrollRect->SetEnabled(true);
    }
    m_IsPressStartSame = false;
}

void BoardBase::DeselectFirstCell()
{
    if (m_FirstCell == nullptr)
        return;
    if (LineItem* line = GetLineItem(m_FirstCell->m_Pos.x))
        line->PairFailure(m_FirstCell->m_Pos.y);
    m_FirstCell = nullptr;
}

void BoardBase::CellPair(CellData* cellData)
{
    if (!m_HintSelectCellList.empty() &&
        (Contains(m_HintSelectCellList, m_FirstCell) || Contains(m_HintSelectCellList, cellData))) {
        DropHintPair();
        EventManager::Instance().TriggerEvent(EventNames::GameFindHintCellItem);
    }
    // A guide cell cleared, with its guide partner or another, takes the guide off.
    if (Contains(m_GuideHintList, m_FirstCell) || Contains(m_GuideHintList, cellData))
        StopGuideHint();
    else if (m_GuideHintList.empty())
        SetGuideHintTimer(true);
    if (!m_IsFindOnePair) {
        m_IsFindOnePair = true;
        EventManager::Instance().TriggerEvent(EventNames::UpdateAddPropState);
    }
    AudioManager::Instance().PlayAudioEffect(MatchSound);
}

void BoardBase::DropHintPair()
{
    for (CellData* cell : m_HintSelectCellList)
        if (LineItem* line = GetLineItem(cell->m_Pos.x))
            line->HintSelect(cell->m_Pos.y, false);
    m_HintSelectCellList.clear();
}

// ---- Hint ------------------------------------------------------------------------------------

bool BoardBase::FindCellDataPair(CellData*& cellData1, CellData*& cellData2)
{
    cellData1 = nullptr;
    cellData2 = nullptr;
    return m_History != nullptr && m_History->TryFindCellPair(cellData1, cellData2);
}

bool BoardBase::CheckCanUseHint()
{
    CellData* cell1 = nullptr;
    CellData* cell2 = nullptr;
    return FindCellDataPair(cell1, cell2);
}

bool BoardBase::HintCellPair()
{
    CellData* cell1 = nullptr;
    CellData* cell2 = nullptr;
    if (!FindCellDataPair(cell1, cell2))
        return false;
    HintSelectCellItem(cell1, cell2);
    return true;
}

void BoardBase::HintSelectCellItem(CellData* cellData1, CellData* cellData2)
{
    if (m_History == nullptr || cellData1 == nullptr || cellData2 == nullptr)
        return;
    DropHintPair();
    m_HintSelectCellList = {cellData1, cellData2};
    for (CellData* cell : m_HintSelectCellList)
        if (LineItem* line = GetLineItem(cell->m_Pos.x))
            line->HintSelect(cell->m_Pos.y, true);
    const int top = std::min(m_History->GetLineShowIndex(cellData1->m_Pos.x),
                             m_History->GetLineShowIndex(cellData2->m_Pos.x));
    LocationScrollRect(std::max(top - 2, 0));
}

void BoardBase::LocationScrollRect(int showIndex)
{
    RectTransform* content = ScrollContent();
    if (content == nullptr)
        return;
    StopScroll();
    // A target past the range would push the rows out of view and let them spring back.
    const float distance = std::clamp(static_cast<float>(showIndex) * RowPitch, 0.0f, ScrollRange());
    const float sign = m_GameMode == GameMode::Survival ? -1.0f : 1.0f;
    m_ScrollTween = platform::UiTweens::DOAnchorPosY(content, sign * distance, ScrollTime);
}

float BoardBase::ScrollRange() const
{
    const RectTransform* content = ScrollContent();
    if (content == nullptr || m_ShowRect == nullptr)
        return 0.0f;
    return std::max(0.0f, content->sizeDelta().y - m_ShowRect->rect().h);
}

RectTransform* BoardBase::ScrollContent() const
{
    return m_ScrollRect != nullptr ? m_ScrollRect->content.Get() : nullptr;
}

void BoardBase::StopScroll()
{
    if (m_ScrollTween)
        m_ScrollTween->Kill();
    m_ScrollTween.reset();
    if (m_ScrollRect != nullptr)
        m_ScrollRect->StopMovement();
}

// ---- Guide hint ------------------------------------------------------------------------------

void BoardBase::SetGuideHintTimer(bool start)
{
    const bool allowed = start && !m_IsGameComplete &&
                         PlayerPrefsUtil::GetInt(ShowAddInterstitialKey) < AddInterstitialFrom;
    Timer* timer = m_GuideTimer.Get();
    if (timer != nullptr && timer->IsDestroying())
        timer = nullptr;
    if (!allowed) {
        if (timer != nullptr) {
            timer->Stop();
            GameObject::Destroy(timer);
        }
        m_GuideTimer.Reset();
        return;
    }
    if (timer == nullptr) {
        timer = ExtensionMethod::CreateTimer(gameObject());
        m_GuideTimer = timer;
    }
    if (timer == nullptr)
        return;
    timer->SetTimer(GuideHintTime, [this] { ShowGuideHintAni(); }, 1, true);
    timer->Play();
}

void BoardBase::ShowGuideHintAni()
{
    CellData* cell1 = nullptr;
    CellData* cell2 = nullptr;
    if (FindCellDataPair(cell1, cell2)) {
        m_GuideHintList = {cell1, cell2};
        for (CellData* cell : m_GuideHintList)
            if (LineItem* line = GetLineItem(cell->m_Pos.x))
                line->GuideHintSelect(cell->m_Pos.y, true);
    }
    SetGuideHintTimer(false);
}

void BoardBase::TakeOffGuideHint()
{
    for (CellData* cell : m_GuideHintList)
        if (LineItem* line = GetLineItem(cell->m_Pos.x))
            line->GuideHintSelect(cell->m_Pos.y, false);
    m_GuideHintList.clear();
}

void BoardBase::StopGuideHint()
{
    TakeOffGuideHint();
    SetGuideHintTimer(true);
}

void BoardBase::GameComplete()
{
    TakeOffGuideHint();
    m_IsGameComplete = true;
    SetGuideHintTimer(false);
}

// ---- Add -------------------------------------------------------------------------------------

bool BoardBase::AddCell()
{
    if (m_History == nullptr)
        return false;
    const bool isAdd = m_History->AddCell();
    SaveHistory();
    RequestAddInterstitial(isAdd);
    if (!isAdd) {
        SetGuideHintTimer(false);
        return false;
    }
    if (m_GuideHintList.empty())
        SetGuideHintTimer(true);
    else if (!CheckIsPair(m_GuideHintList[0], m_GuideHintList[1]))
        StopGuideHint();
    return true;
}

void BoardBase::RequestAddInterstitial(bool isAdd)
{
    // Read before it is raised: the first interstitial comes with the fifth Add ever.
    const int count = PlayerPrefsUtil::GetInt(ShowAddInterstitialKey);
    AdsWrapper* ads = AdsWrapper::Instance();
    if (count >= AddInterstitialFrom && !AdsWrapper::IsRemoveAd() && isAdd && ads != nullptr &&
        ads->IsInterstitialAdReady())
        UIManager::Instance().ShowUI(InterstitialDialogName, {AdPlacement::Interstitital::Add});
    if (count < INT_MAX)
        PlayerPrefsUtil::SetInt(ShowAddInterstitialKey, std::max(count, 0) + 1);
}

void BoardBase::AskLevelStartInterstitial()
{
    const std::string key = GameDefine::ModeKey(GameDefine::FirstInterstitialKey, m_GameMode);
    if (!PlayerPrefsUtil::GetBool(key)) {
        PlayerPrefsUtil::SetBool(key, true);
        return;
    }
    // Without the app's manager (a scene started on its own) there is no ad to show.
    if (GameManager* manager = GameManager::Instance())
        manager->ShowInterstitial(AdPlacement::Interstitital::Level_Start);
}

void BoardBase::SaveHistory()
{
    if (m_SaveHistoryAction)
        m_SaveHistoryAction();
}

// ---- Swap ------------------------------------------------------------------------------------

void BoardBase::UseSwap()
{
    m_IsUseSwap = true;
    m_IsInSwap = false;
    DeselectFirstCell();
    TakeOffGuideHint();
    SetGuideHintTimer(false);
}

void BoardBase::SwapCancel()
{
    if (m_IsInSwap)
        return;
    m_IsUseSwap = false;
    DeselectFirstCell();
    SetGuideHintTimer(true);
}

void BoardBase::SwapCellValue(CellData* cellData)
{
    if (m_History == nullptr || m_FirstCell == nullptr || cellData == nullptr)
        return;
    m_History->SwapValue(m_FirstCell, cellData);
    SaveHistory();
    m_IsInSwap = true;
    StopTask(m_SwapTask);
    m_SwapTask = ExtensionMethod::DelayInvoke(this, [this] { EndSwap(); }, SwapTime);
}

void BoardBase::EndSwap()
{
    m_IsUseSwap = false;
    m_IsInSwap = false;
    EventManager::Instance().TriggerEvent(EventNames::GameSwapCellItemDone);
    SetGuideHintTimer(true);
}

// ---- Shuffle and Undo ------------------------------------------------------------------------

void BoardBase::UseShuffle()
{
    if (m_History == nullptr)
        return;
    DeselectFirstCell();
    m_History->ShuffleLayout();
    SaveHistory();
    TakeOffGuideHint();
    StopScroll();
    ShuffleShowAll();
}

void BoardBase::ShuffleShowAll()
{
    for (LineItem* line : m_AllLineList)
        if (line != nullptr)
            line->ShuffleShow();
}

void BoardBase::Undo(const Step& step)
{
    if (m_History == nullptr)
        return;
    ForgetCellsOutsideRecord();
    DeselectFirstCell();
    StopScroll();
    const auto cellOfStep = [&](std::size_t i) {
        return i < step.m_DataList.size() ? m_History->CellAt(step.m_DataList[i].m_Pos) : nullptr;
    };
    switch (step.m_StepType) {
    case StepType::FindPair: UndoFindPair(cellOfStep(0), cellOfStep(1)); break;
    case StepType::AddCell: UndoAdd(); break;
    case StepType::Change: UndoSwap(cellOfStep(0), cellOfStep(1)); break;
    case StepType::Shuffle: ShuffleShowAll(); break;
    }
    TakeOffGuideHint();
}

bool BoardBase::InRecord(const CellData* cell) const
{
    return std::any_of(m_History->m_LineList.begin(), m_History->m_LineList.end(),
                       [cell](const LineData& line) { return line.Owns(cell); });
}

void BoardBase::ForgetCellsOutsideRecord()
{
    const auto outside = [this](const CellData* cell) { return !InRecord(cell); };
    if (m_FirstCell != nullptr && outside(m_FirstCell))
        m_FirstCell = nullptr;
    if (m_PressFirstCell != nullptr && outside(m_PressFirstCell))
        m_PressFirstCell = nullptr;
    std::erase_if(m_PressCellList, outside);
    // A pair is shown whole or not at all.
    for (std::vector<CellData*>* pair : {&m_HintSelectCellList, &m_GuideHintList})
        if (std::any_of(pair->begin(), pair->end(), outside))
            pair->clear();
}

// ---- Row views -------------------------------------------------------------------------------

LineItem* BoardBase::LineTemplate()
{
    if (m_LineItem != nullptr)
        return m_LineItem;
    if (!m_OwnTemplate)
        m_OwnTemplate = LineItem::CreateTemplate();
    return m_OwnTemplate ? m_OwnTemplate->GetComponent<LineItem>() : nullptr;
}

void BoardBase::InitPool(int defaultRow)
{
    for (int i = 0; i < defaultRow; ++i)
        if (LineItem* line = CreateLineItem())
            m_LineItemPool.push_back(line);
}

LineItem* BoardBase::CreateLineItem()
{
    LineItem* source = LineTemplate();
    if (source == nullptr || m_LineParent == nullptr) {
        platform::Log::Error("BoardBase CreateLineItem without a row template or row parent");
        return nullptr;
    }
    GameObject* object = GameObject::Instantiate(*source->gameObject(), m_LineParent->gameObject());
    auto* line = object->GetComponent<LineItem>();
    line->Init(
        m_GameMode, m_ScrollRect, [this](CellData* cell) { return ClickCellEvent(cell); },
        [this](CellData* cell, bool isDown) { return PressEnterEvent(cell, isDown); },
        [this](CellData* cell) { PressStartEvent(cell); }, [this](CellData* cell) { return PressCellEvent(cell); });
    object->SetActive(false);
    auto* rect = static_cast<RectTransform*>(object->transform());
    const Vector2 edge = m_GameMode == GameMode::Survival ? Vector2{0.5f, 0.0f} : Vector2{0.5f, 1.0f};
    rect->SetPivot(edge);
    rect->SetAnchors(edge, edge);
    return line;
}

LineItem* BoardBase::UseLineItem()
{
    LineItem* line = nullptr;
    if (m_LineItemPool.empty()) {
        line = CreateLineItem();
    } else {
        line = m_LineItemPool.back();
        m_LineItemPool.pop_back();
    }
    if (line != nullptr)
        line->gameObject()->SetActive(true);
    return line;
}

void BoardBase::RecycleLineItem(LineItem* lineItem)
{
    if (lineItem == nullptr)
        return;
    lineItem->gameObject()->SetActive(false);
    if (std::find(m_LineItemPool.begin(), m_LineItemPool.end(), lineItem) == m_LineItemPool.end())
        m_LineItemPool.push_back(lineItem);
}

LineItem* BoardBase::GetLineItem(int lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= static_cast<int>(m_AllLineList.size()))
        return nullptr;
    return m_AllLineList[static_cast<std::size_t>(lineIndex)];
}

// ---- Frame and events ------------------------------------------------------------------------

std::array<std::pair<const char*, BoardBase::EventHandler>, 2> BoardBase::HandledEvents()
{
    return {{{EventNames::GameStopPressCoroutine, &BoardBase::OnStopPressCoroutine},
             {EventNames::StopGuideHint, &BoardBase::OnStopGuideHint}}};
}

void BoardBase::Start()
{
    for (const auto& [name, handler] : HandledEvents())
        EventManager::Instance().RegisterEvent(name, EventDelegateCallback(this, handler));
    m_IsRegistered = true;
}

void BoardBase::OnDestroy()
{
    if (!m_IsRegistered || !EventManager::CheckInstance())
        return;
    for (const auto& [name, handler] : HandledEvents())
        EventManager::Instance().RemoveEvent(name, EventDelegateCallback(this, handler));
    m_IsRegistered = false;
}

void BoardBase::Update()
{
    if (platform::Input::GetMouseButtonUp(0))
        PressOverEvent();
}

void BoardBase::OnStopPressCoroutine(const EventInfo& /*info*/) { m_PressFirstCell = nullptr; }

void BoardBase::OnStopGuideHint(const EventInfo& /*info*/) { StopGuideHint(); }

} // namespace pairwell
