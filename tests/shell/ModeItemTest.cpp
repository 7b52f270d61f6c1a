#include "shell/ModeItem.h"

#include "platform/ui/Text.h"
#include "shell/HomeFixture.h"

namespace pairwell {
namespace {

using hometest::HomeTest;
using platform::SceneManager;

class ModeItemTest : public HomeTest {};

TEST_F(ModeItemTest, EachModeIsPlayedInItsOwnScene)
{
    const std::pair<GameMode, Scene> cases[] = {
        {GameMode::Classic, Scene::Game},       {GameMode::Dynamic, Scene::DynamicGame},
        {GameMode::Survival, Scene::SurvivalGame}, {GameMode::Guide, Scene::Game},
        {GameMode::FirstGuide, Scene::Game},
    };
    for (const auto& [mode, scene] : cases)
        EXPECT_EQ(ModeItem::SceneOf(mode), scene) << GameModeName(mode);
}

TEST_F(ModeItemTest, EachEntryShowsTheTotalOfItsOwnMode)
{
    PlayerDataModule::Instance().AddTotalScore(GameMode::Classic, 12345);
    PlayerDataModule::Instance().AddTotalScore(GameMode::Survival, 7);
    Launch();
    const std::pair<const char*, const char*> entries[] = {
        {"ClassicMode", "Total : 12345"},
        {"DynamicMode", "Total : 0"},
        {"SurvivalMode", "Total : 7"},
    };
    for (const auto& [entry, total] : entries) {
        const auto node = Find(entry);
        ASSERT_TRUE(node.has_value()) << entry;
        EXPECT_EQ(Find(*node, "Total")->text, total) << entry;
    }
}

TEST_F(ModeItemTest, AnEntryReportsItsModeAndLoadsItsScene)
{
    const std::tuple<const char*, const char*, const char*> entries[] = {
        {"ClassicMode", "engine SendEvent Click_Home_Classic_Entrance", "Game"},
        {"DynamicMode", "engine SendEvent Click_Home_Dynamic_Entrance", "DynamicGame"},
        {"SurvivalMode", "engine SendEvent Click_Home_Survival_Entrance", "SurvivalGame"},
    };
    for (const auto& [entry, report, scene] : entries) {
        TearDown();
        SetUp();
        Launch();
        RunFrames(40);
        Tap(entry);
        EXPECT_TRUE(ReachScene(scene)) << entry;
        EXPECT_EQ(TakeReports({"engine SendEvent Click"}), std::vector<std::string>{report}) << entry;
    }
}

TEST_F(ModeItemTest, AnEntryWhoseSceneIsMissingLeavesHomeUsable)
{
    SceneManager::Reset();
    SceneManager::Register("Home", [](platform::Scene&) { HomeController::Build(); });
    Launch();
    RunFrames(40);
    Tap("SurvivalMode");
    RunFrames(60);
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    SceneManager::Register("Game", [](platform::Scene&) {});
    Tap("ClassicMode");
    EXPECT_TRUE(ReachScene("Game"));
}

} // namespace
} // namespace pairwell
