#include "board/LineItem.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "shell/Theme.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// As long as a cell's number takes to fade out when its Add is undone.
constexpr float UndoAddFadeTime = 0.5f;

RectTransform* AddRect(const char* name, GameObject* parent)
{
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}

// Cells hang centred in the row, one pitch apart.
float CellX(int column)
{
    return static_cast<float>(column - LineItem::CellCount / 2) * LineItem::m_CellDistance;
}

void Build(GameObject* root)
{
    auto* rect = static_cast<RectTransform*>(root->transform());
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({Theme::Board::Width, LineItem::m_LineHeight});
    auto* line = root->AddComponent<LineItem>();
    line->m_Rect = rect;

    line->m_ItemParent = AddRect("ItemParent", root);
    line->m_ItemParent->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    line->m_ItemParent->SetSizeDelta({0.0f, 0.0f});
    line->m_CellTemplate = CellItem::Create(line->m_ItemParent->gameObject());
    static_cast<RectTransform*>(line->m_CellTemplate->transform())->SetAnchoredPosition({CellX(0), 0.0f});

    line->m_LineParticle = AddRect("LineParticle", root)->gameObject()->AddComponent<platform::ParticleEffect>();
    line->m_LineParticle->rectTransform()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    line->m_LineParticle->rectTransform()->SetSizeDelta({0.0f, 0.0f});
    line->m_LineParticle->color = Theme::CellView::LineSpark;
    line->m_LineParticle->burstCount = 36;
    line->m_LineParticle->lifetime = 0.6f;
    line->m_LineParticle->angleMin = 20.0f;
    line->m_LineParticle->angleMax = 160.0f;
}

// The growing boards stand on the sky: only a place that holds a number, open or cleared, has a
// tile; the Survival well keeps its slots, so the player sees how full it is.
void HideEmptyTiles(const std::vector<CellItem*>& cells, GameMode gameMode, float fadeTime = 0.0f)
{
    if (gameMode == GameMode::Survival)
        return;
    for (CellItem* cell : cells) {
        platform::Image* tile = cell->m_BgImage;
        if (tile == nullptr)
            continue;
        // A place filled again before its tile faded keeps the tile its cell gave it.
        platform::TweenManager::KillTweensOf(tile);
        if (cell->HoldsNumber())
            continue;
        if (fadeTime > 0.0f)
            platform::UiTweens::DOFade(tile, 0.0f, fadeTime);
        else
            tile->color.a = 0.0f;
    }
}

} // namespace

LineItem::LineItem(const LineItem& other)
    : ComponentBase<LineItem>(other), m_Rect(other.m_Rect), m_ItemParent(other.m_ItemParent),
      m_CellTemplate(other.m_CellTemplate), m_LineParticle(other.m_LineParticle), m_GameMode(other.m_GameMode),
      m_List(other.m_List)
{
}

void LineItem::OnCloned(const platform::CloneMap& map)
{
    m_Rect = map.Map(m_Rect);
    m_ItemParent = map.Map(m_ItemParent);
    m_CellTemplate = map.Map(m_CellTemplate);
    m_LineParticle = map.Map(m_LineParticle);
    for (CellItem*& cell : m_List)
        cell = map.Map(cell);
}

std::unique_ptr<GameObject> LineItem::CreateTemplate()
{
    auto root = GameObject::CreateTemplate<RectTransform>("Line");
    Build(root.get());
    return root;
}

LineItem* LineItem::Create(GameObject* parent)
{
    GameObject* root = GameObject::Create<RectTransform>("Line", parent);
    Build(root);
    return root->GetComponent<LineItem>();
}

void LineItem::Init(GameMode gameMode, platform::ScrollRect* scrollRect, CellItem::ClickAction clickCellAction,
                    CellItem::PressEnterAction pressEnterAction, CellItem::PressStartAction pressStartAction,
                    CellItem::ClickAction pressAction)
{
    m_GameMode = gameMode;
    m_List.clear();
    if (m_CellTemplate == nullptr || m_ItemParent == nullptr)
        return;
    m_List.push_back(m_CellTemplate);
    for (int column = 1; column < CellCount; ++column) {
        GameObject* copy = GameObject::Instantiate(*m_CellTemplate->gameObject(), m_ItemParent->gameObject());
        static_cast<RectTransform*>(copy->transform())->SetAnchoredPosition({CellX(column), 0.0f});
        m_List.push_back(copy->GetComponent<CellItem>());
    }
    for (CellItem* cell : m_List)
        cell->Init(gameMode, scrollRect, clickCellAction, pressEnterAction, pressStartAction, pressAction);
    Rename();
}

