#include "board/BoardScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pairwell::boardtest {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct Expected {
    int x;
    int y;
    std::string look;
};

class BoardGestureTest;

struct Gesture {
    const char* name;
    bool dragOn;
    std::function<void(BoardGestureTest&)> play;
    std::vector<std::string> answers;
    std::vector<Expected> looks;
    // Cleared cells of the last saved text; none saved when empty.
    std::vector<CellPos> cleared;
};

class BoardGestureTest : public BoardScene, public ::testing::WithParamInterface<Gesture> {
public:
    // Open for the table's steps, which run on the fixture.
    using BoardScene::At;
    using BoardScene::Down;
    using BoardScene::Hold;
    using BoardScene::Move;
    using BoardScene::Tap;
    using BoardScene::Up;
    using BoardScene::board;

};

TEST_P(BoardGestureTest, GestureEndsWithTheseAnswersLooksAndSavedText)
{
    const Gesture& gesture = GetParam();
    PlayerDataModule::Instance().SetDragState(gesture.dragOn);
    LoadFixedBoard();

    gesture.play(*this);
    RunFrames(40);

    EXPECT_THAT(board->answers, ElementsAreArray(gesture.answers));
    for (const Expected& cell : gesture.looks)
        EXPECT_EQ(Look(cell.x, cell.y), cell.look) << "cell " << cell.x << "-" << cell.y;
    if (gesture.cleared.empty()) {
        EXPECT_THAT(savedTexts, IsEmpty());
        EXPECT_EQ(PlayCount(BoardBase::MatchSound), 0);
    } else {
        ASSERT_FALSE(savedTexts.empty());
        EXPECT_EQ(savedTexts.back(), history().ToString());
        EXPECT_THAT(ClearedIn(savedTexts.back()), ElementsAreArray(gesture.cleared));
        EXPECT_EQ(PlayCount(BoardBase::MatchSound), static_cast<int>(gesture.cleared.size() / 2));
    }
}

const Gesture kGestures[] = {
    {"TapTapPair", false, [](BoardGestureTest& t) { t.Tap(0, 0); t.Tap(1, 0); },
     {"click Checked", "click Checked2"},
     {{0, 0, "cleared"}, {1, 0, "cleared"}},
     {{0, 0}, {1, 0}}},
    {"TapTapNotLinked", true, [](BoardGestureTest& t) { t.Tap(0, 1); t.Tap(1, 4); },
     {"enter None", "down CanStart", "click Checked", "enter None", "down CanStart", "click Checked"},
     {{0, 1, "open"}, {1, 4, "open selected"}},
     {}},
    {"TapTheSelectedCell", true, [](BoardGestureTest& t) { t.Tap(0, 4); t.Tap(0, 4); },
     {"enter None", "down CanStart", "click Checked", "enter None", "down CanStart", "click UnCheck"},
     {{0, 4, "open"}},
     {}},
    {"DownOnThePartner", true,
     [](BoardGestureTest& t) {
         t.Tap(0, 0);
         t.Down(t.At(1, 0));
         t.Up(t.At(1, 0));
     },
     {"enter None", "down CanStart", "click Checked", "enter None", "down FindPair"},
     {{0, 0, "cleared"}, {1, 0, "cleared"}},
     {{0, 0}, {1, 0}}},
    {"PressReleaseWithoutCrossingStaysSelected", true,
     [](BoardGestureTest& t) {
         t.Hold(0, 4);
         t.Up(t.At(0, 4));
     },
     {"enter None", "down CanStart"},
     {{0, 4, "open selected"}},
     {}},
    {"PressOnTheSelectedCellDeselects", true,
     [](BoardGestureTest& t) {
         t.Tap(0, 4);
         t.Hold(0, 4);
         t.Up(t.At(0, 4));
     },
     {"enter None", "down CanStart", "click Checked", "enter None", "down CanStart"},
     {{0, 4, "open"}},
     {}},
    {"OneSwipeClearsTwoPairs", true,
     [](BoardGestureTest& t) {
         t.Hold(1, 0);
         t.Move(t.At(1, 1));
         t.Move(t.At(1, 2));
         t.Move(t.At(1, 3));
         t.Up(t.At(1, 3));
     },
     {"enter None", "down CanStart", "enter CantStart", "press Checked2", "enter CantStart", "press Checked", "enter CantStart",
      "press Checked2"},
     {{1, 0, "cleared"}, {1, 1, "cleared"}, {1, 2, "cleared"}, {1, 3, "cleared"}, {1, 4, "open"}},
     {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
    {"SwipeWithoutPairDeselectsAll", true,
     [](BoardGestureTest& t) {
         t.Hold(2, 0);
         t.Move(t.At(2, 1));
         t.Move(t.At(2, 2));
         t.Up(t.At(2, 2));
     },
     {"enter None", "down CanStart", "enter CantStart", "press Checked", "enter CantStart", "press Checked"},
     {{2, 0, "open"}, {2, 1, "open"}, {2, 2, "open"}},
     {}},
    {"VerticalDragScrollsInstead", true,
     [](BoardGestureTest& t) {
         t.Down(t.At(2, 4));
         t.Move(t.At(2, 4, {0, 50}));
         t.Move(t.At(2, 4, {0, 100}));
         t.Move(t.At(2, 4, {0, 150}));
         EXPECT_GT(t.board->m_LineParent->anchoredPosition().y, 40.0f) << "the board follows the finger";
         t.Up(t.At(2, 4, {0, 150}));
     },
     {"enter None", "down CanStart", "enter Vertical"},
     {{2, 4, "open"}, {1, 4, "open"}, {0, 4, "open"}},
     {}},
    {"DragAfterThePressDelay", true,
     [](BoardGestureTest& t) {
         t.Hold(1, 0);
         t.Move(t.At(1, 1));
         t.Up(t.At(1, 1));
     },
     {"enter None", "down CanStart", "enter CantStart", "press Checked2"},
     {{1, 0, "cleared"}, {1, 1, "cleared"}},
     {{1, 0}, {1, 1}}},
    {"HorizontalDragWithinTheDelayStartsTheSwipe", true,
     [](BoardGestureTest& t) {
         t.Down(t.At(1, 0));
         t.Move(t.At(1, 0, {45, 0}));
         t.Move(t.At(1, 1));
         t.Up(t.At(1, 1));
     },
     {"enter None", "down CanStart", "enter CantStart", "press Checked2"},
     {{1, 0, "cleared"}, {1, 1, "cleared"}},
     {{1, 0}, {1, 1}}},
};

INSTANTIATE_TEST_SUITE_P(Gestures, BoardGestureTest, ::testing::ValuesIn(kGestures),
                         [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pairwell::boardtest
