/*
 * Checks how AnalyticsManager fans calls out to its adapters, using recording adapters in place of
 * real services. The fixture hands the manager a set of factories, and its first Instance() call
 * builds the adapters from them and initialises them. Adapters write one line per call into a
 * single journal, so a test can compare both which services were reached and in what order.
 * Factories therefore have to be in place before the manager exists, and the journal is emptied
 * before the call under test.
 */
#include "analytics/AnalyticsManager.h"

#include "platform/core/GameObject.h"
#include "platform/sdk/AnalyticsServices.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"
#include "support/RecordingPlatform.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using analytics_test::RecordingPlatform;
using platform::LogLevel;

class AnalyticsManagerTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the services, then the factories. The manager is not
        // created here, so a test can still call Install again with a different set before it
        // starts.
        PlatformFixture::SetUp();
        platform::AnalyticsServices::Start({});
        Install({"engine", "flurry", "facebook", "firebase", "ga"});
    }
    void TearDown() override
    {
        // CheckInstance is asked first because Instance() would create a manager just to destroy
        // it.
        if (AnalyticsManager::CheckInstance())
            AnalyticsManager::Instance().Destroy();
        // The installed factories capture this fixture and are held statically, so they are
        // replaced with an empty set before the fixture goes away.
        AnalyticsManager::SetAdapterFactories({});
        PlatformFixture::TearDown();
        platform::AnalyticsServices::Stop();
    }

    // Factories for the named services only; the others are left out.
    void Install(const std::vector<std::string>& services)
    {
        // Compares text, not pointers, because the vector holds std::string. A service missing
        // from the list keeps an empty std::function in its slot, which is how a test leaves that
        // adapter out.
        const auto has = [&](const char* name) { return std::find(services.begin(), services.end(), name) != services.end(); };
        AnalyticsManager::AdapterFactories factories;
        if (has("engine"))
            factories.engine = Factory("engine");
        if (has("flurry"))
            factories.flurry = Factory("flurry");
        // Written out instead of going through Factory, whose result is typed AnalyticsPlatform*.
        // This lambda keeps the more specific RecordingPlatform* that Add returns.
        if (has("facebook"))
            factories.facebook = [this](platform::GameObject& o) { return Add(o, "facebook"); };
        if (has("firebase"))
            factories.firebase = Factory("firebase");
        if (has("ga"))
            factories.gameAnalytics = Factory("ga");
        AnalyticsManager::SetAdapterFactories(factories);
    }

    // The closure stores the bare service pointer, so pass string literals or other text that
    // outlives the manager.
    std::function<AnalyticsPlatform*(platform::GameObject&)> Factory(const char* service)
    {
        return [this, service](platform::GameObject& o) { return Add(o, service); };
    }

    // Attaches the adapter to the object the manager passes in and points it at the fixture's
    // journal. Sharing one journal is what preserves the order between services; separate ones
    // would show only the calls.
    RecordingPlatform* Add(platform::GameObject& object, const char* service)
    {
        auto* adapter = object.AddComponent<RecordingPlatform>();
        adapter->m_Service = service;
        adapter->m_Journal = &m_Journal;
        return adapter;
    }

    // For tests that don't care about start-up: Instance() triggers the Init lines, and clearing
    // afterwards leaves an empty journal for the call being tested.
    AnalyticsManager& Started()
    {
        AnalyticsManager& manager = AnalyticsManager::Instance();
        m_Journal.clear();
        return manager;
    }

    // The index counts installed adapters, so with the full set 1 is flurry and 2 is facebook, but
    // a shorter Install shifts the positions. The cast relies on every adapter having been made by
    // Add; an index past the end throws from at().
    RecordingPlatform& Adapter(std::size_t index)
    {
        return static_cast<RecordingPlatform&>(*AnalyticsManager::Instance().Platforms().at(index));
    }

    // The journal lines of every service for one call, in service order.
    static std::vector<std::string> ToAll(const std::string& call)
    {
        // ToAll("Init") gives "engine Init", "flurry Init", "facebook Init", "firebase Init", "ga
        // Init". It assumes the full set from SetUp, so it doesn't suit a test that installs fewer
        // services.
        std::vector<std::string> lines;
        for (const char* service : {"engine", "flurry", "facebook", "firebase", "ga"})
            lines.push_back(std::string(service) + " " + call);
        return lines;
    }

    std::vector<std::string> m_Journal;
};

