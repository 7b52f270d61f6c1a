/*
 * Checks the Firebase adapter by sending through AnalyticsManager and reading back the simulated
 * service's log. The adapter stays silent until the dependency check answers, which happens in the
 * frames that Ready runs and Start does not. Once it answers, the adapter sets a sign-up property
 * and an empty user id and starts the remote configuration fetch, so the tests on properties and
 * ids count those first lines too.
 */
#include "analytics/FirebasePlatform.h"

#include "AdapterFixture.h"
#include "support/LogCapture.h"

namespace pairwell {
namespace {

using analytics_test::AdapterTest;
using platform::FirebaseDependencyStatus;
using platform::LogLevel;

using FirebasePlatformTest = AdapterTest;

// Int32 and bool values are turned into text, giving "3" and "True", while int64 and double stay
// numbers. The integer's width therefore decides its form: the same 3 passed as std::int64_t would
// go out unquoted.
TEST_F(FirebasePlatformTest, DayAsA32BitIntegerGoesAsTextWhileLongsAndDoublesKeepTheirType)
{
    AnalyticsManager& analytics = Ready();
    analytics.SendEvent(AnalyticsEvents::PurchaseSuccess,
                        AnalyticsParameters{{"day", std::int32_t{3}},
                                            {"total", std::int64_t{12}},
                                            {"value", 0.25},
                                            {"first", true},
                                            {"id", "tp_pass"}});
    const auto events = Events(Firebase, "logEvent", "PurchaseSuccess");
    ASSERT_EQ(events.size(), 1u);
    // Comparing the dumped text checks key order as well as values, since the fixture's JSON type
    // keeps keys in the order they were written.
    EXPECT_EQ(events[0]["parameters"].dump(), R"({"day":"3","total":12,"value":0.25,"first":"True","id":"tp_pass"})");
}

// Four ways of sending end in the same logEvent call, in sending order. An event given a bare text
// has it wrapped under the key "param". Unlike Facebook, Firebase also receives the purchase level
// event.
TEST_F(FirebasePlatformTest, EveryEventFormGoesByNameAndLevelEventsToo)
{
    AnalyticsManager& analytics = Ready();
    analytics.SendEvent(AnalyticsEvents::Home_Scene_Show);
    analytics.SendEvent("Click_Prop_Hint", AnalyticsParameters{});
    analytics.SendIAPLevelEvent(AnalyticsEvents::LargeIAP);
    analytics.SendEvent(AnalyticsEvents::Dialog_Pause_Show, "Classic");
    std::vector<std::string> names;
    for (const auto& line : Calls(Firebase, "logEvent"))
        names.push_back(line["event"]);
    const std::vector<std::string> expected = {"Home_Scene_Show", "Click_Prop_Hint", "LargeIAP", "Dialog_Pause_Show"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Events(Firebase, "logEvent", "Dialog_Pause_Show")[0]["parameters"].dump(), R"({"param":"Classic"})");
}

// What is sent too early is lost, not held back: neither the first event nor the install_network
// property appears after the check has answered.
TEST_F(FirebasePlatformTest, NothingIsSentBeforeTheDependencyCheckAnswers)
{
    Start();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Load_Scene_Show);
    AnalyticsManager::Instance().UserProperty(AnalyticsEvents::install_network, "Organic");
    RunFrames(3);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Load_Scene_End);
    EXPECT_TRUE(Events(Firebase, "logEvent", "Load_Scene_Show").empty());
    EXPECT_EQ(Events(Firebase, "logEvent", "Load_Scene_End").size(), 1u);
    const auto properties = Calls(Firebase, "setUserProperty");
    ASSERT_EQ(properties.size(), 1u) << "only the sign-up method set when it started";
    EXPECT_EQ(properties[0]["parameters"].dump(), R"({"name":"sign_up_method","value":"Google"})");
}

