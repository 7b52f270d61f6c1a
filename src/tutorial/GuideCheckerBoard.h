#pragma once

#include "board/BoardBase.h"
#include "platform/core/Color.h"
#include "rules/CellPos.h"
#include "rules/FindType.h"
#include "rules/LinkType.h"

#include <array>
#include <memory>
#include <vector>

namespace pairwell::platform {
class GameObject;
class Image;
class RectTransform;
class Sequence;
} // namespace pairwell::platform

namespace pairwell {

// The board of the two tutorials: a few rows of a small fixed board, all on screen at once.
// Each step narrows the link and value rules to what it teaches, and a pointing hand shows the
// player the pair to clear. A row whose nine numbers are all cleared leaves the screen and the
// rows below close up, with an empty row sliding in at the bottom; Add writes into the empty rows.
class GuideCheckerBoard : public BoardBase {
public:
    static constexpr int DefaultShowRowNum = 4;
    static constexpr const char* GuideHandAniId = "GuideHandAni";
    static constexpr const char* LineMatchSound = "number_line_match";
    static constexpr platform::Color HideColor{1.0f, 1.0f, 1.0f, 0.0f};

    // The hand's round: wait, show on the first cell and press, then the same on the second.
    static constexpr float HandStartWait = 1.0f;
    static constexpr float HandFadeInTime = 0.2f;
    static constexpr float HandPressTime = 0.4f;
    static constexpr float HandPressScale = 0.86f;
    static constexpr float HandFadeOutTime = 0.3f;
    static constexpr float HandBetweenWait = 0.3f;
    static constexpr float HandEndWait = 0.5f;

    GuideCheckerBoard() = default;
    GuideCheckerBoard(const GuideCheckerBoard&) = delete;
    ~GuideCheckerBoard() override;

    // The board's object tree under parent: the scroll view with its row parent, showRows rows
    // high and 1044 wide, and the hand above the rows. The caller places the returned board's
    // rectangle and then calls Init.
    static GuideCheckerBoard* Build(platform::GameObject* parent, int showRows = DefaultShowRowNum);

    // Fills the pool with one row view per row on screen.
    void Init(GameMode gameMode, AddScoreAction addScoreAction, SaveHistoryAction saveHistoryAction) override;
    // Rows on screen: the view's height and the pool follow. Takes effect at the next LoadLevel
    // for the rows shown.
    void InitUI(int showRowNum);
    // Forgets the selection and the hand, recycles the row views and shows the record's rows
    // from the top, with empty rows below up to the rows on screen.
    void LoadLevel(HistoryBase* history) override;
    bool CheckCanUseAdd() override { return true; }
    bool AddCell() override;
    bool CheckIsPair(CellData* cellData1, CellData* cellData2) override;
    void CellPair(CellData* cellData) override;
    bool FindCellDataPair(CellData*& cellData1, CellData*& cellData2) override;
    // Arms Swap and shows the record's swap suggestion with the hand.
    void UseSwap() override;
    void SwapCellValue(CellData* cellData) override;
    void UndoFindPair(CellData* cell1, CellData* cell2) override;
    void UndoAdd() override;
    void UndoSwap(CellData* cell1, CellData* cell2) override;
    // As the base, but scrolled no further than the last row allows.
    void HintSelectCellItem(CellData* cellData1, CellData* cellData2) override;

    // The rules of the current step; LinkType None accepts no pair.
    void SetMergeType(LinkType linkType, MergeType mergeType);
    // Shows the first pair under the step's rules with the hand, unless a pair is shown already.
    void GuideHint();
    // The hand's endless round over the two shown cells; nothing unless two cells are shown.
    void PlayGuideHandAni();
    void StopGuideHandAni();
    bool IsGuideHandPlaying() const;

    // Where a list entry stands on screen: record rows by their place in m_UseLineIndexList
    // (-1 once cleared), the empty rows after them; -1 outside the list.
    int EntryShowIndex(int lineIndex) const;
    // Record rows on screen and the empty rows below them.
    int ShownRowCount() const;

    // Editor-set (made by Build).
    platform::RectTransform* m_HandRect = nullptr;
    platform::Image* m_HandImage = nullptr;
    platform::Image* m_HandShadow = nullptr;

    // Record rows on screen, in screen order.
    std::vector<int> m_UseLineIndexList;
    int m_UseLastLineIndex = -1;
    LinkType m_LinkType = LinkType::Freedom;
    MergeType m_MergeType = MergeType::Freedom;
    int m_DefaultShowRowNum = DefaultShowRowNum;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildHand();
    void ResizeView();
    void TopUpPool();
    void RecycleAll();
    void Recycle(LineItem* view);
    int RecordRowCount() const;
    bool IsUsed(int lineIndex) const;
    // Shows the record row (or an empty row past the record) of an entry in its view, taking one
    // from the pool when it has none.
    LineItem* ShowEntry(int lineIndex, bool showAni);
    // The pair's cells take the cleared look; answers where the second one stands.
    platform::Vector3 ShowPairCleared(const std::array<CellPos, 2>& pair);
    // Rows the pair cleared leave the screen, and as many empty rows come in below.
    void ClearRows(const std::array<CellPos, 2>& pair);
    // The cleared row's view plays its burst and fades; an empty row comes in at showIndex.
    void ClearRow(int lineIndex, int newRowShowIndex);
    // Every view slides to the place of its entry.
    void MoveViewsToPlaces();
    void UpdateContentSize();

    void PlaySwap(CellData* from, CellData* to);
    void DropShownPair();

    // The hand at a shown cell's place, invisible and at scale 1.
    void PlaceHand(CellPos pos);
    void AppendHandPress(platform::Sequence& sequence);
    void SetHandAlpha(float alpha);
    void OnFindHintCellItem(const EventInfo& info);

    std::shared_ptr<platform::Sequence> m_HandSequence;
    // Views of cleared rows, back to the pool once their burst has played.
    std::vector<LineItem*> m_ClearingLines;
    bool m_IsInit = false;
    bool m_IsListening = false;
};

} // namespace pairwell
