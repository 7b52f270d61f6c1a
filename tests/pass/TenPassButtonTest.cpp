#include "PassWindowFixture.h"

#include "pass/TenPassButton.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"

#include <any>
#include <gtest/gtest.h>
#include <vector>

namespace pairwell {
namespace {

using namespace passtest;

class TenPassButtonTest : public PassWindowTest {
protected:
    TenPassButton* Build()
    {
        TenPassButton* button = TenPassButton::Build(Manager().canvas()->gameObject(), {});
        RunFrames(1);
        return button;
    }

    static void Report(int level, int experience)
    {
        EventManager::Instance().TriggerEvent(EventNames::TENPASS_ADD_EXPERIENCE_ANI,
                                              std::vector<std::any>{std::any(level), std::any(experience)});
    }

    static float Bar(const TenPassButton* button) { return button->m_ExpSlider->value(); }
    static std::string Level(const TenPassButton* button) { return button->m_LevelText->text(); }
};

TEST_F(TenPassButtonTest, ShowsThePlayersLevelAndTheSeasonExperience)
{
    Profile().SetUserLevel(6);
    Profile().SetTenPassCurrentLevel(2);
    Profile().SetTenPassCurrentExp(3200);
    TenPassButton* button = Build();
    EXPECT_EQ(Level(button), "7") << "the lifetime level, not the season's";
    EXPECT_FLOAT_EQ(Bar(button), 3200.0f);
    EXPECT_FLOAT_EQ(button->m_ExpSlider->maxValue, 5000.0f);
}

TEST_F(TenPassButtonTest, FillsToTheNewExperienceInAFifthOfASecond)
{
    Profile().SetTenPassCurrentExp(1000);
    TenPassButton* button = Build();
    Report(0, 3000);
    RunFrames(6); // 0.1 s
    EXPECT_GT(Bar(button), 1000.0f);
    EXPECT_LT(Bar(button), 3000.0f);
    EXPECT_EQ(Level(button), "1");
    RunFrames(7);
    EXPECT_FLOAT_EQ(Bar(button), 3000.0f);
    EXPECT_EQ(Level(button), "1");
}

TEST_F(TenPassButtonTest, ALevelUpFillsTheBarShowsTheNewLevelAndRefillsWithinAFifthOfASecond)
{
    Profile().SetTenPassCurrentExp(4000);
    TenPassButton* button = Build();
    // 1000 to full and 1000 into the next level: half the time each.
    Report(1, 1000);
    RunFrames(3); // 0.05 s
    EXPECT_GT(Bar(button), 4000.0f);
    EXPECT_EQ(Level(button), "1");
    RunFrames(4); // 0.117 s: past the turn
    EXPECT_EQ(Level(button), "2");
    EXPECT_LT(Bar(button), 1000.0f);
    RunFrames(6); // 0.217 s
    EXPECT_EQ(Level(button), "2");
    EXPECT_FLOAT_EQ(Bar(button), 1000.0f);
}

TEST_F(TenPassButtonTest, AReportOfWhatIsShownStartsNothingAndANewReportReplacesARunningFill)
{
    Profile().SetTenPassCurrentExp(1000);
    TenPassButton* button = Build();
    Report(0, 1000);
    EXPECT_FALSE(platform::TweenManager::IsTweening(button->m_ExpSlider.Get()));
    Report(0, 2000);
    RunFrames(3);
    Report(0, 4000);
    RunFrames(13);
    EXPECT_FLOAT_EQ(Bar(button), 4000.0f);
}

TEST_F(TenPassButtonTest, ATapOpensThePanel)
{
    TenPassButton* button = Build();
    button->gameObject()->GetComponent<Button>()->Press();
    RunFrames(1);
    EXPECT_TRUE(IsOpen(TenPassPanel::Name));
}

TEST_F(TenPassButtonTest, GrowsInWhenItWasHiddenAndCanBeSwitchedOff)
{
    TenPassButton* button = Build();
    button->gameObject()->SetActive(false);
    button->PlayShowAni();
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.0f);
    RunFrames(25);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    button->SetEnable(false);
    EXPECT_FALSE(button->gameObject()->GetComponent<Button>()->enabled());
    // Hidden, it hears no reports.
    button->gameObject()->SetActive(false);
    Report(3, 2500);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(Level(button), "1");
}

} // namespace
} // namespace pairwell
