#include "analytics/GameAnalyticPlatform.h"

#include "AdapterFixture.h"

namespace pairwell {
namespace {

using analytics_test::AdapterTest;

class GameAnalyticPlatformTest : public AdapterTest {
protected:
    std::vector<std::string> DesignIds() const
    {
        std::vector<std::string> ids;
        for (const auto& line : Calls(GameAnalytics, "addDesignEvent"))
            ids.push_back(line["event"]);
        return ids;
    }
};

TEST_F(GameAnalyticPlatformTest, AnEventWithoutParametersIsSentUnderItsName)
{
    Ready().SendEvent(AnalyticsEvents::Click_Setting_MusicSwitch);
    EXPECT_EQ(DesignIds(), std::vector<std::string>{"Click_Setting_MusicSwitch"});
}

TEST_F(GameAnalyticPlatformTest, TheIdCarriesOnlyTheFirstFiveParametersWithCommasInKeysAsDots)
{
    Ready().SendEvent("Pick", AnalyticsParameters{{"a,b", 1}, {"c", "x"}, {"d", true}, {"e", 0.5}, {"f", std::int64_t{7}},
                                                  {"g", "dropped"}});
    EXPECT_EQ(DesignIds(), std::vector<std::string>{"Pick-a.b_1-c_x-d_True-e_0.5-f_7"});
}

TEST_F(GameAnalyticPlatformTest, AnIdOf64CharactersOrMoreIsDroppedAndOneOf63IsSent)
{
    AnalyticsManager& analytics = Ready();
    const std::string prefix = "Evt-k_"; // the name and the key, before the value
    analytics.SendEvent("Evt", AnalyticsParameters{{"k", std::string(63 - prefix.size(), 'v')}});
    analytics.SendEvent("Evt", AnalyticsParameters{{"k", std::string(64 - prefix.size(), 'w')}});
    analytics.SendEvent("Evt", AnalyticsParameters{{"k", std::string(200, 'x')}});
    const auto ids = DesignIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].size(), 63u);
    EXPECT_EQ(ids[0].back(), 'v');
}

TEST_F(GameAnalyticPlatformTest, LevelEventsAndTheOneParameterFormAreDesignEventsToo)
{
    AnalyticsManager& analytics = Ready();
    analytics.SendIAPLevelEvent(AnalyticsEvents::SmallIAP);
    analytics.SendEvent(AnalyticsEvents::Dialog_Pause_Show, "Survival");
    EXPECT_EQ(DesignIds(), (std::vector<std::string>{"SmallIAP", "Dialog_Pause_Show-param_Survival"}));
}

TEST_F(GameAnalyticPlatformTest, ProgressionSendsTheStatusAndStepsAndAScoreOnlyWhenNotNegative)
{
    AnalyticsManager& analytics = Ready();
    analytics.SendProgressionEvent(AnalyticStatus::Start, "Classic", "", "", -1);
    analytics.SendProgressionEvent(AnalyticStatus::Fail, "Survival", "", "", 0);
    analytics.SendProgressionEvent(AnalyticStatus::Complete, "Dynamic", "a", "b", 120);
    const auto lines = Calls(GameAnalytics, "addProgressionEvent");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["parameters"].dump(),
              R"({"status":"Start","progression01":"Classic","progression02":"","progression03":""})");
    EXPECT_EQ(lines[1]["parameters"]["status"], "Fail");
    EXPECT_EQ(lines[1]["parameters"]["score"], 0);
    EXPECT_EQ(lines[2]["parameters"]["status"], "Complete");
    EXPECT_EQ(lines[2]["parameters"]["score"], 120);
}

TEST_F(GameAnalyticPlatformTest, GrantsAreSourcesAndUsesAreSinks)
{
    AnalyticsManager& analytics = Ready();
    analytics.EarnVirturalCurrency("Hint", 5, "IAP", "IAP");
    analytics.SpendVirturalCurrency("Change", 1, "Spend", "Dynamic");
    const auto lines = Calls(GameAnalytics, "addResourceEvent");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["parameters"].dump(),
              R"({"flowType":"Source","currency":"Hint","amount":5.0,"itemType":"IAP","itemId":"IAP"})");
    EXPECT_EQ(lines[1]["parameters"].dump(),
              R"({"flowType":"Sink","currency":"Change","amount":1.0,"itemType":"Spend","itemId":"Dynamic"})");
}

TEST_F(GameAnalyticPlatformTest, TheUserIdIsItsCustomId)
{
    Ready().SetUserId("u-3");
    const auto lines = Calls(GameAnalytics, "setCustomId");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"]["userId"], "u-3");
}

} // namespace
} // namespace pairwell
