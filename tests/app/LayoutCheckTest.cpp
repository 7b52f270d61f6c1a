// The layout checker of the screen-shape tests, on small hand-made dumps: each fault it must
// see, and the layouts it must let pass.

#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using pairwell::UiDump;
using pairwell::platform::RectF;
using pairwell::testsupport::LayoutCheck;
using Node = UiDump::Node;

Node Box(std::string name, RectF rect, std::vector<Node> children = {})
{
    Node node;
    node.name = std::move(name);
    node.rect = rect;
    node.children = std::move(children);
    return node;
}

Node Label(std::string name, RectF rect, std::string text = "label")
{
    Node node = Box(std::move(name), rect);
    node.text = std::move(text);
    return node;
}

Node Tap(std::string name, RectF rect, std::vector<Node> children = {})
{
    Node node = Box(std::move(name), rect, std::move(children));
    node.interactable = true;
    return node;
}

// A 1080 x 1920 screen holding one layer with these objects.
Node ScreenOf(std::vector<Node> objects)
{
    Node screen = Box("Screen", {0, 0, 1080, 1920}, {Box("Layer", {0, 0, 1080, 1920}, std::move(objects))});
    return screen;
}

// A board view at the top with one row of two cells, and a bar below it.
std::vector<Node> GoodGame()
{
    std::vector<Node> row = {Box("Cell 0-0", {18, 400, 110, 110}, {Label("Text", {18, 400, 110, 110}, "7")}),
                             Box("Cell 0-1", {132, 400, 110, 110}, {Label("Text", {132, 400, 110, 110}, "3")})};
    return {Label("ScoreText", {300, 150, 480, 180}, "12"),
            Box("ShowRect", {18, 360, 1044, 1100}, std::move(row)),
            Box("BottomUI", {0, 1500, 1080, 340},
                {Tap("AddBtn", {450, 1550, 184, 184}), Label("Name", {440, 1760, 200, 50}, "Add")})};
}

TEST(LayoutCheckTest, AWellLaidOutGamePasses)
{
    EXPECT_EQ(LayoutCheck::Faults(ScreenOf(GoodGame())), std::vector<std::string>{});
}

struct FaultCase {
    const char* what;
    Node extra;        // added in front of the good game
    const char* seen;  // a part of the fault line
};

class LayoutCheckFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LayoutCheckFaultTest, IsReported)
{
    std::vector<Node> objects = GoodGame();
    objects.push_back(GetParam().extra);
    const std::vector<std::string> faults = LayoutCheck::Faults(ScreenOf(objects));
    ASSERT_EQ(faults.size(), 1u) << GetParam().what << ":\n" << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(GetParam().seen), std::string::npos) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutCheckFaultTest,
    ::testing::Values(FaultCase{"a text cut at the top", Label("Title", {300, -40, 400, 100}), "leaves the screen"},
                      FaultCase{"a button cut at the right", Tap("ShopBtn", {1000, 150, 136, 136}), "leaves the screen"},
                      FaultCase{"a text over the score", Label("Time", {700, 200, 200, 60}), "overlaps text Layer/Time"},
                      FaultCase{"a text over the board", Label("Message", {100, 1000, 800, 100}), "lies over board"},
                      FaultCase{"a small button", Tap("Close", {20, 20, 80, 80}), "smaller than a 120-unit target"},
                      FaultCase{"a button on the cells", Tap("Pause", {20, 1420, 130, 130}), "lies over board"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(LayoutCheckTest, ABoardRunningUnderTheBarIsReported)
{
    std::vector<Node> objects = GoodGame();
    objects[1].rect.h = 1300;
    const std::vector<std::string> faults = LayoutCheck::Faults(ScreenOf(objects));
    // The bar's Add button then lies over the board, too.
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("runs under bar"), std::string::npos) << faults[0];
}

TEST(LayoutCheckTest, ABarOnTheScreensEdgeLeavesNoRoomForTheGestureBar)
{
    std::vector<Node> objects = GoodGame();
    objects[2].children[1].rect.y = 1860;
    const std::vector<std::string> faults = LayoutCheck::Faults(ScreenOf(objects));
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("lower edge"), std::string::npos) << faults[0];
}

