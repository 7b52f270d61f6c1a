/*
 * Sends events through AnalyticsManager and checks what the simulated Facebook service wrote to
 * its log, and for some events what the other services got. Start leaves the SDK still starting,
 * while Ready also runs the three frames in which it answers, so the choice between them decides
 * whether app events can pass. Deep links are tested twice over: the parsing directly through
 * DeepLinkParameters, and the whole path by placing a link in the settings before the start.
 */
#include "analytics/FacebookPlatform.h"

#include "AdapterFixture.h"
#include "platform/core/Time.h"
#include "support/LogCapture.h"

#include <functional>

namespace pairwell {
namespace {

using analytics_test::AdapterTest;
using platform::LogLevel;

class FacebookPlatformTest : public AdapterTest {
protected:
    // The link has to be in the settings before Ready, since the services are started from them
    // and the link event goes out during the frames Ready runs.
    AnalyticsManager& WithLink(const std::string& target)
    {
        platform::AnalyticsServiceSettings settings;
        settings.facebook.deferredTargetUrl = target;
        settings.facebook.deferredUrl = target;
        return Ready(settings);
    }
    // Reads the log file afresh on each call, so the result reflects what has been sent up to that
    // moment. Purchases are logged under another call name and do not appear.
    std::vector<std::string> AppEvents() const
    {
        std::vector<std::string> names;
        for (const auto& line : Calls(Facebook, "logAppEvent"))
            names.push_back(line["event"]);
        return names;
    }
};

// Early app events are dropped, not queued: of the two sent before the frames run, neither turns
// up afterwards, and Load_Scene_End stands alone. The purchase made at the same early moment is
// still logged.
TEST_F(FacebookPlatformTest, AppEventsWaitForTheSdkButPurchasesDoNot)
{
    Start();
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendEvent(AnalyticsEvents::Load_Scene_Show);
    analytics.SendHint3Event();
    analytics.Purchase("T1", "tp_hint_5", "Hint pack", 1.99f, "Shop");
    RunFrames(3);
    analytics.SendEvent(AnalyticsEvents::Load_Scene_End);
    EXPECT_EQ(AppEvents(), std::vector<std::string>{"Load_Scene_End"});
    EXPECT_EQ(Calls(Facebook, "logPurchase").size(), 1u);
}

// A failed start is final for app events: even after the frames have run, neither the event nor
// activateApp is logged, and the failure leaves a warning.
TEST_F(FacebookPlatformTest, ASdkThatFailsToStartSendsNoAppEventAndFetchesNoLink)
{
    testsupport::LogCapture log;
    platform::AnalyticsServiceSettings settings;
    settings.facebook.initSucceeds = false;
    settings.facebook.deferredTargetUrl = "https://pairwell.example/open?campaign=a";
    AnalyticsManager& analytics = Ready(settings);
    analytics.SendEvent(AnalyticsEvents::Home_Scene_Show);
    EXPECT_TRUE(AppEvents().empty());
    EXPECT_TRUE(Calls(Facebook, "activateApp").empty());
    EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK", LogLevel::Warning));
}

TEST_F(FacebookPlatformTest, EachMilestoneIsItsStandardEvent)
{
    AnalyticsManager& analytics = Ready();
    // The standard names need not describe the milestone: playtime, for one, goes out as
    // fb_mobile_add_payment_info. The pairing is fixed here, so a swap of two names in the adapter
    // fails the test.
    const std::pair<std::function<void()>, const char*> milestones[] = {
        {[&] { analytics.SendAchievedLevelEvent(); }, "fb_mobile_level_achieved"},
        {[&] { analytics.SendAchievedPlaytimeEvent(); }, "fb_mobile_add_payment_info"},
        {[&] { analytics.SendDailyRewardVideoEvent(); }, "fb_mobile_add_to_cart"},
        {[&] { analytics.SendDailyInterstitialEvent(); }, "fb_mobile_add_to_wishlist"},
        {[&] { analytics.SendSevenDayOpenEvent(); }, "fb_mobile_initiated_checkout"},
        {[&] { analytics.SendRemoveAdEvent(); }, "fb_mobile_complete_registration"},
        {[&] { analytics.SendTotalPurchase5Event(); }, "fb_mobile_content_view"},
        {[&] { analytics.SendTotalPurchase10Event(); }, "fb_mobile_achievement_unlocked"},
        {[&] { analytics.SendPurchaseTop50Event(); }, "fb_mobile_search"},
        {[&] { analytics.SendPurchaseTop30Event(); }, "fb_mobile_spent_credits"},
        {[&] { analytics.SendHint3Event(); }, "fb_mobile_tutorial_completion"},
    };
    for (const auto& [send, name] : milestones) {
        // Counting before and after shows that each call adds exactly one event; a milestone that
        // sent two, or none, would stop the test with its name.
        const std::size_t before = AppEvents().size();
        send();
        const auto events = AppEvents();
        ASSERT_EQ(events.size(), before + 1) << name;
        EXPECT_EQ(events.back(), name);
        EXPECT_EQ(Calls(Facebook, "logAppEvent").back()["parameters"].dump(), "{}") << name;
    }
    // The milestones reach Facebook alone.
    EXPECT_TRUE(Calls(Engine, "customEvent").empty());
    EXPECT_TRUE(Calls(GameAnalytics, "addDesignEvent").empty());
}

// Of the five indexes 0 to 4, index 2 alone produces fb_mobile_rate. The others are sent first, so
// an event from any of them would show up before it.
TEST_F(FacebookPlatformTest, OnlyTheTopThirtyThresholdIsRated)
{
    AnalyticsManager& analytics = Ready();
    for (int index : {0, 1, 3, 4})
        analytics.SendtCPAEvent(index);
    EXPECT_TRUE(AppEvents().empty());
    analytics.SendtCPAEvent(2);
    EXPECT_EQ(AppEvents(), std::vector<std::string>{"fb_mobile_rate"});
}

TEST_F(FacebookPlatformTest, ALinkWithOneQuestionMarkSendsItsWholePairsToEveryService)
{
    testsupport::LogCapture log;
    // After the question mark the text splits at "&" into "campaign=a", "source" and "x=1=2". A
    // pair needs exactly one "=", so the second, with none, and the third, with two, are left out
    // and campaign is all that is sent.
    WithLink("https://pairwell.example/open?campaign=a&source&x=1=2");
    const auto links = Events(Facebook, "logAppEvent", "FacebookDeepLink");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]["parameters"].dump(), R"({"campaign":"a"})");
    EXPECT_EQ(Events(Engine, "customEvent", "FacebookDeepLink").size(), 1u);
    EXPECT_EQ(Events(Flurry, "logEvent", "FacebookDeepLink").size(), 1u);
    EXPECT_TRUE(log.Contains("Facebook DeepLinkCallback", LogLevel::Info));
    EXPECT_TRUE(log.Contains("Facebook link target= https://pairwell.example/open?campaign=a&source", LogLevel::Info));
}

