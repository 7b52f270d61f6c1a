#pragma once

#include "board/BoardBase.h"
#include "data/GameMode.h"
#include "platform/tasks/TaskHandle.h"
#include "rules/CellPos.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pairwell::platform {
class Sequence;
}

namespace pairwell {

// The board of Classic and Dynamic: rows grow downwards up to 1000 shown rows, so only the rows
// near the view have row views (taken from the pool and given back as they scroll past). It
// animates cleared rows collapsing, rows sliding into place, Add filling the end and the undo of
// pairs and of Add, and places the pair rewards: a prop after a number of pairs, or the season
// pass moon while the pass asks for one.
class CheckerBoard : public BoardBase {
public:
    static constexpr int m_MinSpaceLineNum = 2;
    static constexpr int m_ReservedSpaceLineNum = 2;
    static constexpr int MaxShowRows = 1000;
    static constexpr float LineClearTime = 0.5f;
    static constexpr float LineMoveTime = 0.3f;
    static constexpr float GrowTimePerRow = 0.2f;
    static constexpr float UndoLookDelay = 0.3f;
    static constexpr float HintLookDelay = 0.3f;
    // A Hint pair further than this many rows from the view is jumped to, not scrolled to.
    static constexpr int HintScrollRows = 3;
    // Without the banner the board reaches this far down.
    static constexpr float NoAdsBottom = 260.0f;
    static constexpr int RewardBaseTarget = 30;
    static constexpr int RewardTargetPerLevel = 5;
    static constexpr int RewardMaxTarget = 80;
    // Targets above this take the prop from the cycle of four (no Shuffle).
    static constexpr int RewardShortCycleFrom = 70;
    static constexpr const char* FindPairCountFormat = "FindPairCount_{0}";
    static constexpr const char* RewardPropTargetFormat = "RewardPropTarget_{0}";
    static constexpr const char* RewardTypeIndexFormat = "RewardTypeIndex_{0}";
    static constexpr const char* LineMatchSound = "number_line_match";
    static constexpr const char* LineParentSizeId = "UpdateLineParentSize";

    CheckerBoard() = default;
    CheckerBoard(const CheckerBoard&) = delete;
    ~CheckerBoard() override;

    void Init(GameMode gameMode, AddScoreAction addScoreAction, SaveHistoryAction saveHistoryAction) override;
    void LoadLevel(HistoryBase* history) override;
    bool CheckCanUseAdd() override;
    bool AddCell() override;
    void CellPair(CellData* cellData) override;
    void HintSelectCellItem(CellData* cellData1, CellData* cellData2) override;
    void SwapCellValue(CellData* cellData) override;
    void UndoFindPair(CellData* cell1, CellData* cell2) override;
    void UndoAdd() override;
    void UndoSwap(CellData* cell1, CellData* cell2) override;
    void ShuffleShowAll() override;

    void UpdateLineParentSize(bool playAni, float waitTime);
    // The view showing the row at this show index (taken from the pool when it has none), or
    // null outside the list.
    LineItem* ShowLineItem(int showIndex, bool showAni = false);
    void HideLineItem(int showIndex);
    void UpdateAllLineList();
    // Jumps the content to the show index and shows exactly the rows of the new window.
    void RefreshLineItemShow(int showIndex);
    // Runs a pending delayed step of the row layout at once, so the list never changes under it.
    void FinishPendingLayout();

    // The show index of a list entry: record rows by the record (-1 when cleared), the empty
    // rows below them counted on.
    int EntryShowIndex(int lineIndex) const;
    bool InWindow(int showIndex) const { return showIndex >= m_ShowFirstIndex && showIndex <= m_ShowLastIndex; }

    int m_UseLastLineIndex = -1;
    int m_ShowLastLineIndex = 0;
    int m_FindPairCount = 0;
    int m_RewardPropTarget = 0;
    int m_DefaultShowRowNum = 1;
    std::string FindPairCount;
    std::string RewardPropTarget;
    std::string RewardTypeIndex;
    int m_ShowIndex = 0;
    int m_ShowFirstIndex = 0;
    int m_ShowLastIndex = -1;

protected:
    void Update() override;
    float ScrollRange() const override;

private:
    // Pair rewards.
    void ClearRewardProgress();
    void ReadRewardProgress();
    void SaveProgress();
    void CountOnePair(CellData* cell);
    void PlaceRewardProp(int typeIndex, CellData* cell);
    void PlaceRewardMoon(CellData* cell);

    // Loading.
    // A saved position outside the content is taken back inside it.
    void ClampScrollToContent();

    // Window and rows.
    int TopShowIndex() const;
    int ClampTop(int showIndex) const;
    void SetWindow(int top);
    // Shows the rows that entered the window and hides those that left it.
    void FollowWindow();
    // Every show index of the window gets its view; with growBack record rows newly shown grow in.
    void FillWindow(bool growBack);
    void BuildWindowRows();
    void ShowRow(LineItem* view, int lineIndex, int showIndex, bool showAni);
    LineItem* TakeView(int lineIndex);
    void Recycle(LineItem* view);
    void RecycleAll();
    void KillSizeAnimation();

    // Delayed steps of the row layout; one at a time, finished before the next change.
    void RunAfter(float seconds, std::function<void()> step);
    // Every view moves to its row's show index; views leaving the window go back to the pool.
    void MoveViewsToPlaces();
    bool AnyViewOffPlace() const;

    // Row collapse after a pair or a shuffle that cleared rows with views.
    void CollapseRows(const std::vector<int>& clearedRows);
    void ClearRowView(int lineIndex);
    void SlideInRows(int count);
    // Rows came back: views make room, then the rows grow in.
    void OpenRestoredRows();

    // Add.
    void PlayAddOnRowsAfter(int lastRow);
    void ShowAddedRows(int lastRow, int firstNewShow);

    // Hint and Swap.
    void DelayHintLook(CellPos pos1, CellPos pos2);
    void PlaySwap(CellData* from, CellData* to);

    // Undo.
    void ShowUndonePair(CellPos pos1, CellPos pos2);
    bool IsRestoredRow(int lineIndex, bool sameRow) const;
    bool IsVisible(int showIndex) const;
    void RestoreCells(CellPos pos1, CellPos pos2, bool restored1, bool restored2);
    void UndoLook(CellPos pos, float secondHalfDelay);
    void ForgetRemovedRows();
    void EmptyRowsPastRecord();

    std::function<void()> m_PendingLayout;
    platform::TaskHandle m_PendingTask;
    std::shared_ptr<platform::Sequence> m_SizeSequence;
    // Row views playing their clear animation: they go back to the pool when it ends.
    std::vector<LineItem*> m_ClearingLines;
};

} // namespace pairwell