TEST(LayoutCheckTest, TheMoonMustKeepClearOfTheScoreAndTheCells)
{
    Node sky = Box("BGCanvas", {0, 0, 1080, 1920}, {Box("GameIcon", {200, 300, 140, 140})});
    Node screen = ScreenOf(GoodGame());
    screen.children.insert(screen.children.begin(), sky);
    const std::vector<std::string> faults = LayoutCheck::Faults(screen);
    EXPECT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults); // the score, the board, a cell
}

TEST(LayoutCheckTest, TheHandMayRestOnACellButNotOnAText)
{
    std::vector<Node> objects = GoodGame();
    objects[1].children.push_back(Box("GuideHand", {40, 430, 150, 150}));
    EXPECT_EQ(LayoutCheck::Faults(ScreenOf(objects)), std::vector<std::string>{});
    objects[1].children.back().rect = {250, 250, 150, 150};
    const std::vector<std::string> faults = LayoutCheck::Faults(ScreenOf(objects));
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("covers text Layer/ScoreText"), std::string::npos) << faults[0];
}

TEST(LayoutCheckTest, AWindowIsCheckedOnItsOwnInFrontOfItsDim)
{
    // The window's title lies where the score is; the dim covers the game, so that is fine.
    // The dim answers no tap; it only stops the pointer.
    Node dim = Box("Dim", {0, 0, 1080, 1920});
    dim.blocks = true;
    Node window = Box("PauseDialog", {0, 0, 1080, 1920},
                      {dim, Label("Title", {300, 160, 480, 100}, "Paused"),
                       Tap("CloseBtn", {740, 160, 120, 120})});
    std::vector<Node> objects = GoodGame();
    objects.push_back(window);
    const std::vector<std::string> faults = LayoutCheck::Faults(ScreenOf(objects));
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("CloseBtn"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("Title"), std::string::npos) << faults[0];
}

TEST(LayoutCheckTest, ALabelInsideItsButtonAndIgnoredObjectsAreNoFault)
{
    std::vector<Node> objects = GoodGame();
    objects.push_back(Tap("PlayBtn", {300, 1000, 400, 136}, {Label("Label", {320, 1010, 360, 116}, "Play")}));
    objects[1].rect.h = 500;
    objects.push_back(Label("Toast", {300, 170, 480, 100}));
    LayoutCheck::Rules rules;
    rules.ignore = {"Toast"};
    EXPECT_EQ(LayoutCheck::Faults(ScreenOf(objects), rules), std::vector<std::string>{});
}

TEST(LayoutCheckTest, WhatATransparentGroupHidesIsNotOnScreen)
{
    std::vector<Node> objects = GoodGame();
    Node layer = Box("GuideMaskBtn", {0, 0, 1080, 1920}, {Label("TapText", {100, 1000, 880, 90}, "Tap to continue")});
    layer.visible = false;
    layer.children[0].visible = false;
    objects.push_back(layer);
    EXPECT_EQ(LayoutCheck::Faults(ScreenOf(objects)), std::vector<std::string>{});
}

TEST(LayoutCheckTest, CellsScrolledOutOfTheViewAreNotOnScreen)
{
    std::vector<Node> objects = GoodGame();
    objects[1].children.push_back(Box("Cell 9-0", {18, 1470, 110, 110}, {Label("Text", {18, 1470, 110, 110}, "5")}));
    EXPECT_EQ(LayoutCheck::Faults(ScreenOf(objects)), std::vector<std::string>{});
}

TEST(LayoutCheckTest, AFailedRunIsReportedWithItsReason)
{
    LayoutCheck::Outcome failed;
    failed.error = "exit 1";
    EXPECT_EQ(LayoutCheck::Report(failed), "exit 1");
}

} // namespace
