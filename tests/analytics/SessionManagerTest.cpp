/*
 * Drives the session manager with simulated pause messages and a clock moved by hand, then checks
 * what it does on leaving and on returning. A return after a long enough break asks the game to
 * pause, unless the break belonged to an ad; leaving after a long stay in the foreground sends
 * play-time reports. The fixture gathers these effects in a pause counter and two lists of names,
 * so the tests compare plain values.
 */
#include "analytics/SessionManager.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/CountryBridge.h"
#include "platform/sdk/SimulatedCountryBridge.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "support/ProfileTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using platform::Clock;
using platform::Engine;

class SessionManagerTest : public testing_support::ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        m_Object = platform::GameObject::Create("Session");
        m_Session = m_Object->AddComponent<SessionManager>();
        Engine::RunFrame();
        EventManager::Instance().RegisterEvent(EventNames::PAUSE_DIALOG_SHOW,
                                               EventDelegateCallback(this, &m_Pauses, [this](const EventInfo&) { ++m_Pauses; }));
        // The sender is set on the class and captures this fixture, so TearDown has to replace it
        // with an empty one before the fixture is gone.
        SessionManager::SetAttributionEventSender([this](const std::string& type) { m_Attribution.push_back(type); });
        // Drops whatever was reported during set-up, so a test sees only its own reports.
        m_Reports.clear();
    }

    void TearDown() override
    {
        SessionManager::SetAttributionEventSender({});
        platform::GameObject::Destroy(m_Object);
        if (EventManager::CheckInstance())
            EventManager::Instance().Destroy();
        platform::CountryBridge::Uninstall();
        ProfileTest::TearDown();
    }

    static void Leave() { Engine::SendApplicationPause(true); }
    static void Return() { Engine::SendApplicationPause(false); }
    // The clock moves between the two messages and no frame runs, so the length of the break can
    // come only from the clock.
    static void Away(double seconds)
    {
        Leave();
        Clock::Advance(seconds);
        Return();
    }

    platform::GameObject* m_Object = nullptr;
    SessionManager* m_Session = nullptr;
    int m_Pauses = 0;
    std::vector<std::string> m_Attribution;
};

TEST_F(SessionManagerTest, IsAPersistentInstanceOfTheLoadingScene)
{
    EXPECT_EQ(SessionManager::Instance(), m_Session);
    EXPECT_FALSE(m_Session->adShow);
}

TEST_F(SessionManagerTest, ReturnAfterMoreThanTwoSecondsAwayAsksTheGameToPause)
{
    struct Case {
        double away;
        int pauses;
    };
    // The bound itself does not count: 2.0 s gives no pause and 3.0 s gives one. A very long break
    // still gives just one.
    for (const Case& c : {Case{0.5, 0}, Case{2.0, 0}, Case{3.0, 1}, Case{600.0, 1}}) {
        m_Pauses = 0;
        Away(c.away);
        EXPECT_EQ(m_Pauses, c.pauses) << c.away << " s away";
    }
}

TEST_F(SessionManagerTest, LongStaysInTheForegroundAreReportedAtTheirBounds)
{
    struct Case {
        double stay;
        std::vector<std::string> reports;
        std::vector<std::string> attribution;
    };
    // Both bounds are exclusive and tested after rounding to whole seconds: 1800 and 3000 add
    // nothing, 1801 and 3001 do. Passing the second bound adds a report but no second attribution
    // event.
    const std::vector<Case> cases = {
        {1800.0, {}, {}},
        {1800.4, {}, {}}, // rounds to 1800
        {1801.0, {"HalfHourDuration"}, {"Achievement"}},
        {3000.0, {"HalfHourDuration"}, {"Achievement"}},
        {3001.0, {"HalfHourDuration", "aeo_play_time_50"}, {"Achievement"}},
    };
    for (const Case& c : cases) {
        Away(0.0); // the stay starts with this return
        // Cleared after the zero-length break, because its leaving message could itself report the
        // stay before it.
        m_Reports.clear();
        m_Attribution.clear();
        Clock::Advance(c.stay);
        Leave();
        EXPECT_EQ(m_Reports, c.reports) << c.stay << " s in the foreground";
        EXPECT_EQ(m_Attribution, c.attribution) << c.stay;
        Return();
        EXPECT_EQ(m_Pauses, 0) << "no time passed away";
    }
}

TEST_F(SessionManagerTest, ReturnFromAnAdNeverPausesAndClearsTheAdFlag)
{
    m_Session->adShow = true;
    Away(30.0);
    EXPECT_EQ(m_Pauses, 0);
    EXPECT_FALSE(m_Session->adShow);
    // The next break is the player's own.
    Away(30.0);
    EXPECT_EQ(m_Pauses, 1);
}

// On return adShow is already false, so the trip can be recognised as the ad's only by something
// noted when the app was left. That note serves one return: the following 5 s break pauses the
// game.
TEST_F(SessionManagerTest, AdThatEndsWhileTheAppIsAwayStillCountsAsTheAdsTrip)
{
    m_Session->adShow = true;
    Leave();
    Clock::Advance(30.0);
    m_Session->adShow = false; // the network reports the ad hidden before the app is back
    Return();
    EXPECT_EQ(m_Pauses, 0);
    Away(5.0);
    EXPECT_EQ(m_Pauses, 1);
}

TEST_F(SessionManagerTest, AdEndedInTheGameLeavesTheNextBreakToPause)
{
    m_Session->adShow = true;
    // No pause message comes between the two assignments, so nothing may be remembered from this
    // ad.
    m_Session->adShow = false; // shown and hidden inside the app, no trip away
    Away(5.0);
    EXPECT_EQ(m_Pauses, 1);
}

TEST_F(SessionManagerTest, CountryComesFromTheDeviceBridge)
{
    platform::CountryBridge::Install(std::make_unique<platform::SimulatedCountryBridge>("de"));
    // The bridge is given lower case and the answer is expected in upper case.
    EXPECT_EQ(m_Session->GetCountry(), "DE");
}

} // namespace
} // namespace pairwell