// Currency and purchase reports are tried besides a plain event, because each takes its own path
// through the adapter and must stay silent too. The missing fetch message shows that remote
// configuration was not started either.
TEST_F(FirebasePlatformTest, UnavailableDependenciesKeepItSilentForTheRunAndStartNoFetch)
{
    testsupport::LogCapture log;
    platform::AnalyticsServiceSettings settings;
    settings.firebaseDependencies = FirebaseDependencyStatus::UnavailableMissing;
    AnalyticsManager& analytics = Ready(settings);
    analytics.SendEvent(AnalyticsEvents::Home_Scene_Show);
    analytics.EarnVirturalCurrency("Hint", 2, "Reward", "VideoReward");
    analytics.Purchase("T1", "tp_hint_5", "Hint pack", 1.99f, "Shop");
    EXPECT_TRUE(Calls(Firebase, "logEvent").empty());
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing", LogLevel::Error));
    EXPECT_FALSE(log.Contains("Fetching data...", LogLevel::Info));
    // The other services do not wait for it.
    EXPECT_EQ(Events(Engine, "customEvent", "Home_Scene_Show").size(), 1u);
}

TEST_F(FirebasePlatformTest, InitialisingStartsTheRemoteConfigurationFetchOnce)
{
    // Capturing begins before Start, so a fetch logged too early would be seen as well.
    testsupport::LogCapture log;
    Start();
    EXPECT_FALSE(log.Contains("Fetching data...", LogLevel::Info)) << "not before the dependency check";
    RunFrames(3);
    int fetches = 0;
    // Counts exact matches instead of asking whether the line exists, so a second fetch would fail
    // the test.
    for (const auto& line : log.lines())
        fetches += line.text == "Fetching data..." ? 1 : 0;
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(log.Contains("Firebase user id = ", LogLevel::Info));
    // Relies on Firebase being the fourth adapter in the dispatcher's list. The cast is unchecked,
    // so if the registration order changes, this index has to change with it.
    auto* adapter = static_cast<FirebasePlatform*>(AnalyticsManager::Instance().Platforms()[3]);
    EXPECT_TRUE(adapter->isInit);
    EXPECT_EQ(adapter->dependencyStatus, FirebaseDependencyStatus::Available);
    EXPECT_TRUE(adapter->userId.empty());
}

// The third argument ends up under "type" and the fourth under "cart", although "cart" is written
// first. Earning and spending share this layout and differ in the event name.
TEST_F(FirebasePlatformTest, PropGrantsAndUsesAreTheStandardCurrencyEvents)
{
    AnalyticsManager& analytics = Ready();
    analytics.EarnVirturalCurrency("Hint", 3, "Reward", "DailyReward");
    analytics.SpendVirturalCurrency("Rollback", 1, "Spend", "Classic");
    const auto earned = Events(Firebase, "logEvent", "earn_virtual_currency");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0]["parameters"].dump(),
              R"({"virtual_currency_name":"Hint","currency":3,"cart":"DailyReward","type":"Reward"})");
    const auto spent = Events(Firebase, "logEvent", "spend_virtual_currency");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["parameters"].dump(),
              R"({"virtual_currency_name":"Rollback","currency":1,"cart":"Classic","type":"Spend"})");
}

TEST_F(FirebasePlatformTest, UserPropertiesAndTheUserIdReachTheService)
{
    AnalyticsManager& analytics = Ready();
    analytics.UserProperty(AnalyticsEvents::install_network, "Facebook");
    analytics.SetUserId("u-7");
    const auto properties = Calls(Firebase, "setUserProperty");
    // Entry 0 is the sign-up property set at start, so the one sent here is entry 1.
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[1]["parameters"].dump(), R"({"name":"install_network","value":"Facebook"})");
    const auto ids = Calls(Firebase, "setUserId");
    ASSERT_EQ(ids.size(), 2u) << "the empty id at start, then this one";
    EXPECT_EQ(ids[1]["parameters"]["userId"], "u-7");
}

} // namespace
} // namespace pairwell
