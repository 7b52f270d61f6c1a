// The built program on every phone shape: each scene, and the pause window over a game, as the
// program lays them out and dumps them; nothing cut, nothing on top of another, the board clear
// of the bars and the moon clear of everything.

#include "support/LayoutCheck.h"
#include "support/TempFolder.h"
#include "support/UiDumpReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pairwell::test::TempFolder;
using pairwell::testsupport::LayoutCheck;
using pairwell::testsupport::UiDumpReader;

// A scene has loaded, laid out its board and finished its entry animations.
constexpr const char* SceneSettles = "wait 90\n";
// A window's opening animation.
constexpr const char* WindowOpens = "wait 60\n";

std::string ShapeName(const LayoutCheck::Shape& shape)
{
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

class ScreenShapesTest : public ::testing::TestWithParam<LayoutCheck::Shape> {
protected:
    LayoutCheck::Outcome Open(const std::string& scene, const std::string& script)
    {
        return LayoutCheck::Run({scene, GetParam(), m_Folder / (scene + "_" + ShapeName(GetParam())), script});
    }

    TempFolder m_Folder{"pairwell_shapes"};
};

TEST_P(ScreenShapesTest, EveryScenePutsEachThingInItsOwnPlaceOnTheScreen)
{
    for (const char* scene : {"Home", "Game", "DynamicGame", "SurvivalGame", "Guide", "FirstGame"})
        EXPECT_EQ(LayoutCheck::Report(Open(scene, SceneSettles)), "") << scene << " at " << GetParam().name;
}

TEST_P(ScreenShapesTest, ThePauseWindowStandsClearOverTheGame)
{
    const LayoutCheck::Outcome game = Open("Game", SceneSettles);
    ASSERT_TRUE(game.screen) << game.error;
    const std::string tap = LayoutCheck::TapOn(*game.screen, "PauseBtn");
    ASSERT_FALSE(tap.empty()) << "no pause button";
    const LayoutCheck::Outcome paused = Open("Game", std::string(SceneSettles) + tap + WindowOpens);
    ASSERT_TRUE(paused.screen) << paused.error;
    EXPECT_NE(UiDumpReader::Find(*paused.screen, "PauseDialog"), nullptr) << "the tap opened no pause window";
    EXPECT_EQ(LayoutCheck::Report(paused), "") << GetParam().name;
}

// The board's view ends above the bottom bar, and the longer the screen, the more rows it shows.
TEST_P(ScreenShapesTest, TheExtraHeightOfATallScreenGoesToTheBoard)
{
    const LayoutCheck::Outcome game = Open("Game", SceneSettles);
    ASSERT_TRUE(game.screen) << game.error;
    const auto* view = UiDumpReader::Find(*game.screen, "ShowRect");
    const auto* bar = UiDumpReader::Find(*game.screen, "BottomUI");
    ASSERT_TRUE(view != nullptr && bar != nullptr);
    // Everything but the board is of fixed height: the top bar, the bar and the banner's room.
    const float fixed = game.screen->rect.h - view->rect.h;
    const LayoutCheck::Shape reference = LayoutCheck::PhoneShapes().front();
    const LayoutCheck::Outcome phone = LayoutCheck::Run({"Game", reference, m_Folder / "reference", SceneSettles});
    ASSERT_TRUE(phone.screen) << phone.error;
    const float phoneFixed = phone.screen->rect.h - UiDumpReader::Find(*phone.screen, "ShowRect")->rect.h;
    EXPECT_NEAR(fixed, phoneFixed, 1.0f) << "no band of sky grows with the screen";
    EXPECT_LE(view->rect.yMax(), bar->rect.y + 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, ::testing::ValuesIn(LayoutCheck::PhoneShapes()),
                         [](const ::testing::TestParamInfo<LayoutCheck::Shape>& info) { return ShapeName(info.param); });

} // namespace
