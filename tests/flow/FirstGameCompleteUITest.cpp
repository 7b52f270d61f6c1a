#include "FlowWindowFixture.h"

#include "analytics/AnalyticsEvents.h"
#include "data/GameMode.h"
#include "data/PlayerDataModule.h"
#include "flow/FirstGameCompleteUI.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pairwell {
namespace {

using namespace flowtest;

// The gift panel of the first-game tutorial, past its first frame.
class FirstGameCompleteUITest : public FlowWindowTest {
protected:
    void SetUp() override
    {
        FlowWindowTest::SetUp();
        m_Root = FirstGameCompleteUI::Build(Manager().canvas()->gameObject());
        m_Panel = m_Root->GetComponent<FirstGameCompleteUI>();
        RunFrames(1);
    }

    // Steps to a time after Show, in frames of 1/60 s.
    void RunTo(float seconds)
    {
        const int target = static_cast<int>(std::lround(seconds * 60.0f));
        RunFrames(target - m_Frame);
        m_Frame = target;
    }

    float PanelAlpha() const { return m_Panel->m_CanvasGroup->alpha; }
    float BoxAlpha() const { return m_Panel->m_BoxCanvasGroup->alpha; }
    float LidY() const { return m_Panel->m_BoxUpRect->anchoredPosition().y; }
    bool PropsShown() const { return m_Panel->m_PropRect->gameObject()->activeSelf(); }
    float PropsScale() const { return m_Panel->m_PropRect->localScale().x; }
    float LabelScale() const { return m_Panel->m_TextBtnRect->localScale().x; }
    bool TapEnabled() const { return m_Panel->m_TapClaimBtn->interactable(); }

    GameObject* m_Root = nullptr;
    FirstGameCompleteUI* m_Panel = nullptr;
    int m_Frame = 0;
};

TEST_F(FirstGameCompleteUITest, TheGiftOpensStepByStepAtItsTimings)
{
    m_Panel->Show();
    EXPECT_TRUE(m_Panel->m_CanvasGroup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(LidY(), 250.0f);
    EXPECT_FALSE(PropsShown());
    EXPECT_FLOAT_EQ(LabelScale(), 0.0f);
    EXPECT_FALSE(TapEnabled());

    RunTo(0.2f);
    EXPECT_GT(PanelAlpha(), 0.0f);
    EXPECT_LT(PanelAlpha(), 1.0f);
    RunTo(0.45f);
    EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);
    RunTo(0.95f);
    EXPECT_FLOAT_EQ(LidY(), 250.0f) << "the lid waits 0.6 s";
    RunTo(1.35f);
    EXPECT_GT(LidY(), 250.0f);
    EXPECT_FALSE(PropsShown()) << "the props come out at 1.4 s";

    RunTo(1.5f);
    EXPECT_TRUE(PropsShown());
    EXPECT_GT(PropsScale(), 0.0f);
    EXPECT_LT(PropsScale(), 1.0f);
    EXPECT_GT(m_Panel->m_PropRect->anchoredPosition().y, 200.0f) << "jumping up";
    EXPECT_FLOAT_EQ(BoxAlpha(), 1.0f) << "the box fades from 1.6 s";

    RunTo(1.85f);
    EXPECT_FLOAT_EQ(LidY(), 1000.0f);
    EXPECT_FLOAT_EQ(PropsScale(), 1.0f);
    EXPECT_GT(BoxAlpha(), 0.0f);
    EXPECT_LT(BoxAlpha(), 1.0f);
    EXPECT_FALSE(TapEnabled());

    RunTo(2.05f);
    EXPECT_FLOAT_EQ(BoxAlpha(), 0.0f);
    EXPECT_NEAR(m_Panel->m_PropRect->anchoredPosition().y, 280.0f, 0.01f);
    EXPECT_TRUE(TapEnabled());
    RunTo(2.25f);
    EXPECT_GT(LabelScale(), 0.0f);
    RunTo(2.5f);
    EXPECT_FLOAT_EQ(LabelScale(), 1.0f);
}

TEST_F(FirstGameCompleteUITest, TheLightTurnsBackwardsOnceEveryTenSeconds)
{
    RunFrames(150); // 2.5 s: a quarter turn the other way
    const float z = std::fmod(m_Panel->m_LightRect->localEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(z, 270.0f, 1.5f);
}

TEST_F(FirstGameCompleteUITest, TheTapClicksAndGoesHome)
{
    SceneController::Instance().LoadScene(pairwell::Scene::FirstGame);
    RunFrames(45);
    m_Panel->Show();
    RunFrames(150);
    const int clicks = PlayCount("click");

    m_Panel->m_TapClaimBtn->Press();
    RunFrames(3);
    EXPECT_EQ(PlayCount("click"), clicks + 1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
}

TEST_F(FirstGameCompleteUITest, ATapBeforeTheGiftIsOpenDoesNothing)
{
    m_Panel->Show();
    RunFrames(60);
    m_Panel->m_TapClaimBtn->Press();
    RunFrames(3);
    EXPECT_EQ(PlayCount("click"), 0);
    EXPECT_FALSE(SceneController::Instance().m_IsLoading);
}

// The props that come out are the player's own, each with the count it has now; showing them
// changes none.
TEST_F(FirstGameCompleteUITest, TheGiftShowsEachPropWithTheCountThePlayerHolds)
{
    constexpr PropType Types[] = {PropType::Undo, PropType::Shuffle, PropType::Swap, PropType::Hint};
    PlayerDataModule& player = PlayerDataModule::Instance();
    player.AddProp(PropType::Swap, 5, ResourceType::Reward, AnalyticPropCart::DailyReward, true);
    int before[4] = {};
    for (int i = 0; i < 4; ++i)
        before[i] = player.GetPropNum(Types[i]);
    m_Panel->Show();
    RunTo(3.0f);
    ASSERT_TRUE(PropsShown());
    for (int i = 0; i < 4; ++i) {
        const platform::Text* count = m_Panel->m_PropCountTexts[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(count, nullptr) << i;
        EXPECT_EQ(count->text(), std::to_string(before[i])) << "prop " << i;
        EXPECT_EQ(player.GetPropNum(Types[i]), before[i]) << "prop " << i << " is only shown";
    }
}

} // namespace
} // namespace pairwell