CellItem* LineItem::GetCell(int columnIndex) const
{
    if (columnIndex < 0 || columnIndex >= static_cast<int>(m_List.size()))
        return nullptr;
    return m_List[static_cast<std::size_t>(columnIndex)];
}

// ---- showing a row ----

void LineItem::Show(int showIndex, int entryIndex)
{
    if (lineData() == nullptr && m_ShowIndex == showIndex && m_EntryIndex == entryIndex)
        return;
    m_LineData = nullptr;
    m_ShowIndex = showIndex;
    m_EntryIndex = entryIndex;
    SetAnchorPos();
    for (CellItem* cell : m_List)
        cell->Show();
    HideEmptyTiles(m_List, m_GameMode);
    Rename();
}

void LineItem::Show(LineData* lineData, int showIndex, const CellData* firstCell,
                    const std::vector<CellData*>* hintList, const std::vector<CellData*>* guideHintList,
                    bool showAni)
{
    m_LineData = lineData;
    m_LineLife = lineData != nullptr ? lineData->Watch() : platform::LifeWatch();
    m_ShowIndex = showIndex;
    SetAnchorPos();
    m_RemainCellNum = lineData != nullptr ? lineData->GetRemainNum() : CellCount;
    Rename();
    if (lineData == nullptr)
        return;
    for (int column = 0; column < static_cast<int>(m_List.size()); ++column) {
        CellItem* cell = m_List[static_cast<std::size_t>(column)];
        CellData* data = lineData->CellAt(column);
        cell->Show(data, showAni, m_LineLife);
        if (SamePos(data, firstCell))
            cell->CellChecked();
        if (InPair(hintList, data))
            cell->HintSelect(true);
        if (InPair(guideHintList, data))
            cell->GuideHintSelect(true);
    }
    HideEmptyTiles(m_List, m_GameMode);
}

bool LineItem::SamePos(const CellData* a, const CellData* b)
{
    return a != nullptr && b != nullptr && a->m_Pos == b->m_Pos;
}

bool LineItem::InPair(const std::vector<CellData*>* list, const CellData* cell)
{
    if (list == nullptr || list->empty())
        return false;
    return SamePos((*list)[0], cell) || (list->size() > 1 && SamePos((*list)[1], cell));
}

void LineItem::Rename()
{
    const LineData* data = lineData();
    const int row = data != nullptr ? data->m_LineIndex : m_EntryIndex;
    gameObject()->SetName(fmt::format("Line {}", row));
    for (std::size_t column = 0; column < m_List.size(); ++column)
        m_List[column]->gameObject()->SetName(fmt::format("Cell {}-{}", row, column));
}

// ---- place in the content ----

float LineItem::GetIndexPosY() const
{
    const float y = static_cast<float>(m_ShowIndex) * m_CellDistance + m_LineSpacing;
    return m_GameMode == GameMode::Survival ? y : -y;
}

void LineItem::SetAnchorPos()
{
    // A running move finishes on its own.
    if (m_Rect == nullptr || (m_MoveTween && m_MoveTween->IsActive()))
        return;
    m_Rect->SetAnchoredPosition({0.0f, GetIndexPosY()});
}

void LineItem::SetShowIndex(int showIndex)
{
    m_ShowIndex = showIndex;
    SetAnchorPos();
}

void LineItem::Move(int showIndex)
{
    if (showIndex == m_ShowIndex || m_Rect == nullptr)
        return;
    m_ShowIndex = showIndex;
    platform::TweenManager::KillTweensOf(m_Rect);
    m_MoveTween = platform::UiTweens::DOAnchorPosY(m_Rect, GetIndexPosY(), 0.3f);
}

// ---- whole-row animations ----

bool LineItem::SetRemianCellData()
{
    LineData* row = lineData();
    if (row == nullptr || m_RemainCellNum <= 0)
        return true;
    const int remain = row->GetRemainNum();
    for (int column = CellCount - m_RemainCellNum; column <= CellCount - 1 - remain; ++column)
        if (CellItem* cell = GetCell(column))
            cell->Show(row->CellAt(column), true, m_LineLife);
    HideEmptyTiles(m_List, m_GameMode);
    m_RemainCellNum = remain;
    return false;
}

