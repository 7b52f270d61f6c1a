#include "board/CheckerBoardTest.h"

#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

namespace pairwell::checkertest {
namespace {

class CheckerBoardUndoTest : public CheckerBoardTest {
protected:
    // 30 plain rows; row 2 holds a 5 5 pair that clears it, row 5 a 9 1 pair that does not.
    void LoadPairs()
    {
        std::vector<std::vector<int>> rows = PlainRows(30);
        rows[2] = {-1, -2, -3, -4, 5, 5, -7, -8, -9};
        rows[5] = {9, 1, 3, 4, 5, 6, 7, 8, 2};
        Load(Record(rows));
    }

    Color LabelColor(CellPos pos) const { return board->GetLineItem(pos.x)->GetCell(pos.y)->m_Text->color; }

    // Every row view the board made, shown, clearing or pooled, holds only rows and cells that
    // the record still has.
    void ExpectNoViewOutsideRecord() const
    {
        const GameObject* parent = board->m_LineParent->gameObject();
        for (int i = 0; i < parent->childCount(); ++i) {
            const auto* view = parent->transform()->GetChild(i)->gameObject()->GetComponent<LineItem>();
            if (view == nullptr)
                continue;
            const LineData* row = view->lineData();
            EXPECT_TRUE(row == nullptr || Owned(row)) << "view " << i;
            for (const CellItem* cell : view->m_List)
                EXPECT_TRUE(cell->cellData() == nullptr || OwnedCell(cell->cellData())) << "view " << i;
        }
    }

    bool Owned(const LineData* row) const
    {
        for (const LineData& line : history().m_LineList)
            if (&line == row)
                return true;
        return false;
    }
    bool OwnedCell(const CellData* cell) const
    {
        for (const LineData& line : history().m_LineList)
            if (line.Owns(cell))
                return true;
        return false;
    }

