#include "FlowWindowFixture.h"

#include "data/PlayerPrefsUtil.h"
#include "flow/ConfirmNewGameDialog.h"
#include "flow/PauseDialog.h"
#include "platform/ui/Image.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace flowtest;

class PauseDialogTest : public FlowWindowTest {
protected:
    // The pause window of a game in mode, past its first frame.
    GameObject* OpenPause(GameMode mode = GameMode::Survival, const char* name = PauseDialog::Name)
    {
        UIBase* window = Manager().ShowUI(name, {mode});
        EXPECT_NE(window, nullptr);
        RunFrames(1);
        return window != nullptr ? window->gameObject() : nullptr;
    }

    // Frames until the named window has been opened, at most two seconds.
    static int FramesUntilOpen(const std::string& name)
    {
        int frames = 0;
        for (; !IsOpen(name) && frames < 120; ++frames)
            RunFrames(1);
        return frames;
    }

    int DailyBonusAttempts() const
    {
        int count = 0;
        for (const auto& line : m_Log.lines())
            if (line.text.find(PauseDialog::DailyBonusDialogName) != std::string::npos)
                ++count;
        return count;
    }

    testsupport::LogCapture m_Log;
};

TEST_F(PauseDialogTest, EveryReportCarriesTheModesName)
{
    struct Case {
        const char* button;
        const char* report;
    };
    const Case cases[] = {{"ResumeBtn", "Click_Pause_Resume"},
                          {"CloseBtn", "Click_Pause_Resume"},
                          {"RestartBtn", "Click_Pause_Restart"},
                          {"HomeBtn", "Click_Pause_Home"}};
    for (const Case& c : cases) {
        GameObject* pause = OpenPause(GameMode::Dynamic);
        EXPECT_EQ(TakeReports(), std::vector<std::string>{"Dialog_Pause_Show param=Dynamic"});
        Click(pause, c.button);
        EXPECT_EQ(TakeReports(), std::vector<std::string>{std::string(c.report) + " param=Dynamic"}) << c.button;
        RunFrames(60);
        Manager().CloseUI(ConfirmNewGameDialog::Name);
        RunFrames(60);
    }
}

TEST_F(PauseDialogTest, ResumeClosesTheWindowAndTheGameGoesOn)
{
    GameObject* pause = OpenPause();
    Click(pause, "ResumeBtn");
    EXPECT_FALSE(IsOpen(PauseDialog::Name));
    RunFrames(30);
    EXPECT_EQ(m_AllClosed, 1);
    EXPECT_EQ(GameEvents(EventNames::GameRestart), 0);
}

TEST_F(PauseDialogTest, RestartAsksOnlyOnceThePauseWindowHasFinishedClosing)
{
    GameObject* pause = OpenPause(GameMode::Survival);
    platform::WeakRef<GameObject> closing(pause);
    Click(pause, "RestartBtn");

    int frames = 0;
    for (; closing && frames < 60; ++frames) {
        EXPECT_FALSE(IsOpen(ConfirmNewGameDialog::Name)) << "frame " << frames;
        RunFrames(1);
    }
    EXPECT_GT(frames, 10) << "the pause window plays its close animation";
    EXPECT_TRUE(IsOpen(ConfirmNewGameDialog::Name));
    EXPECT_EQ(m_AllClosed, 0) << "the game stays paused between the two windows";

    auto* confirm = dynamic_cast<ConfirmNewGameDialog*>(Manager().GetUI(ConfirmNewGameDialog::Name));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_ModeImage->sprite, confirm->m_ModeSprites[static_cast<int>(GameMode::Survival)]);
}

TEST_F(PauseDialogTest, CancellingTheQuestionReturnsToTheRunningGame)
{
    Click(OpenPause(), "RestartBtn");
    ASSERT_LT(FramesUntilOpen(ConfirmNewGameDialog::Name), 120);
    RunFrames(30);

    Click(Manager().GetUI(ConfirmNewGameDialog::Name)->gameObject(), "CancelBtn");
    RunFrames(60);
    EXPECT_FALSE(IsOpen(ConfirmNewGameDialog::Name));
    EXPECT_EQ(m_AllClosed, 1);
    EXPECT_EQ(GameEvents(EventNames::GameRestart), 0);
}

