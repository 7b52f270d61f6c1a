/*
 * Checks how the Flurry adapter builds its agent and what it reports, and compares some events
 * with what the engine service and the others receive. The fixture sets a valid API key before
 * each test, and the agent is built from it while the services start, so a test that wants another
 * key must set it before Ready. Flurry gets parameter values as text, whereas the engine service
 * keeps their types.
 */
#include "analytics/FlurryPlatform.h"

#include "AdapterFixture.h"

namespace pairwell {
namespace {

using analytics_test::AdapterTest;

using FlurryPlatformTest = AdapterTest;

// One build line means the agent is set up once per run; its options are compared as a whole, so a
// changed flag fails here.
TEST_F(FlurryPlatformTest, TheAgentIsBuiltVerboseWithCrashReportsAndPaymentsOn)
{
    Ready();
    const auto build = Calls(Flurry, "build");
    ASSERT_EQ(build.size(), 1u);
    EXPECT_EQ(build[0]["parameters"].dump(), R"({"crashReporting":true,"logEnabled":true,"logLevel":0})");
    EXPECT_EQ(Calls(Flurry, "setIAPReportingEnabled").size(), 1u);
    EXPECT_EQ(FlurryPlatform::FLURRY_API_KEY(), ApiKey);
}

// The values become "3", "1.5" and "False", the last with a capital letter. Events without
// parameters and purchase level events are logged by name in the same way.
TEST_F(FlurryPlatformTest, ParametersGoAsTextAndEveryEventFormByName)
{
    AnalyticsManager& analytics = Ready();
    analytics.SendEvent(AnalyticsEvents::PurchaseSuccess,
                        AnalyticsParameters{{"day", std::int32_t{3}}, {"value", 1.5}, {"first", false}});
    analytics.SendEvent("Click_Prop_Undo", AnalyticsParameters{});
    analytics.SendIAPLevelEvent(AnalyticsEvents::MediumIAP);
    const auto lines = Calls(Flurry, "logEvent");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "PurchaseSuccess");
    EXPECT_EQ(lines[0]["parameters"].dump(), R"({"day":"3","value":"1.5","first":"False"})");
    EXPECT_EQ(lines[1]["event"], "Click_Prop_Undo");
    EXPECT_EQ(lines[2]["event"], "MediumIAP");
}

// A bad key silences Flurry alone: the event is dropped there but still reaches the engine
// service. The fixture's TearDown clears the key, so it does not carry over to the next test.
TEST_F(FlurryPlatformTest, AKeyThatIsNoValidKeyLeavesTheAgentUnbuiltAndItsReportsDropped)
{
    FlurryPlatform::SetApiKey("not-a-key");
    Ready().SendEvent(AnalyticsEvents::Home_Scene_Show);
    EXPECT_TRUE(Calls(Flurry, "build").empty());
    EXPECT_TRUE(Calls(Flurry, "logEvent").empty());
    EXPECT_EQ(Events(Engine, "customEvent", "Home_Scene_Show").size(), 1u);
}

// Properties keep the enumerator's own spelling as their name, so renaming campain_name would
// change what is reported.
TEST_F(FlurryPlatformTest, UserPropertiesAndIdsAreAdded)
{
    AnalyticsManager& analytics = Ready();
    analytics.UserProperty(AnalyticsEvents::campain_name, "FB-spring");
    analytics.SetUserId("u-9");
    const auto properties = Calls(Flurry, "addUserProperty");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0]["parameters"].dump(), R"({"name":"campain_name","value":"FB-spring"})");
    EXPECT_EQ(Calls(Flurry, "setUserId")[0]["parameters"]["userId"], "u-9");
}

// The engine service receives 3 and 0.5 as numbers, whether the event is named by an enumerator or
// by a text. Purchase level events and the user id reach it too.
TEST_F(FlurryPlatformTest, TheEngineServiceTakesTheDictionaryAsItIs)
{
    AnalyticsManager& analytics = Ready();
    analytics.SendEvent(AnalyticsEvents::PurchaseSuccess, AnalyticsParameters{{"day", std::int32_t{3}}, {"v", 0.5}});
    analytics.SendEvent("aeo_ltv_oneday_top50percent", AnalyticsParameters{{"value", 0.1}});
    analytics.SendIAPLevelEvent(AnalyticsEvents::LargeIAP);
    analytics.SetUserId("u-1");
    EXPECT_EQ(Calls(Engine, "setEnabled").size(), 1u);
    EXPECT_EQ(Events(Engine, "customEvent", "PurchaseSuccess")[0]["parameters"].dump(), R"({"day":3,"v":0.5})");
    EXPECT_EQ(Events(Engine, "customEvent", "aeo_ltv_oneday_top50percent")[0]["parameters"].dump(),
              R"({"value":0.1})");
    EXPECT_EQ(Events(Engine, "customEvent", "LargeIAP").size(), 1u);
    EXPECT_EQ(Calls(Engine, "setUserId")[0]["parameters"]["userId"], "u-1");
}

// An empty variant value cannot be turned into text. Flurry and Firebase, which convert values,
// drop the whole event, and GameAnalytics logs no design event. The engine service and Facebook
// pass values on as they are and still report it, so one adapter's failure must not stop the
// dispatcher from reaching the rest.
TEST_F(FlurryPlatformTest, AValueWithNoTextFailsOnlyTheTextFormsAndTheOthersStillReport)
{
    Ready().SendEvent("Odd", AnalyticsParameters{{"none", std::monostate{}}});
    EXPECT_TRUE(Events(Flurry, "logEvent", "Odd").empty());
    EXPECT_TRUE(Calls(GameAnalytics, "addDesignEvent").empty());
    EXPECT_TRUE(Events(Firebase, "logEvent", "Odd").empty());
    ASSERT_EQ(Events(Engine, "customEvent", "Odd").size(), 1u);
    EXPECT_EQ(Events(Facebook, "logAppEvent", "Odd").size(), 1u);
}

} // namespace
} // namespace pairwell