    void Settle(const std::string& when)
    {
        RunFrames(SettleFrames);
        ExpectBoardShowsRecord(true, when);
    }
};

TEST_F(CheckerBoardUndoTest, VisiblePairWithoutARestoredRowTurnsBackToItsColour)
{
    LoadPairs();
    ASSERT_TRUE(Pair({5, 0}, {5, 1}));
    Settle("after the pair");
    UndoLast();
    EXPECT_NEAR(LabelColor({5, 0}).a, CellItem::PairColor.a, 0.02f) << "starts from the pair colour";
    EXPECT_FALSE(Cell(5, 0)->m_IsFind);
    ExpectBoardShowsRecord(false, "at the undo");
    Settle("settled");
    EXPECT_NEAR(LabelColor({5, 1}).a, 1.0f, 0.02f);
}

TEST_F(CheckerBoardUndoTest, VisiblePairWithARestoredRowMakesRoomThenGrowsTheRowBack)
{
    LoadPairs();
    ASSERT_TRUE(Pair({2, 4}, {2, 5}));
    Settle("after the pair");
    const LineItem* below = board->GetLineItem(3);
    UndoLast();
    EXPECT_EQ(board->GetLineItem(2), nullptr) << "the row comes back after the others made room";
    RunFrames(20);
    EXPECT_FLOAT_EQ(ViewY(*below), RowY(3));
    const LineItem* restored = board->GetLineItem(2);
    ASSERT_NE(restored, nullptr);
    EXPECT_LT(restored->GetCell(0)->m_BgImage->transform()->localScale().x, 0.5f) << "it grows back";
    Settle("settled");
}

TEST_F(CheckerBoardUndoTest, PairOutOfViewIsShownByARebuildNearIt)
{
    struct Case {
        CellPos first, second;
        bool restoresRow;
    };
    for (const Case& c : {Case{{5, 0}, {5, 1}, false}, Case{{2, 4}, {2, 5}, true}}) {
        SCOPED_TRACE(c.restoresRow ? "with a restored row" : "without a restored row");
        LoadPairs();
        ASSERT_TRUE(Pair(c.first, c.second));
        RunFrames(SettleFrames);
        board->RefreshLineItemShow(15);
        UndoLast();
        EXPECT_FLOAT_EQ(ContentY(), static_cast<float>(c.first.x - 1) * BoardBase::RowPitch);
        ASSERT_NE(board->GetLineItem(c.first.x), nullptr);
        ExpectBoardShowsRecord(false, "at the undo");
        Settle("settled");
        Unload();
    }
}

TEST_F(CheckerBoardUndoTest, UndoOfAddTakesTheAddedRowsAway)
{
    struct Case {
        const char* what;
        int rows;
    };
    // A short board keeps its view; a long one is rebuilt at its new end.
    for (const Case& c : {Case{"short board", 3}, Case{"long board", 30}}) {
        SCOPED_TRACE(c.what);
        Load(Record(PlainRows(c.rows)));
        ASSERT_TRUE(board->AddCell());
        RunFrames(SettleFrames);
        UndoLast();
        ASSERT_EQ(Rows(), c.rows);
        ExpectBoardShowsRecord(false, "at the undo");
        EXPECT_LE(static_cast<int>(board->m_AllLineList.size()), c.rows + 2 + board->m_DefaultShowRowNum);
        Settle("settled");
        Unload();
    }
}

TEST_F(CheckerBoardUndoTest, UndoOfAddDuringTheFadeOfAnotherUndo)
{
    Load(Record(PlainRows(3)));
    ASSERT_TRUE(board->AddCell());
    ASSERT_TRUE(Pair({4, 7}, {4, 8})); // a pair in the added rows
    RunFrames(5);
    UndoLast(); // the pair
    RunFrames(2);
    UndoLast(); // the Add, while the pair's undo still plays
    ExpectBoardShowsRecord(false, "at the second undo");
    Settle("settled");
}

TEST_F(CheckerBoardUndoTest, ARowStillClearingLetsGoOfARowThatAnUndoneAddTakesAway)
{
    Load(Record({{1, 9, 1, 9, 1, 9, 1, 9, 5}, {5, 1, 9, 1, 9, 1, 9, 1, 9}}));
    ASSERT_TRUE(board->AddCell()); // rows 2 and 3 copy rows 0 and 1
    RunFrames(SettleFrames);
    ASSERT_EQ(Rows(), 4);
    LineItem* added = board->GetLineItem(2);
    ASSERT_NE(added, nullptr);
    for (int y = 0; y < 8; y += 2)
        ASSERT_TRUE(Pair({2, y}, {2, y + 1}));
    ASSERT_TRUE(Pair({2, 8}, {3, 0})); // empties row 2: its view plays the row clear
    ASSERT_NE(board->GetLineItem(2), added);
    RunFrames(2);
    while (history().m_StepList.size() > 1)
        UndoLast(); // the pairs
    UndoLast();     // the Add: rows 2 and 3 go while the old view of row 2 still clears
    ASSERT_EQ(Rows(), 2);
    ExpectNoViewOutsideRecord();
    // The player taps the clearing row as it fades.
    PointerEventData tap;
    added->GetCell(0)->OnPointerDown(tap);
    added->GetCell(0)->OnPointerClick(tap);
    Settle("settled");
    ExpectNoViewOutsideRecord();
}

TEST_F(CheckerBoardUndoTest, APairClearedWhileAnotherLookRunsEndsFaint)
{
    struct Case {
        const char* what;
        float seconds;
    };
    for (const Case& c : {Case{"just after Add", 0.05f}, Case{"during the fade-in of Add", 0.2f}}) {
        SCOPED_TRACE(c.what);
        Load(Record({{1, 9, 2, 3, 4, 6, 7, 5, 8}}));
        ASSERT_TRUE(board->AddCell()); // row 1 copies row 0
        RunFrames(static_cast<int>(c.seconds * 60.0f));
        ASSERT_TRUE(Pair({1, 0}, {1, 1}));
        Settle("settled");
        Unload();
    }
    for (const Case& c : {Case{"re-paired at once", 0.05f}, Case{"re-paired during the undo look", 0.15f}}) {
        SCOPED_TRACE(c.what);
        LoadPairs();
        ASSERT_TRUE(Pair({5, 0}, {5, 1}));
        Settle("after the pair");
        UndoLast();
        RunFrames(static_cast<int>(c.seconds * 60.0f));
        ASSERT_TRUE(Pair({5, 0}, {5, 1}));
        Settle("settled");
        Unload();
    }
    LoadPairs();
    ASSERT_TRUE(Pair({5, 0}, {5, 1}));
    Settle("after the pair");
    UndoLast();
    RunFrames(6);
    board->UseShuffle();
    Settle("shuffled during the undo look");
}

TEST_F(CheckerBoardUndoTest, UndoOfShuffleReplaysTheShuffleLook)
{
    LoadPairs();
    board->UseShuffle();
    Settle("after the shuffle");
    UndoLast();
    RunFrames(6);
    EXPECT_LT(board->GetLineItem(0)->GetCell(0)->m_TextRect->localScale().x, 1.0f) << "the numbers shrink away";
    Settle("settled");
}

TEST_F(CheckerBoardUndoTest, TapInsideTheShuffleLookStillEndsOnTheShuffledNumbers)
{
    LoadPairs();
    const std::string before = history().m_LineList[4].ToString();
    board->UseShuffle();
    RunFrames(3);
    // A tap cuts the label animations of its cell: one whose number the shuffle changed.
    int changed = 0;
    while (changed < 8 && Cell(4, changed)->m_Value == LineData(before).CellAt(changed)->m_Value)
        ++changed;
    ASSERT_LT(changed, 8);
    Tap({4, changed});
    Settle("settled");
}

// A shuffle that leaves a row with cleared numbers only collapses it; its undo brings the row
// back; a reload shows what the running game shows.
TEST_F(CheckerBoardUndoTest, RowEmptiedByAShuffleCollapsesAndComesBackWithItsUndo)
{
    // Row 0 holds cleared numbers and empty places. The shuffle's first round hands one open
    // number to each row in turn while they last: row 0 takes one of the three, so the last row
    // is left with cleared numbers only.
    const std::vector<int> oneOpen = {-1, -2, -3, -4, 5, -6, -7, -8, -9};
    std::vector<std::vector<int>> rows = {{-1, -2, -3, -4}, oneOpen, oneOpen, oneOpen};
    Load(Record(rows));
    const int shownBefore = history().GetUseLineCount();
    board->UseShuffle();
    ASSERT_EQ(history().GetUseLineCount(), shownBefore - 1) << "the rules collapse one row";
    ExpectBoardShowsRecord(false, "at the shuffle");
    Settle("after the shuffle");
    const std::vector<std::string> shuffled = Picture();
    Reload();
    EXPECT_EQ(Picture(), shuffled) << "a reload shows the same board";

    UndoLast();
    ASSERT_EQ(history().GetUseLineCount(), shownBefore);
    Settle("after its undo");
    Reload();
    ExpectBoardShowsRecord(true, "reloaded");
}

} // namespace
} // namespace pairwell::checkertest
