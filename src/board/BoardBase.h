#pragma once

#include "board/CellCheckType.h"
#include "board/LineItem.h"
#include "board/SwipeType.h"
#include "data/GameMode.h"
#include "flow/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"
#include "platform/tasks/TaskHandle.h"
#include "rules/CellData.h"
#include "rules/Step.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pairwell::platform {
class GameObject;
class RectTransform;
class ScrollRect;
class Tween;
} // namespace pairwell::platform

namespace pairwell {

class EventInfo;
class HistoryBase;
class Timer;

// The board on screen: keeps the player's selection, turns taps, presses and swipes over the
// cells into pair attempts, runs the props on the board side and the beginners' guide hint,
// pools the row views and remembers the scroll position per mode. The mode boards derive from
// it and do the row layout and the animations of their rules.
class BoardBase : public platform::Component {
public:
    using AddScoreAction = std::function<void(int score, platform::Vector3 worldPosition)>;
    using SaveHistoryAction = std::function<void()>;

    static constexpr float RowPitch = 114.0f;
    static constexpr float GuideHintTime = 20.0f;
    static constexpr float SwapTime = 0.6f;
    static constexpr float ScrollTime = 0.3f;
    // From this many Adds ever on, the player gets interstitials and no guide hint.
    static constexpr int AddInterstitialFrom = 4;
    static constexpr const char* ShowAddInterstitialKey = "ShowAddInterstitial";
    static constexpr const char* ScrollPosKeyFormat = "{0}GameScrollPos";
    static constexpr const char* InterstitialDialogName = "InterstitialDialog";
    static constexpr const char* MatchSound = "number_match";

    BoardBase() = default;
    BoardBase(const BoardBase&) = delete;
    ~BoardBase() override;

    // The editor-set part of a board on its own object: a scroll view of showSize with a
    // clipping viewport and the row parent (1044 wide, hanging from the top, or standing on the
    // bottom in Survival) as its content. Sets the first three editor fields.
    void BuildView(platform::Vector2 showSize, bool fromBottom);

    virtual void Init(GameMode gameMode, AddScoreAction addScoreAction, SaveHistoryAction saveHistoryAction);
    virtual void LoadLevel(HistoryBase* history);
    virtual bool CheckCanUseAdd() = 0;
    virtual bool AddCell();
    virtual bool CheckIsPair(CellData* cellData1, CellData* cellData2);

    void SetGameState(GameState gameState);
    void SaveScrollPos(bool isClear);

    void SwapCancel();
    void UseShuffle();
    void Undo(const Step& step);
    bool IsHintShow() const { return !m_HintSelectCellList.empty(); }
    bool CheckCanUseHint();
    bool HintCellPair();
    void GameComplete();

    // The callbacks every cell view gets.
    CellCheckType ClickCellEvent(CellData* cellData);
    SwipeType PressEnterEvent(CellData* cellData, bool isDown);
    void PressStartEvent(CellData* cellData);
    CellCheckType PressCellEvent(CellData* cellData);
    void PressOverEvent();

    void LocationScrollRect(int showIndex);
    void SetGuideHintTimer(bool start);
    void ShowGuideHintAni();
    void StopGuideHint();

    void InitPool(int defaultRow);
    LineItem* CreateLineItem();
    LineItem* UseLineItem();
    void RecycleLineItem(LineItem* lineItem);

    // The row view of a record row, or null while it has none.
    LineItem* GetLineItem(int lineIndex) const;

    // Editor-set.
    platform::ScrollRect* m_ScrollRect = nullptr;
    platform::RectTransform* m_ShowRect = nullptr;
    platform::RectTransform* m_LineParent = nullptr;
    // The row template; without one the board makes and keeps its own.
    LineItem* m_LineItem = nullptr;

    GameMode m_GameMode = GameMode::Classic;
    AddScoreAction m_AddScoreAction;
    SaveHistoryAction m_SaveHistoryAction;
    // Index = row index of the record; null while the row has no view.
    std::vector<LineItem*> m_AllLineList;
    GameState m_GameState = GameState::Ready;
    HistoryBase* m_History = nullptr;
    bool m_IsFindOnePair = false;
    CellData* m_PressFirstCell = nullptr;
    CellData* m_FirstCell = nullptr;
    bool m_IsPressStartSame = false;
    bool m_IsInPress = false;
    std::vector<CellData*> m_PressCellList;
    // Empty while no pair is shown.
    std::vector<CellData*> m_HintSelectCellList;
    bool m_IsUseSwap = false;
    bool m_IsInSwap = false;
    platform::WeakRef<Timer> m_GuideTimer;
    std::vector<CellData*> m_GuideHintList;
    std::string m_GameScrollPosStr;
    std::vector<LineItem*> m_LineItemPool;

    // Clears the pair of m_FirstCell and cellData; the mode boards let the rules clear it first.
    virtual void CellPair(CellData* cellData);
    virtual bool FindCellDataPair(CellData*& cellData1, CellData*& cellData2);
    virtual void HintSelectCellItem(CellData* cellData1, CellData* cellData2);
    virtual void UseSwap();
    virtual void SwapCellValue(CellData* cellData);
    // Shown after the record took the step back.
    virtual void UndoFindPair(CellData* cell1, CellData* cell2) = 0;
    virtual void UndoAdd() = 0;
    virtual void UndoSwap(CellData* cell1, CellData* cell2) = 0;

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void ClearPressData(bool pressOver);
    // Asks the save callback, which the tutorial boards go without.
    void SaveHistory();
    // Every existing row view plays its shuffle animation; the Classic board also follows the
    // rows a shuffle (or its undo) emptied of open numbers or gave numbers back.
    virtual void ShuffleShowAll();
    // The selected first cell loses its look and the selection.
    void DeselectFirstCell();
    // The guide animation comes off both cells and the pair is dropped; the timer is left alone.
    void TakeOffGuideHint();
    // The scroll view's content (the row parent), or null without a scroll view.
    platform::RectTransform* ScrollContent() const;
    // How far the content may scroll from its rest: its height beyond the visible area.
    virtual float ScrollRange() const;
    void StopScroll();
    // Both Hint cells lose the hint look and the pair is dropped.
    void DropHintPair();
    // The very first game of a mode starts without the level-start interstitial; every later
    // load asks for one.
    void AskLevelStartInterstitial();

private:
    using EventHandler = void (BoardBase::*)(const EventInfo&);
    static std::array<std::pair<const char*, EventHandler>, 2> HandledEvents();
    void OnStopPressCoroutine(const EventInfo& info);
    void OnStopGuideHint(const EventInfo& info);
    void EndSwap();
    void RequestAddInterstitial(bool isAdd);
    // Drops every remembered cell the record no longer holds (an undone Add removes rows).
    void ForgetCellsOutsideRecord();
    bool InRecord(const CellData* cell) const;
    LineItem* LineTemplate();

    std::unique_ptr<platform::GameObject> m_OwnTemplate;
    std::shared_ptr<platform::Tween> m_ScrollTween;
    platform::TaskHandle m_SwapTask;
    bool m_IsRegistered = false;
    bool m_IsGameComplete = false;
};

} // namespace pairwell
