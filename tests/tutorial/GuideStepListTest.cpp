/*
 * Compares the lessons PlayerDataModule builds with a table written out by hand, so a change to a
 * board, message or step setting must be made in both places. Boards are compared as text:
 * BoardText turns a lesson's History into the notation of the table. The other tests check that
 * each lesson starts with no moves or score, and that a second call is unaffected by what was done
 * to the first call's lessons.
 */
#include "data/PlayerDataModule.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "rules/History.h"
#include "support/PlatformFixture.h"
#include "tutorial/GuideLevel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pairwell {
namespace {

struct ExpectedStep {
    std::string message;
    // Compared with the step's m_TargetNum. In lesson 0 it can be counted on the board: 1 1, 5 5
    // and 4 4 are the three equal horizontal neighbours, and 8 over 8, 4 over 4 and 5 over 5 the
    // three vertical ones.
    int pairs;
    bool yourTurn;
    GuideFunc func;
    LinkType link;
    MergeType merge;
};

struct ExpectedLesson {
    // Rows split by "/", cells by spaces, "." an empty cell.
    std::string board;
    std::vector<ExpectedStep> steps;
};

const std::vector<ExpectedLesson>& Lessons()
{
    using F = GuideFunc;
    using L = LinkType;
    using M = MergeType;
    // The position in this list is the lesson's expected m_Index, and the position within its
    // steps is the step's, so order matters. A function-local static is built once, on first use,
    // and the returned reference stays valid for all tests.
    static const std::vector<ExpectedLesson> lessons = {
        {"1 1 4 5 5 7 9 4 1 / 8 6 7 1 3 1 3 4 5 / 8 5 8 4 4 3 2 1 5",
         {{"Swipe to cross out pairs of <color=#EDB523>same numbers</color> that are <color=#EDB523>horizontally</color> neighboring.",
           3, true, F::None, L::NearHorizontal, M::Equal},
          {"Swipe to cross out pairs of <color=#EDB523>same numbers</color> that are <color=#EDB523>vertically</color> neighboring.",
           3, true, F::None, L::NearFreedom, M::Equal}}},
        {"7 3 9 4 1 8 2 5 3 / 4 5 2 7 2 1 6 4 7 / 6 7 1 9 8 5 2 3 4",
         {{"You can also match pairs that add up to <color=#EDB523>10</color>. Remember, they must be <color=#EDB523>Next to each other</color>. Now, try the horizontal pairs.",
           4, true, F::None, L::NearHorizontal, M::AndForTen},
          {"Now, find the vertical pairs.", 3, true, F::None, L::NearFreedom, M::AndForTen}}},
        {"4 . 8 7 . . 3 1 8 / 3 2 . 5 4 7 9 . 9 / 6 3 . . 1 . 8 1 7 / 5 . 2 . . . . . .",
         {{"If there are <color=#EDB523>empty cells</color> between pairs, you can match them too.", 2, false, F::None,
           L::LinkFreedom, M::Freedom},
          {"Remember, there shouldn't be any uncleared numbers in between.", 2, true, F::None, L::LinkFreedom,
           M::Freedom}}},
        {"4 8 6 5 . . 2 3 9 / 9 3 8 . 5 4 . 5 .",
         {{"Always check the <color=#EDB523>right end of the row</color> and the <color=#EDB523>left beginning of the next line</color> for pairs. They can be matched too.",
           5, true, F::None, L::BridgeStepLine, M::Freedom}}},
        {"4 9 6 5 . 1 2 3 2 / 9 3 8 1 5 7 . 4 .",
         {{"Don't forget to check <color=#EDB523>the beginning of the first line and the end of the last line</color> for pairs. They can be matched as well.",
           1, false, F::None, L::Freedom, M::Equal}}},
        {"3 2 3 4 5 6 7 6 9 / 2 3 4 5 6 7 8 5 9",
         {{"This number will tell you how many pairs left can still be matched.", 1, false, F::HintTip, L::Freedom,
           M::Freedom},
          {"Use <color=#EDB523>Add</color> if there are no available numbers.", 0, false, F::Add, L::None, M::Freedom}}},
        {"5 . 5 1 4 . 6 8 7 / . 3 . 1 . . . 2 .",
         {{"The <color=#EDB523>goal</color> is to <color=#EDB523>clear the board</color> by matching all numbers.", 5,
           false, F::None, L::Freedom, M::Freedom},
          {"Now, start a new game and have fun!", 0, false, F::Complete, L::Freedom, M::Freedom}}},
    };
    return lessons;
}

// The board of a record in the form of the table: "." for a cell without a number.
std::string BoardText(const History& history)
{
    // The result must match the table character for character, so separators go only between
    // items: " / " before each row but the first, and a space before each cell whose column,
    // m_Pos.y, is above 0.
    std::string text;
    for (const LineData& line : history.m_LineList) {
        if (!text.empty())
            text += " / ";
        for (const CellData& cell : line.m_CellDataArray) {
            if (cell.m_Pos.y > 0)
                text += ' ';
            text += cell.HasValue() ? std::to_string(cell.m_Value) : ".";
        }
    }
    return text;
}

int NumberCount(const std::string& board)
{
    // Counts characters, which equals counting cells only because each number is a single digit.
    // Lesson 3 has 7 digits in its first row and 6 in its second, giving 13; dots, spaces and
    // slashes add nothing.
    int count = 0;
    for (char c : board)
        count += c >= '1' && c <= '9' ? 1 : 0;
    return count;
}

class GuideStepListTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        // Goes in before any test asks for PlayerDataModule, so the module finds a store in memory
        // and no test depends on saved data from the machine.
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
    }
    void TearDown() override
    {
        // The module is destroyed first, while the prefs store and the platform are still in
        // place. CheckInstance comes before Instance so that a test which never used the module is
        // left alone.
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        platform::PlayerPrefs::Uninstall();
        PlatformFixture::TearDown();
    }

    static std::vector<GuideLevel> Build() { return PlayerDataModule::Instance().GetGuideStepList(); }
};

