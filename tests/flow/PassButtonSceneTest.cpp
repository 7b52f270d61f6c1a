/*
 * Checks the pass button inside the real game scenes: its size, its level text, its place on the
 * screen and that a tap opens the pass panel. The fixture registers the pass windows on top of the
 * scene fixture, and the tests then enter a scene and look nodes up by name in a dump of the
 * screen.
 */
#include "GameSceneFixture.h"

#include "pass/PassWindows.h"
#include "pass/TenPassPanel.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace scenetest;

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x = 100 and one starting at 100 are clear of each other.
bool Overlap(const platform::RectF& a, const platform::RectF& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class PassButtonSceneTest : public GameSceneTest {
protected:
    void SetUp() override
    {
        GameSceneTest::SetUp();
        PassWindows::RegisterTemplates();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, before the base fixture goes.
        PassWindows::UnregisterTemplates();
        GameSceneTest::TearDown();
    }
};

TEST_F(PassButtonSceneTest, EveryGameScreenShowsThePassButtonClearOfTheHudAndTheBoard)
{
    PlayerDataModule::Instance().SetUserLevel(11);
    PlayerDataModule::Instance().SetTenPassCurrentExp(2500);
    for (const pairwell::Scene scene : {pairwell::Scene::Game, pairwell::Scene::DynamicGame, pairwell::Scene::SurvivalGame}) {
        // Names the scene in any failure message of this round.
        SCOPED_TRACE(std::string(SceneName(scene)));
        Enter(scene);
        const UiDump::Node& button = Node("TenPassButton");
        EXPECT_TRUE(button.interactable);
        EXPECT_GE(button.rect.w, Theme::Button::MinTarget);
        EXPECT_GE(button.rect.h, Theme::Button::MinTarget);
        const UiDump::Node* level = FindNode(button, "LevelText");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->text.value_or(""), "12");
        for (const char* other : {"ScoreText", "TimeInfo", "PairsInfo", "PauseBtn", "StoreBtn", "ShowRect"})
            EXPECT_FALSE(Overlap(button.rect, Node(other).rect)) << other;
        // The moon of the sky swings behind the score.
        if (const UiDump::Node* moon = FindNode(m_Screen, "Moon")) {
            EXPECT_FALSE(Overlap(button.rect, moon->rect)) << "Moon";
        }
        const platform::RectF r = button.rect;
        EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= 1080.0f && r.y + r.h <= 1920.0f) << "on screen";
        // Leaves the game scene, so the next round enters its own from Home.
        SceneManager::LoadScene("Home");
        RunFrames(3);
    }
}

TEST_F(PassButtonSceneTest, TappingThePassButtonOpensThePanelOverTheGame)
{
    Enter(pairwell::Scene::Game);
    Tap("TenPassButton");
    RunFrames(1);
    EXPECT_TRUE(IsOpen(TenPassPanel::Name));
}

} // namespace
} // namespace pairwell