void LineItem::ShowAddAni()
{
    LineData* row = lineData();
    if (row == nullptr)
        return;
    for (std::size_t column = 0; column < m_List.size(); ++column) {
        const CellData* data = row->CellAt(static_cast<int>(column));
        if (data != nullptr && data->HasValue())
            m_List[column]->ShowAddAni(true);
    }
}

void LineItem::ShowFindLineAni(std::function<void(LineItem*)> completeAction, float time)
{
    ShowGuideFindLineAni();
    for (CellItem* cell : m_List)
        cell->ShowFindLineAni(time);
    StartTask([this, time, completeAction = std::move(completeAction)]() -> platform::Routine {
        co_await platform::Wait::Seconds(time);
        if (completeAction)
            completeAction(this);
    });
}

void LineItem::ShowGuideFindLineAni()
{
    if (m_LineParticle != nullptr)
        m_LineParticle->Play();
}

void LineItem::ShuffleShow()
{
    for (CellItem* cell : m_List)
        cell->ShuffleShow();
}

void LineItem::UndoShow(float time)
{
    for (CellItem* cell : m_List)
        cell->UndoShow(time);
}

void LineItem::UndoAdd()
{
    LineData* row = lineData();
    if (m_GameMode != GameMode::Survival)
        m_RemainCellNum = row != nullptr ? row->GetRemainNum() : CellCount;
    for (std::size_t column = 0; column < m_List.size(); ++column) {
        const CellData* data = row != nullptr ? row->CellAt(static_cast<int>(column)) : nullptr;
        if (data == nullptr || !data->HasValue())
            m_List[column]->UndoAdd();
    }
    HideEmptyTiles(m_List, m_GameMode, UndoAddFadeTime);
}

void LineItem::SwapCellValue(int columnIndex, int lineDiffer, int columnDiffer)
{
    CellItem* cell = GetCell(columnIndex);
    if (cell == nullptr)
        return;
    const float up = static_cast<float>(lineDiffer) * m_CellDistance;
    cell->SwapCellValue({static_cast<float>(columnDiffer) * m_CellDistance, m_GameMode == GameMode::Survival ? up : -up});
}

// ---- forwarded by column ----

void LineItem::UndoPairStart(int index)
{
    if (CellItem* cell = GetCell(index))
        cell->UndoPairStart();
}

void LineItem::UndoPair(int index)
{
    if (CellItem* cell = GetCell(index))
        cell->UndoPair();
}

void LineItem::UndoPair2(int index)
{
    if (CellItem* cell = GetCell(index))
        cell->UndoPair2();
}

platform::Vector3 LineItem::FindPair(int columnIndex)
{
    CellItem* cell = GetCell(columnIndex);
    if (cell == nullptr)
        return transform()->position();
    cell->FindPair();
    return cell->GetWorldPosition();
}

void LineItem::RewardProp(int columnIndex, PropType propType)
{
    if (CellItem* cell = GetCell(columnIndex))
        cell->RewardProp(propType);
}

void LineItem::RewardTenPass(int columnIndex)
{
    if (CellItem* cell = GetCell(columnIndex))
        cell->RewardTenPass();
}

void LineItem::ReviveRemove(int columnIndex)
{
    if (CellItem* cell = GetCell(columnIndex))
        cell->ReviveRemove();
}

void LineItem::PlayDropAni(int index, int length, bool isDrop)
{
    if (CellItem* cell = GetCell(index))
        cell->PlayDropAni(length, isDrop);
}

void LineItem::PairFailure(int columnIndex)
{
    if (CellItem* cell = GetCell(columnIndex))
        cell->PairFailure();
}

void LineItem::CellChecked(int columnIndex)
{
    if (CellItem* cell = GetCell(columnIndex))
        cell->CellChecked();
}

void LineItem::HintSelect(int columnIndex, bool isSelect)
{
    if (CellItem* cell = GetCell(columnIndex))
        cell->HintSelect(isSelect);
}

void LineItem::GuideHintSelect(int columnIndex, bool isSelect)
{
    if (CellItem* cell = GetCell(columnIndex))
        cell->GuideHintSelect(isSelect);
}

platform::Vector3 LineItem::GetCellPosition(int columnIndex) const
{
    const CellItem* cell = GetCell(columnIndex);
    return cell != nullptr ? cell->GetWorldPosition() : transform()->position();
}

} // namespace pairwell
