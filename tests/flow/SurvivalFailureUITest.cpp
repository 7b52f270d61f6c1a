/*
 * Clicks the buttons of the loss panel and checks what stays on screen, which game events are
 * raised and which click reports go out. SetUp builds the panel under the manager's canvas, shows
 * it with a fixed history and empties the report list. For the video button the test plays the ad
 * service itself: the click leads to ShowRewardedVideo on m_Ads, and the test then calls m_Reward
 * and m_RewardClose in the order it wants to try.
 */
#include "FlowWindowFixture.h"

#include "flow/SurvivalFailureUI.h"
#include "rules/SurvivalHistory.h"
#include "shell/MessagePanel.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace flowtest;

// The loss panel of the survival scene, up after a lost game of 880 points in 75 s.
class SurvivalFailureUITest : public FlowWindowTest {
protected:
    void SetUp() override
    {
        FlowWindowTest::SetUp();
        m_Root = SurvivalFailureUI::Build(Manager().canvas()->gameObject());
        m_Panel = m_Root->GetComponent<SurvivalFailureUI>();
        m_History.m_Score = 880;
        m_History.m_UseTime = 75;
        RunFrames(1);
        m_Panel->Show(m_History);
        // Drops whatever building and showing the panel reported, since tests compare the whole
        // list with the one report of their click.
        TakeReports();
    }

    bool MessageShown(const std::string& text) const
    {
        const MessagePanel* strip = Manager().messagePanel();
        // The strip must be active as well, because a hidden strip could still hold the text.
        return strip->gameObject()->activeSelf() && strip->m_MessageText->text() == text;
    }

    GameObject* m_Root = nullptr;
    SurvivalFailureUI* m_Panel = nullptr;
    SurvivalHistory m_History;
};

TEST_F(SurvivalFailureUITest, ShowsTheScoreAndTimeOfTheLostGame)
{
    EXPECT_TRUE(m_Panel->IsShown());
    EXPECT_EQ(TextOf(m_Root, "ScoreText"), "880");
    // 75 s is 1 min 15 s, padded to hours, minutes and seconds.
    EXPECT_EQ(m_Panel->m_TimeText->text(), "00:01:15");
}

TEST_F(SurvivalFailureUITest, ReviveWithoutAVideoSaysSoAndLeavesThePanelUp)
{
    m_Ads->m_RewardedAvailable = false;
    Click(m_Root, "ReviveVideoBtn");

    EXPECT_TRUE(MessageShown("Sorry, a video isn't available at this time."));
    EXPECT_TRUE(m_Panel->IsShown());
    EXPECT_EQ(GameEvents(EventNames::SurvivalRevive), 0);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"Click_Survival_Failure_Revive"});
}

TEST_F(SurvivalFailureUITest, AVideoClosedEarlyLeavesThePanelUp)
{
    m_Ads->m_RewardedAvailable = true;
    Click(m_Root, "ReviveVideoBtn");
    ASSERT_FALSE(m_Ads->m_Calls.empty());
    EXPECT_EQ(m_Ads->m_Calls.back(), "ShowRewardedVideo SurvivalRevive");

    // false stands for a video not watched to the end, so closing it brings neither a revive nor a
    // message.
    m_Ads->m_Reward(false);
    m_Ads->m_RewardClose();
    RunFrames(1);
    EXPECT_TRUE(m_Panel->IsShown());
    EXPECT_EQ(GameEvents(EventNames::SurvivalRevive), 0);
    EXPECT_FALSE(Manager().messagePanel()->gameObject()->activeSelf());
}

TEST_F(SurvivalFailureUITest, AVideoWatchedToTheEndHidesThePanelAndRevivesOnce)
{
    m_Ads->m_RewardedAvailable = true;
    Click(m_Root, "ReviveVideoBtn");
    m_Ads->m_Reward(true);
    EXPECT_FALSE(m_Panel->IsShown());
    EXPECT_EQ(GameEvents(EventNames::SurvivalRevive), 1);

    // A network that reports the reward twice buys one revive.
    m_Ads->m_Reward(true);
    m_Ads->m_RewardClose();
    EXPECT_EQ(GameEvents(EventNames::SurvivalRevive), 1);
}

TEST_F(SurvivalFailureUITest, ARewardArrivingAfterThePanelIsGoneIsIgnored)
{
    m_Ads->m_RewardedAvailable = true;
    Click(m_Root, "ReviveVideoBtn");
    GameObject::Destroy(m_Root);
    // Lets the destruction take effect before the reward comes; m_Root and m_Panel must not be
    // used from here on.
    RunFrames(1);

    m_Ads->m_Reward(true);
    EXPECT_EQ(GameEvents(EventNames::SurvivalRevive), 0);
}

TEST_F(SurvivalFailureUITest, NewGameHidesThePanelAndRestarts)
{
    Click(m_Root, "RestartBtn");
    EXPECT_FALSE(m_Panel->IsShown());
    EXPECT_EQ(GameEvents(EventNames::GameRestart), 1);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"Click_Survival_Failure_NewGame"});
}

TEST_F(SurvivalFailureUITest, HomeReportsAndLoadsTheHomeScene)
{
    // The panel hangs on the manager's canvas, so it is still there to be clicked after this scene
    // change.
    SceneController::Instance().LoadScene(pairwell::Scene::SurvivalGame);
    RunFrames(45);
    Click(m_Root, "HomeBtn");
    RunFrames(3);
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"Click_Survival_Failure_Home"});
    EXPECT_EQ(GameEvents(EventNames::GameRestart), 0);
}

} // namespace
} // namespace pairwell
