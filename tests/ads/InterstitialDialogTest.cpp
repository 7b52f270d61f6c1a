/*
 * Runs the interstitial dialog through its whole life against the fixture's recorded ad calls:
 * opening, the spinner, the wait, closing, the ad and the banner. The tests open it through the
 * window manager, advance time by whole frames, then compare the texts in m_Ads->m_Calls. That
 * list keeps growing, so tests that loop over cases clear it before each one. The dialog's
 * templates have to be registered after the base SetUp and before the first Open.
 */
#include "ads/InterstitialDialog.h"

#include "ads/AdWindows.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "flow/FlowWindowFixture.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace pairwell::flowtest {
namespace {

// Frames stand in for time: 60 frames make one second, so the dialog's wait of 1.5 seconds is 90
// frames.
constexpr int SecondFrames = 60;

class InterstitialDialogTest : public FlowWindowTest {
protected:
    void SetUp() override
    {
        FlowWindowTest::SetUp();
        AdWindows::RegisterTemplates();
    }

    void TearDown() override
    {
        AdWindows::UnregisterTemplates();
        FlowWindowTest::TearDown();
    }

    UIBase* Open(const UIBase::ParamList& parameters)
    {
        return Manager().ShowUI(InterstitialDialog::Name, parameters);
    }

    // Compares the whole text, arguments included: "ShowBanner true" does not match "ShowBanner
    // false".
    bool Called(const std::string& call) const
    {
        return std::find(m_Ads->m_Calls.begin(), m_Ads->m_Calls.end(), call) != m_Ads->m_Calls.end();
    }

    // Keeps the full texts in call order, so a test can check both how many shows there were and
    // their placements. Searching backwards from position 0 can match at the start alone, which
    // makes rfind a prefix test.
    std::vector<std::string> Shows() const
    {
        std::vector<std::string> shows;
        for (const std::string& call : m_Ads->m_Calls)
            if (call.rfind("ShowInterstitial", 0) == 0)
                shows.push_back(call);
        return shows;
    }
};

TEST_F(InterstitialDialogTest, WaitsOneAndAHalfSecondsThenClosesAndShowsTheInterstitialOfItsPlacement)
{
    struct Case {
        UIBase::ParamList parameters;
        std::string show;
    };
    // The parameter list is untyped, so the dialog has to cope with an empty list and with a value
    // of the wrong type. The text "Level_Start" is not the enum value and falls back to Add just
    // as an empty list does.
    const std::vector<Case> cases = {
        {{AdPlacement::Interstitital::Level_Start}, "ShowInterstitial Level_Start"},
        {{AdPlacement::Interstitital::Add}, "ShowInterstitial Add"},
        {{}, "ShowInterstitial Add"},
        {{std::string("Level_Start")}, "ShowInterstitial Add"}, // not a placement: the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        m_Ads->m_Calls.clear();
        // Set again for each case, so that one case's show cannot leave the next without an ad.
        m_Ads->m_InterstitialReady = true;
        ASSERT_NE(Open(c.parameters), nullptr);
        RunFrames(SecondFrames);
        EXPECT_TRUE(Shows().empty()) << "not before the wait is over";
        EXPECT_TRUE(IsOpen(InterstitialDialog::Name));
        // Adds 31 frames to the 60 already run: 91 in all, one past the 90 of the wait, so the
        // show must have happened by now.
        RunFrames(SecondFrames / 2 + 1);
        EXPECT_EQ(Shows(), std::vector<std::string>{c.show});
        EXPECT_FALSE(Called("RequestInterstitial")) << "one was ready";
        // The window gets another second to go away; its closing is not expected on the very frame
        // of the show.
        RunFrames(SecondFrames);
        EXPECT_FALSE(IsOpen(InterstitialDialog::Name));
    }
}

TEST_F(InterstitialDialogTest, AsksForAnInterstitialWhenNoneIsReadyAndShowsNoneIfNoneCame)
{
    m_Ads->m_InterstitialReady = false;
    Open({AdPlacement::Interstitital::Add});
    EXPECT_TRUE(Called("RequestInterstitial"));
    // Three seconds is twice the wait, so a late show would still be caught, and the dialog must
    // have closed without an ad.
    RunFrames(3 * SecondFrames);
    EXPECT_TRUE(Shows().empty());
    EXPECT_FALSE(IsOpen(InterstitialDialog::Name));
}

TEST_F(InterstitialDialogTest, SpinnerTurnsAWholeCircleEachSecond)
{
    auto* dialog = dynamic_cast<InterstitialDialog*>(Open({}));
    ASSERT_NE(dialog, nullptr);
    platform::RectTransform* spinner = dialog->m_LoadRect.Get();
    ASSERT_NE(spinner, nullptr);
    // A quarter of a second is 15 frames at 6 degrees each, so 90 degrees. The tolerance of 2
    // degrees is less than one frame's turn, so a spinner one frame ahead or behind fails. The
    // sign is dropped, as the direction is not under test.
    RunFrames(SecondFrames / 4);
    const float quarter = spinner->localEulerAngles().z;
    EXPECT_NEAR(std::abs(quarter), 90.0f, 2.0f);
    RunFrames(SecondFrames / 4);
    EXPECT_NEAR(std::abs(spinner->localEulerAngles().z), 180.0f, 2.0f);
}

TEST_F(InterstitialDialogTest, BringsTheBannerBackOnlyOnTheClassicAndDynamicScreens)
{
    platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Puts the stored count one past the threshold, so that the scene alone decides whether the
    // banner returns.
    PlayerPrefsUtil::SetInt(GameDefine::ShowAddInterstitialKey, GameManager::BannerAfterAdds + 1);
    RunFrames(1);
    struct Case {
        pairwell::Scene scene;
        bool banner;
    };
    for (const Case& c : {Case{pairwell::Scene::Game, true}, Case{pairwell::Scene::DynamicGame, true}, Case{pairwell::Scene::SurvivalGame, false},
                          Case{pairwell::Scene::Home, false}}) {
        m_Ads->m_Calls.clear();
        // The scene is set before the dialog opens, and the 2 seconds that follow outlast the
        // wait, so the banner decision falls inside this case.
        SceneController::Instance().CurrentScene = c.scene;
        Open({});
        RunFrames(2 * SecondFrames);
        EXPECT_EQ(Called("ShowBanner true"), c.banner) << SceneName(c.scene);
    }
}

} // namespace
} // namespace pairwell::flowtest
