#include "board/CheckerBoardTest.h"

#include "shell/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pairwell::checkertest {
namespace {

// 30 plain rows; the given rows replaced.
std::vector<std::vector<int>> RowsWith(std::initializer_list<std::pair<int, std::vector<int>>> replaced)
{
    std::vector<std::vector<int>> rows = CheckerBoardTest::PlainRows(30);
    for (const auto& [index, row] : replaced)
        rows[static_cast<std::size_t>(index)] = row;
    return rows;
}

class CheckerBoardLayoutTest : public CheckerBoardTest {
protected:
    // The pair emptied `cleared` rows from row 2 on; as many rows slide in at the bottom, each
    // starting one place below its own, and every view reaches its place once the 0.5 s
    // collapse wait and the 0.3 s move are over.
    void ExpectRowsSlideIn(int cleared)
    {
        const int last = board->m_ShowLastIndex;
        ASSERT_EQ(last, board->m_DefaultShowRowNum + 1);
        for (int i = 0; i < cleared; ++i) {
            const int lineIndex = last + 1 + i; // the rows that enter, by their row index
            const LineItem* view = board->GetLineItem(lineIndex);
            ASSERT_NE(view, nullptr) << "row " << lineIndex << " did not slide in";
            EXPECT_FLOAT_EQ(ViewY(*view), RowY(lineIndex));
        }
        const LineItem* below = board->GetLineItem(2 + cleared);
        ASSERT_NE(below, nullptr);
        ExpectBoardShowsRecord(false, "at the pair");

        RunFrames(24); // 0.4 s: the cleared rows still shrink, nothing has moved yet
        EXPECT_FLOAT_EQ(ViewY(*below), RowY(2 + cleared));
        EXPECT_EQ(ViewCount() - static_cast<int>(board->m_LineItemPool.size()), last - board->m_ShowFirstIndex + 1 + cleared)
            << "the cleared rows' views return to the pool only when their animation ends";

        RunFrames(6 + 18 + 2); // past the wait and the move
        EXPECT_FLOAT_EQ(ViewY(*below), RowY(2));
        for (int i = 0; i < cleared; ++i)
            EXPECT_FLOAT_EQ(ViewY(*board->GetLineItem(last + 1 + i)), RowY(last + 1 + i - cleared));
        RunFrames(SettleFrames);
        ExpectBoardShowsRecord(true, "settled");
    }
};

// Scripts and tests find cells by name: a view's name says the list entry it stands for.
TEST_F(CheckerBoardLayoutTest, EveryRowViewIsNamedAfterItsOwnListEntry)
{
    std::vector<std::vector<int>> rows = PlainRows(4);
    rows[1] = {-1, -2, -3, -4, 5, 5, -7, -8, -9};
    Load(Record(rows));
    ASSERT_TRUE(Pair({1, 4}, {1, 5})); // row 1 goes; the rows below move up
    RunFrames(SettleFrames);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < board->m_AllLineList.size(); ++i) {
        const LineItem* view = board->m_AllLineList[i];
        if (view == nullptr)
            continue;
        EXPECT_EQ(view->gameObject()->name(), "Line " + std::to_string(i));
        EXPECT_EQ(view->GetCell(0)->gameObject()->name(), "Cell " + std::to_string(i) + "-0");
        names.push_back(view->gameObject()->name());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "two views with one name";
}

TEST_F(CheckerBoardLayoutTest, PairThatClearsItsRowSlidesOneRowInAtTheBottom)
{
    Load(Record(RowsWith({{2, {-1, -2, -3, -4, 5, 5, -7, -8, -9}}})));
    ASSERT_TRUE(Pair({2, 4}, {2, 5}));
    EXPECT_EQ(board->GetLineItem(2), nullptr);
    EXPECT_EQ(PlayCount(CheckerBoard::LineMatchSound), 1);
    ExpectRowsSlideIn(1);
}

TEST_F(CheckerBoardLayoutTest, PairThatClearsTwoRowsSlidesTwoRowsIn)
{
    Load(Record(RowsWith({{2, {-1, -2, -3, -4, 5, -6, -7, -8, -9}}, {3, {-1, -2, -3, -4, 5, -6, -7, -8, -9}}})));
    ASSERT_TRUE(Pair({2, 4}, {3, 4}));
    EXPECT_EQ(board->GetLineItem(2), nullptr);
    EXPECT_EQ(board->GetLineItem(3), nullptr);
    ExpectRowsSlideIn(2);
}

TEST_F(CheckerBoardLayoutTest, ContentShrinksByARowAfterTheCollapseWait)
{
    Load(Record(RowsWith({{2, {-1, -2, -3, -4, 5, 5, -7, -8, -9}}})));
    const float before = board->m_LineParent->sizeDelta().y;
    ASSERT_TRUE(Pair({2, 4}, {2, 5}));
    RunFrames(24);
    EXPECT_FLOAT_EQ(board->m_LineParent->sizeDelta().y, before);
    RunFrames(SettleFrames);
    EXPECT_FLOAT_EQ(board->m_LineParent->sizeDelta().y, before - BoardBase::RowPitch);
}

// A second change inside the collapse wait must not leave views at stale places, recycled twice
// or lost: every kind of change is tried at every few frames of the wait.
TEST_F(CheckerBoardLayoutTest, ChangesInsideTheCollapseWaitEndShowingTheRecord)
{
    enum class Change { Undo, Add, HintJump, Rebuild, SecondPair, Shuffle };
    for (Change change : {Change::Undo, Change::Add, Change::HintJump, Change::Rebuild, Change::SecondPair, Change::Shuffle}) {
        for (int frames : {0, 1, 10, 29, 31, 40}) {
            SCOPED_TRACE(::testing::Message() << "change " << static_cast<int>(change) << " after " << frames);
            Load(Record(RowsWith({{2, {-1, -2, -3, -4, 5, 5, -7, -8, -9}},
                                  {4, {-1, -2, -3, 6, 4, -6, -7, -8, -9}},
                                  {20, {1, 9, 3, 4, 5, 6, 7, 8, 2}}})));
            ASSERT_TRUE(Pair({2, 4}, {2, 5}));
            RunFrames(frames);
            switch (change) {
            case Change::Undo: UndoLast(); break;
            case Change::Add: board->AddCell(); break;
            case Change::HintJump: board->HintSelectCellItem(Cell(20, 0), Cell(20, 1)); break;
            case Change::Rebuild: board->RefreshLineItemShow(5); break;
            case Change::SecondPair: ASSERT_TRUE(Pair({4, 3}, {4, 4})); break;
            case Change::Shuffle: board->UseShuffle(); break;
            }
            ExpectBoardShowsRecord(false, "after the change");
            RunFrames(SettleFrames);
            ExpectBoardShowsRecord(true, "settled");
            EXPECT_LE(ViewCount(), board->m_DefaultShowRowNum + 4 + poolSize);
            Unload();
        }
    }
}

TEST_F(CheckerBoardLayoutTest, AddOnABoardViewedElsewhereRebuildsAtTheEnd)
{
    Load(Record(PlainRows(40)));
    ASSERT_TRUE(board->AddCell());
    ASSERT_EQ(Rows(), 80);
    // The first added row is row 40: the view stands one row above it.
    EXPECT_FLOAT_EQ(ContentY(), 39 * BoardBase::RowPitch);
    EXPECT_EQ(board->GetLineItem(0), nullptr);
    const LineItem* added = board->GetLineItem(41);
    ASSERT_NE(added, nullptr);
    EXPECT_LT(added->GetCell(0)->m_Text->color.a, 0.1f) << "the added numbers fade in";
    EXPECT_NEAR(board->GetLineItem(39)->GetCell(0)->m_Text->color.a, 1.0f, 0.02f) << "rows above the end do not";
    ExpectBoardShowsRecord(false, "at the Add");
    RunFrames(SettleFrames);
    ExpectBoardShowsRecord(true, "settled");
}

TEST_F(CheckerBoardLayoutTest, AddIntoAPartlyFilledLastRowAnimatesOnlyTheNewPlaces)
{
    Load(Record({{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5}}));
    ASSERT_TRUE(board->AddCell());
    const LineItem* last = board->GetLineItem(1);
    ASSERT_NE(last, nullptr);
    for (int y = 0; y < LineData::CellCount; ++y)
        EXPECT_NEAR(last->GetCell(y)->m_Text->color.a, y < 5 ? 1.0f : 0.0f, 0.05f) << "column " << y;
    const LineItem* next = board->GetLineItem(2);
    ASSERT_NE(next, nullptr);
    EXPECT_LT(next->GetCell(0)->m_Text->color.a, 0.1f);
    RunFrames(SettleFrames);
    ExpectBoardShowsRecord(true, "settled");
}

TEST_F(CheckerBoardLayoutTest, AddIsRefusedOnceTheLastRowStandsAt999)
{
    struct Case {
        int rows;
        bool allowed;
    };
    for (const Case& c : {Case{999, true}, Case{1000, false}}) {
        SCOPED_TRACE(c.rows);
        auto record = Record(PlainRows(c.rows));
        record->FindCellPair(record->CellAt({1, 7}), record->CellAt({1, 8})); // 9 and 1
        Load(std::move(record));
        EXPECT_EQ(board->CheckCanUseAdd(), c.allowed);
        EXPECT_EQ(board->AddCell(), c.allowed);
        EXPECT_EQ(Rows() > c.rows, c.allowed);
        Unload();
    }
}

// A seeded game grown to 1000 rows, scrolled from top to bottom and back: only the window has
// views, taken from and given back to the pool, each showing its record row.
TEST_F(CheckerBoardLayoutTest, ThousandRowGameScrolledBothWaysKeepsOnlyTheWindowsViews)
{
    Random::Seed(7);
    Load(std::make_unique<History>(3, false));
    GrowTo(1000);
    ASSERT_GE(history().GetUseLineCount(), 900);
    const int limit = board->m_DefaultShowRowNum + 4 + poolSize;
    const float bottom = board->m_LineParent->sizeDelta().y - board->m_ShowRect->rect().h;
    int frame = 0;
    const auto scrollTo = [&](float y) {
        board->m_ScrollRect->StopMovement();
        board->m_LineParent->SetAnchoredPosition({0.0f, y});
        RunFrames(1);
        ASSERT_LE(ViewCount(), limit);
        if (++frame % 25 == 0)
            ExpectBoardShowsRecord(true, "at " + std::to_string(y));
    };
    for (float y = 0.0f; y <= bottom; y += 97.0f)
        scrollTo(y);
    scrollTo(bottom);
    ExpectBoardShowsRecord(true, "at the bottom");
    for (float y = bottom; y >= 0.0f; y -= 131.0f)
        scrollTo(y);
    scrollTo(0.0f);
    ExpectBoardShowsRecord(true, "back at the top");
}

} // namespace
} // namespace pairwell::checkertest