TEST_F(AnalyticsManagerTest, StartUpBuildsTheListInOrderLoadsTheDefaultsAndInitsEveryAdapter)
{
    // Instance() is used directly because Started() would wipe the Init lines this test compares.
    AnalyticsManager& manager = AnalyticsManager::Instance();
    EXPECT_EQ(m_Journal, ToAll("Init"));
    ASSERT_EQ(manager.Platforms().size(), 5u);
    EXPECT_EQ(manager.FacebookPlatform(), manager.Platforms()[2]);
    for (const auto* adapter : manager.Platforms())
        EXPECT_EQ(adapter->gameObject(), manager.gameObject());
    // Nothing has been fetched, so the value can only come from the defaults loaded at start-up.
    // Checking the source as well as the text tells a default of 50 from a remote 50.
    const auto large = platform::AnalyticsServices::FirebaseRemoteConfig().GetValue("tp_iap_revenue_large");
    EXPECT_EQ(large.Source(), platform::RemoteValueSource::Default);
    EXPECT_EQ(large.StringValue(), "50");
}

TEST_F(AnalyticsManagerTest, EveryReportReachesEveryAdapterInOrder)
{
    // Pairs one call on the manager with the text each adapter should record for it, without the
    // service name that ToAll puts in front.
    struct Case {
        std::function<void(AnalyticsManager&)> report;
        std::string call;
    };
    // Empty arguments still take their place in the recorded text: two empty strings between
    // "Dynamic" and -1 give "Start|Dynamic|||-1". An empty parameter set adds nothing after the
    // event name.
    const Case cases[] = {
        {[](AnalyticsManager& m) { m.SendEvent(AnalyticsEvents::Home_Scene_Show); }, "SendEvent Home_Scene_Show"},
        {[](AnalyticsManager& m) { m.SendEvent(AnalyticsEvents::Dialog_Pause_Show, "Classic"); },
         "SendEvent Dialog_Pause_Show param=Classic"},
        {[](AnalyticsManager& m) {
             m.SendEvent(AnalyticsEvents::PurchaseSuccess, AnalyticsParameters{{"day", 3}, {"id", "tp_pass"}});
         },
         "SendEvent PurchaseSuccess day=3 id=tp_pass"},
        {[](AnalyticsManager& m) { m.SendEvent("Click_Prop_Hint", AnalyticsParameters{}); },
         "SendEventByName Click_Prop_Hint"},
        {[](AnalyticsManager& m) { m.SendIAPLevelEvent(AnalyticsEvents::LargeIAP); }, "SendIAPLevelEvent LargeIAP"},
        {[](AnalyticsManager& m) { m.SendProgressionEvent(AnalyticStatus::Start, "Dynamic", "", "", -1); },
         "ProgressionEvent Start|Dynamic|||-1"},
        {[](AnalyticsManager& m) { m.UserProperty(AnalyticsEvents::install_network, "organic"); },
         "UserProperty install_network=organic"},
        {[](AnalyticsManager& m) { m.SetUserId("u-1"); }, "SetUserId u-1"},
        {[](AnalyticsManager& m) {
             m.EarnVirturalCurrency("Hint", 3, ToString(ResourceType::Reward), ToString(AnalyticPropCart::PairReward));
         },
         "EarnVirturalCurrency Hint|3|Reward|PairReward"},
        {[](AnalyticsManager& m) { m.SpendVirturalCurrency("Rollback", 1, "Spend", "Survival"); },
         "SpendVirturalCurrency Rollback|1|Spend|Survival"},
        {[](AnalyticsManager& m) { m.Purchase("T9", "tp_pass", "Season pass", 4.99f, "Shop"); },
         "Purchase T9|tp_pass|Season pass|4.99|Shop"},
        {[](AnalyticsManager& m) { m.SendOneDayRetain(); }, "SendOneDayRetain"},
    };
    AnalyticsManager& manager = Started();
    for (const auto& c : cases) {
        // One manager serves all the cases, so lines from the previous report have to go before
        // the next.
        m_Journal.clear();
        c.report(manager);
        EXPECT_EQ(m_Journal, ToAll(c.call)) << c.call;
    }
}

TEST_F(AnalyticsManagerTest, AFailingAdapterDoesNotKeepTheOthersFromAGuardedReport)
{
    AnalyticsManager& manager = Started();
    // Arms only flurry, and only for calls named SendEvent. Being second in the list, it has one
    // adapter before it and three after it, so the test shows that the loop carries on past the
    // failure.
    Adapter(1).m_FailOn = "SendEvent";
    testsupport::LogCapture log;
    manager.SendEvent(AnalyticsEvents::AdView);
    // The refused call leaves no journal line, so four lines remain in their usual order and the
    // refusal shows up only in the error log.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"engine SendEvent AdView", "facebook SendEvent AdView",
                                                   "firebase SendEvent AdView", "ga SendEvent AdView"}));
    EXPECT_TRUE(log.Contains("flurry refused SendEvent", LogLevel::Error));
}

