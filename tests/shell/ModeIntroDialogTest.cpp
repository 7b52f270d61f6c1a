#include "shell/ModeIntroDialog.h"

#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/GameSceneFixture.h"
#include "flow/Timer.h"
#include "shell/ShellWindows.h"
#include "shell/UIManager.h"

#include <gtest/gtest.h>

#include <string>

namespace pairwell {
namespace {

using scenetest::GameSceneTest;

class ModeIntroDialogTest : public GameSceneTest {
protected:
    void SetUp() override
    {
        GameSceneTest::SetUp();
        ShellWindows::RegisterTemplates();
    }
    void TearDown() override
    {
        GameSceneTest::TearDown();
        ShellWindows::UnregisterTemplates();
    }

    static ModeIntroDialog* Card()
    {
        return dynamic_cast<ModeIntroDialog*>(UIManager::Instance().GetUI(ModeIntroDialog::Name));
    }

    static void SaveSomeGame(GameMode mode)
    {
        PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, mode), "a saved game");
    }
};

struct EntryCase {
    const char* name;
    GameMode mode;
    std::function<void()> before;
    bool offered;
};

TEST(ModeIntroFirstEntryTest, OnlyANewPlayerOfDynamicOrSurvivalIsOfferedTheCardAndOnlyOnce)
{
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
    const auto key = [](const char* format, GameMode mode) { return GameDefine::ModeKey(format, mode); };
    const EntryCase cases[] = {
        {"new to Dynamic", GameMode::Dynamic, [] {}, true},
        {"new to Survival", GameMode::Survival, [] {}, true},
        {"Classic has no card", GameMode::Classic, [] {}, false},
        {"a saved Dynamic game", GameMode::Dynamic,
         [&] { PlayerPrefsUtil::SetString(key(GameDefine::GameHistoryKey, GameMode::Dynamic), "saved"); }, false},
        {"a completed Survival game", GameMode::Survival,
         [&] { PlayerPrefsUtil::SetInt(key(GameDefine::ModeDoneNumKey, GameMode::Survival), 1); }, false},
        {"time played in Dynamic", GameMode::Dynamic,
         [&] { PlayerPrefsUtil::SetInt(key(GameDefine::TotalTimeKey, GameMode::Dynamic), 30); }, false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        c.before();
        EXPECT_EQ(ModeIntroDialog::TakeFirstEntry(c.mode), c.offered);
        EXPECT_FALSE(ModeIntroDialog::TakeFirstEntry(c.mode)) << "offered a second time";
        // The saved game a returning player has later does not bring the card back either.
        PlayerPrefsUtil::SetString(key(GameDefine::GameHistoryKey, c.mode), "");
        EXPECT_FALSE(ModeIntroDialog::TakeFirstEntry(c.mode));
    }
    if (PlayerDataModule::CheckInstance())
        PlayerDataModule::Instance().Destroy();
    platform::PlayerPrefs::Uninstall();
}

TEST(ModeIntroFirstEntryTest, EveryExplainedModeHasTwoOrThreeShortLines)
{
    for (GameMode mode : {GameMode::Dynamic, GameMode::Survival}) {
        int lines = 0;
        for (const char* line : ModeIntroDialog::Lines(mode))
            if (line != nullptr) {
                ++lines;
                EXPECT_LE(std::string(line).size(), 64u) << line;
            }
        EXPECT_GE(lines, 2);
    }
    const auto survival = ModeIntroDialog::Lines(GameMode::Survival);
    EXPECT_NE(std::string(survival[2]).find("Add"), std::string::npos) << "what ends a Survival game";
}

TEST_F(ModeIntroDialogTest, TheFirstEntryOfEachExplainedModeShowsItsCardOverAPausedGame)
{
    for (const auto& [scene, mode] : {std::pair{Scene::DynamicGame, GameMode::Dynamic}, std::pair{Scene::SurvivalGame, GameMode::Survival}}) {
        SCOPED_TRACE(SceneName(scene));
        GameBase& entered = Enter(scene);
        RunFrames(40);
        Refresh();
        ASSERT_NE(Card(), nullptr);
        EXPECT_EQ(Card()->m_GameMode, mode);
        EXPECT_NE(FindNode(m_Screen, "PlayBtn"), nullptr);
        const UiDump::Node* title = FindNode(m_Screen, "TitleText");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, std::string(GameModeName(mode)) + " mode");
        EXPECT_TRUE(entered.m_Timer->IsPause()) << "the clock runs behind the card";
        Tap("PlayBtn");
        RunFrames(40);
        EXPECT_EQ(Card(), nullptr);
        EXPECT_FALSE(entered.m_Timer->IsPause()) << "the clock stays stopped after Play";
    }
}

TEST_F(ModeIntroDialogTest, AReturningPlayerAndASecondEntryNeverSeeTheCard)
{
    SaveSomeGame(GameMode::Survival);
    Enter(Scene::SurvivalGame);
    RunFrames(40);
    EXPECT_EQ(Card(), nullptr) << "shown to a player with a saved game";

    Enter(Scene::DynamicGame);
    RunFrames(40);
    ASSERT_NE(Card(), nullptr);
    UIManager::Instance().CloseUI(Card());
    RunFrames(40);
    Enter(Scene::DynamicGame);
    RunFrames(40);
    EXPECT_EQ(Card(), nullptr) << "shown again";
}

TEST_F(ModeIntroDialogTest, ClassicNeverHasACard)
{
    Enter(Scene::Game);
    RunFrames(40);
    EXPECT_EQ(Card(), nullptr);
}

} // namespace
} // namespace pairwell
