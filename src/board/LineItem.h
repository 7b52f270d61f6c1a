#pragma once

#include "board/CellItem.h"
#include "data/GameMode.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/LifeToken.h"
#include "platform/core/Vector3.h"
#include "rules/CellData.h"
#include "rules/LineData.h"

#include <functional>
#include <memory>
#include <vector>

namespace pairwell::platform {
class CloneMap;
class GameObject;
class ParticleEffect;
class RectTransform;
class ScrollRect;
} // namespace pairwell::platform

namespace pairwell {

// The view of one board row: nine cell views side by side and the row's place in the
// scrolling content. The board shows model rows in it and forwards per-cell requests by column.
class LineItem : public platform::ComponentBase<LineItem> {
public:
    static constexpr int CellCount = 9;
    static constexpr float m_LineSpacing = 4.0f;
    static constexpr float m_LineHeight = 110.0f;
    static constexpr float m_CellDistance = 114.0f;

    LineItem() = default;
    LineItem(const LineItem& other);

    // A row template (row rectangle 1044 x 110, cell parent, the first cell, the row's
    // particles) for the board to copy its row views from; it belongs to no scene.
    static std::unique_ptr<platform::GameObject> CreateTemplate();
    // The same tree as a live object under parent.
    static LineItem* Create(platform::GameObject* parent);

    void Init(GameMode gameMode, platform::ScrollRect* scrollRect, CellItem::ClickAction clickCellAction,
              CellItem::PressEnterAction pressEnterAction, CellItem::PressStartAction pressStartAction,
              CellItem::ClickAction pressAction);

    // An empty row at showIndex; it is named after its list entry (the show index unless given).
    void Show(int showIndex) { Show(showIndex, showIndex); }
    void Show(int showIndex, int entryIndex);
    void Show(LineData* lineData, int showIndex, const CellData* firstCell, const std::vector<CellData*>* hintList,
              const std::vector<CellData*>* guideHintList, bool showAni);
    void SetShowIndex(int showIndex);
    void Move(int showIndex);
    float GetIndexPosY() const;
    bool SetRemianCellData();
    void ShowAddAni();
    void ShowFindLineAni(std::function<void(LineItem*)> completeAction, float time);
    void ShowGuideFindLineAni();
    void ShuffleShow();
    void UndoShow(float time);
    void UndoAdd();
    void UndoPairStart(int index);
    void UndoPair(int index);
    void UndoPair2(int index);
    void SwapCellValue(int columnIndex, int lineDiffer, int columnDiffer);

    platform::Vector3 FindPair(int columnIndex);
    void RewardProp(int columnIndex, PropType propType);
    void RewardTenPass(int columnIndex);
    void ReviveRemove(int columnIndex);
    void PlayDropAni(int index, int length, bool isDrop);
    void PairFailure(int columnIndex);
    void CellChecked(int columnIndex);
    void HintSelect(int columnIndex, bool isSelect);
    void GuideHintSelect(int columnIndex, bool isSelect);
    platform::Vector3 GetCellPosition(int columnIndex) const;

    // The cell view of a column, or null outside 0 to 8.
    CellItem* GetCell(int columnIndex) const;
    int showIndex() const { return m_ShowIndex; }
    // The row shown, or null once the record has let it go.
    LineData* lineData() const { return m_LineLife.Alive() ? m_LineData : nullptr; }

    // Editor-set parts (made by CreateTemplate).
    platform::RectTransform* m_Rect = nullptr;
    platform::RectTransform* m_ItemParent = nullptr;
    CellItem* m_CellTemplate = nullptr;
    platform::ParticleEffect* m_LineParticle = nullptr;

    GameMode m_GameMode = GameMode::Classic;
    std::vector<CellItem*> m_List;
    LineData* m_LineData = nullptr;
    platform::LifeWatch m_LineLife;
    int m_ShowIndex = -1;
    // The board's list entry of an empty row; rows with data take their row index.
    int m_EntryIndex = -1;
    int m_RemainCellNum = 0;

protected:
    void OnCloned(const platform::CloneMap& map) override;

private:
    void SetAnchorPos();
    void Rename();
    static bool SamePos(const CellData* a, const CellData* b);
    static bool InPair(const std::vector<CellData*>* list, const CellData* cell);

    std::shared_ptr<platform::Tween> m_MoveTween;
};

} // namespace pairwell