TEST_F(AnalyticsManagerTest, AFailureDuringUserIdOrUserPropertyEndsTheFanOut)
{
    AnalyticsManager& manager = Started();
    // Both failures can be armed together because each matches a single call name: flurry refuses
    // SetUserId but still accepts UserProperty.
    Adapter(1).m_FailOn = "SetUserId";
    Adapter(2).m_FailOn = "UserProperty";
    testsupport::LogCapture log;
    manager.SetUserId("u-2");
    // Unlike SendEvent, the fan-out stops at the first failure: flurry at index 1 fails, so only
    // engine has recorded the id. Below, facebook at index 2 fails, so engine and flurry get
    // through and firebase and ga are not reached.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"engine SetUserId u-2"}));
    m_Journal.clear();
    manager.UserProperty(AnalyticsEvents::campain_name, "spring");
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"engine UserProperty campain_name=spring",
                                                   "flurry UserProperty campain_name=spring"}));
    EXPECT_TRUE(log.Contains("flurry refused SetUserId", LogLevel::Error));
    EXPECT_TRUE(log.Contains("facebook refused UserProperty", LogLevel::Error));
}

TEST_F(AnalyticsManagerTest, MilestonesReachTheFacebookAdapterAlone)
{
    struct Case {
        // A member pointer works here because these milestones share one signature without
        // arguments. SendtCPAEvent takes a number, so it is checked separately after the loop.
        void (AnalyticsManager::*milestone)();
        const char* call;
    };
    const Case cases[] = {
        {&AnalyticsManager::SendAchievedLevelEvent, "SendAchievedLevelEvent"},
        {&AnalyticsManager::SendAchievedPlaytimeEvent, "SendAchievedPlaytimeEvent"},
        {&AnalyticsManager::SendDailyRewardVideoEvent, "SendDailyRewardVideoEvent"},
        {&AnalyticsManager::SendDailyInterstitialEvent, "SendDailyInterstitialEvent"},
        {&AnalyticsManager::SendSevenDayOpenEvent, "SendSevenDayOpenEvent"},
        {&AnalyticsManager::SendRemoveAdEvent, "SendRemoveAdEvent"},
        {&AnalyticsManager::SendTotalPurchase5Event, "SendTotalPurchase5Event"},
        {&AnalyticsManager::SendTotalPurchase10Event, "SendTotalPurchase10Event"},
        {&AnalyticsManager::SendPurchaseTop50Event, "SendPurchaseTop50Event"},
        {&AnalyticsManager::SendPurchaseTop30Event, "SendPurchaseTop30Event"},
        {&AnalyticsManager::SendHint3Event, "SendHint3Event"},
    };
    AnalyticsManager& manager = Started();
    for (const auto& c : cases) {
        m_Journal.clear();
        (manager.*c.milestone)();
        EXPECT_EQ(m_Journal, (std::vector<std::string>{std::string("facebook ") + c.call}));
    }
    m_Journal.clear();
    manager.SendtCPAEvent(2);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"facebook SendtCPAEvent 2"}));
}

TEST_F(AnalyticsManagerTest, WithoutAFacebookAdapterMilestonesGoNowhereAndTheRestStillReport)
{
    // Replaces the five factories from SetUp, which works because no manager has been created yet.
    Install({"engine", "firebase"});
    AnalyticsManager& manager = Started();
    EXPECT_EQ(manager.FacebookPlatform(), nullptr);
    // With no facebook adapter the milestone calls must return quietly, neither dereferencing the
    // null pointer nor being passed to the other adapters.
    manager.SendHint3Event();
    manager.SendtCPAEvent(2);
    EXPECT_TRUE(m_Journal.empty());
    manager.SendEvent(AnalyticsEvents::Guide_Over);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"engine SendEvent Guide_Over", "firebase SendEvent Guide_Over"}));
}

TEST_F(AnalyticsManagerTest, DestroyingTheDispatcherTellsEveryAdapter)
{
    // Started() has already dropped the Init lines, so the journal holds only what destruction
    // causes. A frame is run before checking, so the teardown need not be complete when Destroy
    // returns.
    Started().Destroy();
    RunFrames(1);
    EXPECT_EQ(m_Journal, ToAll("Destory"));
    EXPECT_FALSE(AnalyticsManager::CheckInstance());
}

} // namespace
} // namespace pairwell
