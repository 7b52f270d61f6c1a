#include "FlowWindowFixture.h"

#include "data/PlayerDataModule.h"
#include "flow/GameCompleteUI.h"
#include "rules/History.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pairwell {
namespace {

using namespace flowtest;

TEST(GameCompleteUITimeTest, ShowsWholeHoursMinutesAndSecondsTwoDigitsEach)
{
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00:00"},      {75, "00:01:15"},        {3 * 3600 + 4 * 60 + 5, "03:04:05"},
        {59, "00:00:59"},     {3600, "01:00:00"},      {100 * 3600 + 1, "100:00:01"},
        {-5, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameCompleteUI::FormatTime(c.seconds), c.text) << c.seconds;
}

// The completion panel in a game scene, over a won game of 1234 points.
class GameCompleteUITest : public FlowWindowTest {
protected:
    void SetUp() override
    {
        FlowWindowTest::SetUp();
        m_Root = GameCompleteUI::Build(Manager().canvas()->gameObject());
        m_Panel = m_Root->GetComponent<GameCompleteUI>();
        m_History.m_Score = 1234;
        m_History.m_UseTime = 75;
        RunFrames(1);
    }

    // The game controller has stored the record before the panel shows.
    void WinIn(GameMode mode, int seconds, int bestBefore)
    {
        m_Panel->Init(mode);
        m_History.m_UseTime = seconds;
        PlayerDataModule::Instance().SetFastestTime(mode, std::min(seconds, bestBefore));
        m_Panel->Show(m_History);
    }

    bool PanelShown() const { return m_Panel->m_Object->activeSelf(); }
    bool BadgeShown() const { return m_Panel->m_BestTimeNewObj->activeSelf(); }

    GameObject* m_Root = nullptr;
    GameCompleteUI* m_Panel = nullptr;
    History m_History{3, false};
};

TEST_F(GameCompleteUITest, TheNewBestTimeBadgeShowsForATieOrAFasterGameOnly)
{
    struct Case {
        int bestBefore, seconds;
        bool badge;
    };
    const Case cases[] = {{120, 120, true}, {120, 90, true}, {120, 121, false}, {60, 3600, false}};
    for (const Case& c : cases) {
        WinIn(GameMode::Classic, c.seconds, c.bestBefore);
        EXPECT_EQ(BadgeShown(), c.badge) << c.bestBefore << " then " << c.seconds;
    }
}

TEST_F(GameCompleteUITest, ShowsTheGameAndTheModesBestScoreAndTime)
{
    PlayerDataModule::Instance().SetHighestScore(GameMode::Dynamic, 5000);
    WinIn(GameMode::Dynamic, 3 * 3600 + 4 * 60 + 5, 200);

    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(TextOf(m_Root, "ScoreText"), "1234");
    EXPECT_EQ(m_Panel->m_TimeText->text(), "03:04:05");
    EXPECT_EQ(m_Panel->m_HScoreText->text(), "5000");
    EXPECT_EQ(m_Panel->m_BestTimeText->text(), "00:03:20");
}

TEST_F(GameCompleteUITest, TheLightTurnsOnceEveryThirtySecondsUntilANewGame)
{
    WinIn(GameMode::Classic, 75, 80);
    RunFrames(450); // 7.5 s: a quarter turn
    const float quarter = m_Panel->m_LightRect->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(quarter + 360.0f, 360.0f), 90.0f, 1.0f);

    Click(m_Root, "RestartBtn");
    const float stopped = m_Panel->m_LightRect->localEulerAngles().z;
    RunFrames(60);
    EXPECT_FLOAT_EQ(m_Panel->m_LightRect->localEulerAngles().z, stopped);
}

TEST_F(GameCompleteUITest, NewGameHidesThePanelAndRaisesGameRestartOnce)
{
    WinIn(GameMode::Classic, 75, 80);
    Click(m_Root, "RestartBtn");

    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(GameEvents(EventNames::GameRestart), 1);
}

TEST_F(GameCompleteUITest, HomeLoadsTheHomeSceneAndLeavesNoGameEvent)
{
    SceneController::Instance().LoadScene(pairwell::Scene::Game);
    RunFrames(45);
    WinIn(GameMode::Classic, 75, 80);
    Click(m_Root, "HomeBtn");
    RunFrames(3);

    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    EXPECT_EQ(GameEvents(EventNames::GameRestart), 0);
}

TEST_F(GameCompleteUITest, EachButtonReportsUnderTheModesName)
{
    struct Case {
        GameMode mode;
        const char* button;
        const char* report;
    };
    const Case cases[] = {
        {GameMode::Classic, "RestartBtn", "Click_Classic_Result_NewGame"},
        {GameMode::Dynamic, "RestartBtn", "Click_Dynamic_Result_NewGame"},
        {GameMode::Survival, "RestartBtn", "Click_Survival_Result_NewGame"},
        {GameMode::Guide, "RestartBtn", "Click_Survival_Result_NewGame"},
        {GameMode::Classic, "HomeBtn", "Click_Classic_Result_Home"},
        {GameMode::Dynamic, "HomeBtn", "Click_Dynamic_Result_Home"},
        {GameMode::Survival, "HomeBtn", "Click_Survival_Result_Home"},
        {GameMode::FirstGuide, "HomeBtn", "Click_Survival_Result_Home"},
    };
    for (const Case& c : cases) {
        WinIn(c.mode, 75, 80);
        TakeReports();
        Click(m_Root, c.button);
        EXPECT_EQ(TakeReports(), std::vector<std::string>{c.report}) << c.button << " " << GameModeName(c.mode);
        RunFrames(20); // past the button's pause
    }
}

} // namespace
} // namespace pairwell