TEST_F(PauseDialogTest, YesRestartsOnceTheQuestionHasGone)
{
    Click(OpenPause(), "RestartBtn");
    ASSERT_LT(FramesUntilOpen(ConfirmNewGameDialog::Name), 120);
    RunFrames(30);
    GameObject* confirm = Manager().GetUI(ConfirmNewGameDialog::Name)->gameObject();
    platform::WeakRef<GameObject> closing(confirm);

    Click(confirm, "YesBtn");
    int frames = 0;
    for (; closing && frames < 60; ++frames) {
        EXPECT_EQ(GameEvents(EventNames::GameRestart), 0) << "frame " << frames;
        RunFrames(1);
    }
    EXPECT_EQ(GameEvents(EventNames::GameRestart), 1);
}

TEST_F(PauseDialogTest, HomeLoadsHomeAndOffersTheDailyBonusOnceADay)
{
    SceneController::Instance().LoadScene(pairwell::Scene::Game);
    RunFrames(45);
    Click(OpenPause(GameMode::Classic), "HomeBtn");
    RunFrames(60);
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    EXPECT_EQ(DailyBonusAttempts(), 1);
    EXPECT_EQ(PlayerPrefsUtil::GetString(PauseDialog::DailyBonusShowTimeKey), "2026-03-04T00:00:00");

    Click(OpenPause(GameMode::Classic), "HomeBtn");
    RunFrames(60);
    EXPECT_EQ(DailyBonusAttempts(), 1) << "a second time on the same day";

    Clock::SetNow(DateTime(2026, 3, 5, 0, 5, 0, 0, DateTimeKind::Local));
    Click(OpenPause(GameMode::Classic), "HomeBtn");
    RunFrames(60);
    EXPECT_EQ(DailyBonusAttempts(), 2) << "the next calendar day, only minutes later";
}

TEST_F(PauseDialogTest, TheMissingDailyBonusWindowIsLoggedOnceAndChangesNothing)
{
    GameObject* pause = OpenPause();
    const int shown = m_Shown;
    m_Log.Clear();
    Click(pause, "HomeBtn");
    RunFrames(60);

    EXPECT_EQ(DailyBonusAttempts(), 1);
    EXPECT_TRUE(m_Log.Contains("DailyBonusDialog", platform::LogLevel::Error));
    EXPECT_EQ(m_Shown, shown) << "no window event for a window that does not exist";
    EXPECT_EQ(m_AllClosed, 1);
    EXPECT_TRUE(Manager().openWindows().empty());
}

TEST_F(PauseDialogTest, TheDailyBonusIsDueAfterAWholeLocalCalendarDay)
{
    struct Case {
        const char* stored; // null: never shown
        DateTime now;
        bool due;
    };
    const Case cases[] = {
        {nullptr, Evening(), true},
        {"2026-03-04T00:00:00", Evening(), false},
        {"2026-03-03T00:00:00", DateTime(2026, 3, 4, 0, 1, 0, 0, DateTimeKind::Local), true},
        // Stored late by an older build: still the same calendar day.
        {"2026-03-04T23:59:00", DateTime(2026, 3, 4, 0, 0, 30, 0, DateTimeKind::Local), false},
        // A clock put back never offers it again early.
        {"2026-03-06T00:00:00", Evening(), false},
        {"not a date", Evening(), true},
    };
    for (const Case& c : cases) {
        if (c.stored != nullptr)
            PlayerPrefsUtil::SetString(PauseDialog::DailyBonusShowTimeKey, c.stored);
        else
            PlayerPrefsUtil::DeleteKey(PauseDialog::DailyBonusShowTimeKey);
        Clock::SetNow(c.now);
        EXPECT_EQ(PauseDialog::TakeDailyBonusDay(), c.due) << (c.stored ? c.stored : "none");
        const std::string expected = c.due ? c.now.Date().ToString().substr(0, 19) : (c.stored ? c.stored : "");
        EXPECT_EQ(PlayerPrefsUtil::GetString(PauseDialog::DailyBonusShowTimeKey), expected);
    }
}

TEST_F(PauseDialogTest, TheWindowWithoutAnimationAppearsAtOnceAndLeavesGrowingSmaller)
{
    GameObject* pause = OpenPause(GameMode::Classic, PauseDialog::WithoutAnimName);
    UIBase* window = pause->GetComponent<UIBase>();
    EXPECT_EQ(window->ShowType, PanelShowType::None);
    EXPECT_FLOAT_EQ(window->m_Content->localScale().x, 1.0f);

    platform::WeakRef<GameObject> closing(pause);
    Click(pause, "ResumeBtn");
    EXPECT_EQ(window->ShowType, PanelShowType::Largen);
    RunFrames(15); // most of the 0.3 s shrink, past its first swell
    EXPECT_TRUE(closing) << "it plays a close animation";
    EXPECT_LT(window->m_Content->localScale().x, 1.0f);
    RunFrames(15);
    EXPECT_FALSE(closing);
}

} // namespace
} // namespace pairwell
