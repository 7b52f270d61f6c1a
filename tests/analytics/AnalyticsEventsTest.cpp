#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsParameters.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace pairwell;

TEST(AnalyticsEventsTest, MembersHoldTheirFixedValuesAndNames)
{
    struct Case {
        AnalyticsEvents event;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {AnalyticsEvents::install_site, 0, "install_site"},
        {AnalyticsEvents::campain_name, 4, "campain_name"},
        {AnalyticsEvents::aeo_begin_daily_interstital, 18, "aeo_begin_daily_interstital"},
        {AnalyticsEvents::aeo_play_time_50, 27, "aeo_play_time_50"},
        {AnalyticsEvents::ActiveOneDay, 28, "ActiveOneDay"},
        {AnalyticsEvents::FacebookDeepLink, 45, "FacebookDeepLink"},
        {AnalyticsEvents::Good_User_Event, 52, "Good_User_Event"},
        {AnalyticsEvents::Click_Home_Classic_Entrance, 60, "Click_Home_Classic_Entrance"},
        {AnalyticsEvents::Classic_Start_Nineteen_Game, 68, "Classic_Start_Nineteen_Game"},
        {AnalyticsEvents::Click_Classic_Result_NewGame, 83, "Click_Classic_Result_NewGame"},
        {AnalyticsEvents::Click_Survival_Failure_Home, 91, "Click_Survival_Failure_Home"},
        {AnalyticsEvents::Click_Shop_Purchase, 113, "Click_Shop_Purchase"},
        {AnalyticsEvents::PurchaseSuccess, 119, "PurchaseSuccess"},
        {AnalyticsEvents::TenPass_Level_Up, 126, "TenPass_Level_Up"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.event), c.value) << c.name;
        EXPECT_EQ(ToString(c.event), c.name);
    }
    EXPECT_EQ(kAnalyticsEventCount, 127);
}

TEST(AnalyticsEventsTest, NamesAreUnique)
{
    const std::set<std::string_view> names(kAnalyticsEventNames.begin(), kAnalyticsEventNames.end());
    EXPECT_EQ(names.size(), kAnalyticsEventNames.size());
}

TEST(AnalyticsEventsTest, OffsetsFromABaseReachTheModeMembers)
{
    struct Case {
        AnalyticsEvents base;
        int offset;
        AnalyticsEvents expected;
    };
    const Case cases[] = {
        {AnalyticsEvents::Click_Home_Classic_Entrance, 1, AnalyticsEvents::Click_Home_Dynamic_Entrance},
        {AnalyticsEvents::Click_Home_Classic_Entrance, 2, AnalyticsEvents::Click_Home_Survival_Entrance},
        {AnalyticsEvents::Click_Classic_Result_NewGame, 2 * 1, AnalyticsEvents::Click_Dynamic_Result_NewGame},
        {AnalyticsEvents::Click_Classic_Result_NewGame, 2 * 2, AnalyticsEvents::Click_Survival_Result_NewGame},
        {AnalyticsEvents::Click_Classic_Result_Home, 2 * 2, AnalyticsEvents::Click_Survival_Result_Home},
        {AnalyticsEvents::Classic_Start_Nineteen_Game, 1, AnalyticsEvents::Classic_Start_Random_Game},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.base + c.offset, c.expected) << ToString(c.base) << " + " << c.offset;
}

TEST(AnalyticsEventsTest, SmallEnumerationsAreSentByName)
{
    EXPECT_EQ(ToString(ResourceType::Reward), "Reward");
    EXPECT_EQ(ToString(ResourceType::Spend), "Spend");
    EXPECT_EQ(ToString(AnalyticStatus::Complete), "Complete");
    EXPECT_EQ(ToString(AnalyticPropCart::IAP), "IAP");
    EXPECT_EQ(ToString(AnalyticPropCart::PauseAdReward), "PauseAdReward");
    EXPECT_EQ(static_cast<int>(AnalyticPropCart::TenPass), 5);
    EXPECT_EQ(ToString(static_cast<AnalyticsEvents>(500)), "500");
}

TEST(AnalyticsParametersTest, KeepsFirstInsertionOrderAndReplacesInPlace)
{
    AnalyticsParameters parameters{{"b", 1}, {"a", std::string("x")}};
    parameters.Set("b", 2.5);
    parameters.Set("c", true);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    ASSERT_NE(parameters.Find("b"), nullptr);
    EXPECT_EQ(std::get<double>(*parameters.Find("b")), 2.5);
    EXPECT_EQ(parameters.Find("missing"), nullptr);
}

TEST(AnalyticsParametersTest, ValueTextFollowsTheValueKind)
{
    struct Case {
        AnalyticsValue value;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {std::monostate{}, std::nullopt},
        {true, "True"},
        {false, "False"},
        {std::int32_t{-7}, "-7"},
        {std::int64_t{9'000'000'000}, "9000000000"},
        {0.5, "0.5"},
        {4.99f, "4.99"},
        {std::string("Free_3"), "Free_3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnalyticsValueText(c.value), c.text);
}

TEST(AnalyticsParametersTest, TextLiteralIsHeldAsText)
{
    const AnalyticsParameters parameters{{"param", "Classic"}};
    ASSERT_NE(parameters.Find("param"), nullptr);
    EXPECT_TRUE(std::holds_alternative<std::string>(*parameters.Find("param")));
}

} // namespace