TEST_F(GuideStepListTest, SevenLessonsHoldTheBoardsAndStepsOfTheTutorial)
{
    const std::vector<GuideLevel> levels = Build();
    // Fatal, because the loop uses the same index into the table and would run past its end if
    // there were more levels than expected lessons. The step count below is asserted for the same
    // reason.
    ASSERT_EQ(levels.size(), Lessons().size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("lesson " + std::to_string(i));
        const GuideLevel& level = levels[i];
        const ExpectedLesson& expected = Lessons()[i];
        EXPECT_EQ(level.m_Index, static_cast<int>(i));
        // Must stop the test on null, as the next check dereferences the pointer.
        ASSERT_NE(level.m_History, nullptr);
        EXPECT_EQ(BoardText(*level.m_History), expected.board);
        ASSERT_EQ(level.m_GuideStepList.size(), expected.steps.size());
        for (std::size_t k = 0; k < expected.steps.size(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k));
            const GuideStep& step = level.m_GuideStepList[k];
            const ExpectedStep& want = expected.steps[k];
            EXPECT_EQ(step.m_Index, static_cast<int>(k));
            EXPECT_EQ(step.m_Message, want.message);
            EXPECT_EQ(step.m_TargetNum, want.pairs);
            EXPECT_EQ(step.m_NeedYourTurn, want.yourTurn);
            EXPECT_EQ(step.m_GuideFunc, want.func);
            EXPECT_EQ(step.m_LinkType, want.link);
            EXPECT_EQ(step.m_MergeType, want.merge);
        }
    }
}

TEST_F(GuideStepListTest, EveryLessonStartsAsAFreshGameOverItsRows)
{
    const std::vector<GuideLevel> levels = Build();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("lesson " + std::to_string(i));
        const History& history = *levels[i].m_History;
        EXPECT_TRUE(history.m_StepList.empty());
        EXPECT_EQ(history.m_Score, 0);
        // Every row on the board, every number open and in reading order.
        ASSERT_EQ(history.m_ShowIndexList.size(), history.m_LineList.size());
        for (std::size_t row = 0; row < history.m_LineList.size(); ++row) {
            // Shown row k is line k: the list is the identity mapping, with no row hidden or
            // moved.
            EXPECT_EQ(history.m_ShowIndexList[row], static_cast<int>(row));
            EXPECT_EQ(history.m_LineList[row].m_LineIndex, static_cast<int>(row));
        }
        // The list holds the cells with numbers and leaves out the empty ones, so its size is the
        // digit count of the board and not rows times columns.
        ASSERT_EQ(static_cast<int>(history.m_UseCellDataList.size()), NumberCount(Lessons()[i].board));
        for (std::size_t k = 1; k < history.m_UseCellDataList.size(); ++k) {
            // x is the row and y the column, so (0, 8) comes before (1, 0). The comparison of
            // neighbours is strict, which also rules out the same cell appearing twice.
            const CellPos before = history.m_UseCellDataList[k - 1]->m_Pos;
            const CellPos after = history.m_UseCellDataList[k]->m_Pos;
            EXPECT_TRUE(before.x < after.x || (before.x == after.x && before.y < after.y));
        }
    }
}

TEST_F(GuideStepListTest, EachCallBuildsLessonsOfItsOwnThatThePlayerCanSpoil)
{
    std::vector<GuideLevel> first = Build();
    // A reference into the history that first[0] owns. It stays valid when the step list is
    // cleared below, since only the steps are dropped.
    History& played = *first[0].m_History;
    // The player clears the two 1s that open lesson 0 and adds numbers.
    played.FindCellPair(played.CellAt({0, 0}), played.CellAt({0, 1}));
    played.AddCell();
    first[0].m_GuideStepList.clear();

    const std::vector<GuideLevel> second = Build();
    ASSERT_EQ(second.size(), first.size());
    // The pointers can be compared because first is still alive; had its history been freed, the
    // new one could have landed at the same address.
    EXPECT_NE(second[0].m_History.get(), first[0].m_History.get());
    EXPECT_EQ(BoardText(*second[0].m_History), Lessons()[0].board);
    EXPECT_TRUE(second[0].m_History->m_StepList.empty());
    // The board text shows values but does not read the crossed-out mark, so the mark is checked
    // separately on one of the two cells paired above.
    EXPECT_FALSE(second[0].m_History->CellAt({0, 0})->m_IsFind);
    // Lesson 0 has its two steps again although the first copy's list was emptied.
    EXPECT_EQ(second[0].m_GuideStepList.size(), 2u);
}

} // namespace
} // namespace pairwell