// Covers no question mark, two of them, one without a whole pair, and an empty link. Each gives an
// empty parameter list, and the full run below shows that an empty list sends no event at all.
TEST_F(FacebookPlatformTest, LinksWithoutExactlyOneQuestionMarkOrWholePairsSendNothing)
{
    for (const char* target : {"https://pairwell.example/open", "https://pairwell.example/open?a=1?b=2",
                               "https://pairwell.example/open?source", ""}) {
        EXPECT_TRUE(FacebookPlatform::DeepLinkParameters(target).empty()) << target;
    }
    WithLink("https://pairwell.example/open");
    EXPECT_TRUE(Events(Engine, "customEvent", "FacebookDeepLink").empty());
}

// The later c=3 is ignored rather than replacing c=1, and the keys keep the order in which they
// first appear.
TEST_F(FacebookPlatformTest, ARepeatedKeyKeepsItsFirstValue)
{
    const AnalyticsParameters parameters = FacebookPlatform::DeepLinkParameters("app://open?c=1&d=2&c=3");
    EXPECT_EQ(parameters, (AnalyticsParameters{{"c", "1"}, {"d", "2"}}));
}

// Hiding the game sets the time scale to 0 and showing it restores 1. The scale is global state,
// which is why the fixture's TearDown also puts it back to 1.
TEST_F(FacebookPlatformTest, TheGameClockStandsStillWhileTheSdkCoversTheGame)
{
    Ready();
    platform::AnalyticsServices::Facebook().SetGameShown(false);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    platform::AnalyticsServices::Facebook().SetGameShown(true);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

// Numbers stay numbers here: day arrives as 3, where the Firebase and Flurry adapters turn it into
// the text "3". The purchase level event and the user property must leave no app event behind.
TEST_F(FacebookPlatformTest, ParametersGoAsTheyAreAndLevelEventsAreNotSent)
{
    AnalyticsManager& analytics = Ready();
    analytics.SendEvent(AnalyticsEvents::PurchaseSuccess, AnalyticsParameters{{"day", std::int32_t{3}}, {"v", 0.5}});
    analytics.SendIAPLevelEvent(AnalyticsEvents::LargeIAP);
    analytics.UserProperty(AnalyticsEvents::install_network, "x");
    EXPECT_EQ(AppEvents(), std::vector<std::string>{"PurchaseSuccess"});
    EXPECT_EQ(Calls(Facebook, "logAppEvent")[0]["parameters"].dump(), R"({"day":3,"v":0.5})");
}

} // namespace
} // namespace pairwell
