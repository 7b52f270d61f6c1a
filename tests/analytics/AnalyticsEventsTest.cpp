/*
 * Pins the numbers and names of the analytics enumerations, the arithmetic done on event members,
 * and the behaviour of the parameter list sent with an event. The enumeration tests walk tables in
 * declaration order and compare each position with the member's value and its ToString text, so an
 * inserted, moved or renamed member is caught. The parameter tests cover insertion order,
 * replacement in place and the text made from each kind of value. They share no state and can run
 * in any order.
 */
#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsParameters.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace pairwell;

// The catalogue as the design lists it: row i is the member of value i. Senders add offsets to
// members and services receive the names, so every row matters.
TEST(AnalyticsEventsTest, EveryMemberHoldsTheValueAndNameOfTheCatalogue)
{
    struct Row {
        // The member as the code names it; its numeric value has to equal the index of its row.
        AnalyticsEvents event;
        // The text ToString must return. Spellings such as campain_name and
        // aeo_begin_daily_interstital are part of the contract, so correcting one here or in the
        // enumeration changes the name that goes out.
        const char* name;
    };
    // Row order is the test data, since no row states its number: install_site is 0,
    // Click_Home_Classic_Entrance is 60 and TenPass_Level_Up is 126. A member added in the middle
    // shifts every later one, so its row belongs at the same place here. The array length follows
    // from the rows.
    const Row catalogue[] = {
        {AnalyticsEvents::install_site, "install_site"},
        {AnalyticsEvents::install_network, "install_network"},
        {AnalyticsEvents::kochava_campaign, "kochava_campaign"},
        {AnalyticsEvents::install_creative, "install_creative"},
        {AnalyticsEvents::campain_name, "campain_name"},
        {AnalyticsEvents::aeo_tutorial_begin, "aeo_tutorial_begin"},
        {AnalyticsEvents::aeo_tutorial_end, "aeo_tutorial_end"},
        {AnalyticsEvents::aeo_tutorial_skip, "aeo_tutorial_skip"},
        {AnalyticsEvents::aeo_daily_rewarded, "aeo_daily_rewarded"},
        {AnalyticsEvents::aeo_daily_interstitial, "aeo_daily_interstitial"},
        {AnalyticsEvents::aeo_rewarded_prop_success, "aeo_rewarded_prop_success"},
        {AnalyticsEvents::aeo_shop_checkout, "aeo_shop_checkout"},
        {AnalyticsEvents::aeo_purchase_day0, "aeo_purchase_day0"},
        {AnalyticsEvents::aeo_purchase_day7, "aeo_purchase_day7"},
        {AnalyticsEvents::aeo_total_purchase_5, "aeo_total_purchase_5"},
        {AnalyticsEvents::aeo_total_purchase_10, "aeo_total_purchase_10"},
        {AnalyticsEvents::aeo_total_purchase_20, "aeo_total_purchase_20"},
        {AnalyticsEvents::aeo_troas, "aeo_troas"},
        {AnalyticsEvents::aeo_begin_daily_interstital, "aeo_begin_daily_interstital"},
        {AnalyticsEvents::aeo_pass_level, "aeo_pass_level"},
        {AnalyticsEvents::aeo_remove_ad, "aeo_remove_ad"},
        {AnalyticsEvents::aeo_daily_purchase_top50, "aeo_daily_purchase_top50"},
        {AnalyticsEvents::aeo_daily_purchase_top30, "aeo_daily_purchase_top30"},
        {AnalyticsEvents::aeo_hint_count, "aeo_hint_count"},
        {AnalyticsEvents::aeo_prop_count, "aeo_prop_count"},
        {AnalyticsEvents::aeo_purchase_2_5, "aeo_purchase_2_5"},
        {AnalyticsEvents::aeo_active_day_7, "aeo_active_day_7"},
        {AnalyticsEvents::aeo_play_time_50, "aeo_play_time_50"},
        {AnalyticsEvents::ActiveOneDay, "ActiveOneDay"},
        {AnalyticsEvents::ActiveThreeDay, "ActiveThreeDay"},
        {AnalyticsEvents::ActiveSevenDay, "ActiveSevenDay"},
        {AnalyticsEvents::HalfHourDuration, "HalfHourDuration"},
        {AnalyticsEvents::AdView, "AdView"},
        {AnalyticsEvents::AdClick, "AdClick"},
        {AnalyticsEvents::UserRevenue, "UserRevenue"},
        {AnalyticsEvents::UserRevenueWeight, "UserRevenueWeight"},
        {AnalyticsEvents::UserRevenueClient, "UserRevenueClient"},
        {AnalyticsEvents::TotalUserRevenueClient, "TotalUserRevenueClient"},
        {AnalyticsEvents::UserRevenueAll, "UserRevenueAll"},
        {AnalyticsEvents::InterstitialAdClick, "InterstitialAdClick"},
        {AnalyticsEvents::InstallSite, "InstallSite"},
        {AnalyticsEvents::GDPRRequestFail, "GDPRRequestFail"},
        {AnalyticsEvents::GDPRRequestSuccess, "GDPRRequestSuccess"},
        {AnalyticsEvents::GDPRStateChange, "GDPRStateChange"},
        {AnalyticsEvents::ShowGDPRPanel, "ShowGDPRPanel"},
        {AnalyticsEvents::FacebookDeepLink, "FacebookDeepLink"},
        {AnalyticsEvents::Campaign, "Campaign"},
        {AnalyticsEvents::CampaignLevel, "CampaignLevel"},
        {AnalyticsEvents::CampaignFrom, "CampaignFrom"},
        {AnalyticsEvents::LargeIAP, "LargeIAP"},
        {AnalyticsEvents::MediumIAP, "MediumIAP"},
        {AnalyticsEvents::SmallIAP, "SmallIAP"},
        {AnalyticsEvents::Good_User_Event, "Good_User_Event"},
        {AnalyticsEvents::Will_Purchase_Event, "Will_Purchase_Event"},
        {AnalyticsEvents::Duration_First_Run_Game, "Duration_First_Run_Game"},
        {AnalyticsEvents::Game_Run_Frame, "Game_Run_Frame"},
        {AnalyticsEvents::Load_Scene_Show, "Load_Scene_Show"},
        {AnalyticsEvents::Load_Scene_End, "Load_Scene_End"},
        {AnalyticsEvents::Click_Home_Setting, "Click_Home_Setting"},
        {AnalyticsEvents::Click_Home_Data, "Click_Home_Data"},
        {AnalyticsEvents::Click_Home_Classic_Entrance, "Click_Home_Classic_Entrance"},
        {AnalyticsEvents::Click_Home_Dynamic_Entrance, "Click_Home_Dynamic_Entrance"},
        {AnalyticsEvents::Click_Home_Survival_Entrance, "Click_Home_Survival_Entrance"},
        {AnalyticsEvents::Home_Scene_Show, "Home_Scene_Show"},
        {AnalyticsEvents::Guide_Scene_Show, "Guide_Scene_Show"},
        {AnalyticsEvents::Guide_Over, "Guide_Over"},
        {AnalyticsEvents::Classic_Scene_Show, "Classic_Scene_Show"},
        {AnalyticsEvents::Play_Classic_Game, "Play_Classic_Game"},
        {AnalyticsEvents::Classic_Start_Nineteen_Game, "Classic_Start_Nineteen_Game"},
        {AnalyticsEvents::Classic_Start_Random_Game, "Classic_Start_Random_Game"},
        {AnalyticsEvents::Classic_Game_Complete, "Classic_Game_Complete"},
        {AnalyticsEvents::Dynamic_Scene_Show, "Dynamic_Scene_Show"},
        {AnalyticsEvents::Play_Dynamic_Game, "Play_Dynamic_Game"},
        {AnalyticsEvents::Dynamic_Game_Complete, "Dynamic_Game_Complete"},
        {AnalyticsEvents::Survival_Scene_Show, "Survival_Scene_Show"},
        {AnalyticsEvents::Play_Survival_Game, "Play_Survival_Game"},
        {AnalyticsEvents::Survival_Game_Complete, "Survival_Game_Complete"},
        {AnalyticsEvents::FirstGuide_Scene_Show, "FirstGuide_Scene_Show"},
        {AnalyticsEvents::FirstGuide_Game_Complete, "FirstGuide_Game_Complete"},
        {AnalyticsEvents::DailyBonus_Show, "DailyBonus_Show"},
        {AnalyticsEvents::Click_DailyBonus_Close, "Click_DailyBonus_Close"},
        {AnalyticsEvents::Click_DailyBonus_Claim, "Click_DailyBonus_Claim"},
        {AnalyticsEvents::Click_DailyBonus_DoubleVideo, "Click_DailyBonus_DoubleVideo"},
        {AnalyticsEvents::Click_Classic_Result_NewGame, "Click_Classic_Result_NewGame"},
        {AnalyticsEvents::Click_Classic_Result_Home, "Click_Classic_Result_Home"},
        {AnalyticsEvents::Click_Dynamic_Result_NewGame, "Click_Dynamic_Result_NewGame"},
        {AnalyticsEvents::Click_Dynamic_Result_Home, "Click_Dynamic_Result_Home"},
        {AnalyticsEvents::Click_Survival_Result_NewGame, "Click_Survival_Result_NewGame"},
        {AnalyticsEvents::Click_Survival_Result_Home, "Click_Survival_Result_Home"},
        {AnalyticsEvents::Click_Survival_Failure_Revive, "Click_Survival_Failure_Revive"},
        {AnalyticsEvents::Click_Survival_Failure_NewGame, "Click_Survival_Failure_NewGame"},
        {AnalyticsEvents::Click_Survival_Failure_Home, "Click_Survival_Failure_Home"},
        {AnalyticsEvents::Click_Setting_MusicSwitch, "Click_Setting_MusicSwitch"},
        {AnalyticsEvents::Click_Setting_AudioSwitch, "Click_Setting_AudioSwitch"},
        {AnalyticsEvents::Click_Setting_DragSwitch, "Click_Setting_DragSwitch"},
        {AnalyticsEvents::Click_Setting_Guide, "Click_Setting_Guide"},
        {AnalyticsEvents::Click_Setting_Privacy, "Click_Setting_Privacy"},
        {AnalyticsEvents::Click_Setting_Terms, "Click_Setting_Terms"},
        {AnalyticsEvents::Click_Setting_Restore, "Click_Setting_Restore"},
        {AnalyticsEvents::Click_Setting_Close, "Click_Setting_Close"},
        {AnalyticsEvents::Dialog_Setting_Show, "Dialog_Setting_Show"},
        {AnalyticsEvents::Click_Pause_Home, "Click_Pause_Home"},
        {AnalyticsEvents::Click_Pause_Resume, "Click_Pause_Resume"},
        {AnalyticsEvents::Click_Pause_Restart, "Click_Pause_Restart"},
        {AnalyticsEvents::Click_Pause_Close, "Click_Pause_Close"},
        {AnalyticsEvents::Dialog_Pause_Show, "Dialog_Pause_Show"},
        {AnalyticsEvents::Click_GetProp_Video, "Click_GetProp_Video"},
        {AnalyticsEvents::Click_GetProp_Close, "Click_GetProp_Close"},
        {AnalyticsEvents::Dialog_GetProp_Show, "Dialog_GetProp_Show"},
        {AnalyticsEvents::Click_ShopCart_Home, "Click_ShopCart_Home"},
        {AnalyticsEvents::Click_ShopCart_ClassicGame, "Click_ShopCart_ClassicGame"},
        {AnalyticsEvents::Click_ShopCart_DynamicGame, "Click_ShopCart_DynamicGame"},
        {AnalyticsEvents::Click_ShopCart_SurvivalGame, "Click_ShopCart_SurvivalGame"},
        {AnalyticsEvents::Click_Shop_Purchase, "Click_Shop_Purchase"},
        {AnalyticsEvents::Click_Shop_HintVideo, "Click_Shop_HintVideo"},
        {AnalyticsEvents::Click_Shop_RollbackVideo, "Click_Shop_RollbackVideo"},
        {AnalyticsEvents::Click_Shop_ChangeVideo, "Click_Shop_ChangeVideo"},
        {AnalyticsEvents::Click_Shop_ShuffleVideo, "Click_Shop_ShuffleVideo"},
        {AnalyticsEvents::Click_Shop_Close, "Click_Shop_Close"},
        {AnalyticsEvents::PurchaseSuccess, "PurchaseSuccess"},
        {AnalyticsEvents::FirstPurchase, "FirstPurchase"},
        {AnalyticsEvents::ShowReviewDialog, "ShowReviewDialog"},
        {AnalyticsEvents::Show_TenPass_Panel, "Show_TenPass_Panel"},
        {AnalyticsEvents::Close_TenPass_Panel, "Close_TenPass_Panel"},
        {AnalyticsEvents::TenPass_GetReward, "TenPass_GetReward"},
        {AnalyticsEvents::Show_TenPassSale_Panel, "Show_TenPassSale_Panel"},
        {AnalyticsEvents::TenPass_Level_Up, "TenPass_Level_Up"},
    };
    // Checked before the loop, since the loop only visits rows that exist: a forgotten last row
    // would otherwise pass unseen. The literal is used instead of kAnalyticsEventCount so that
    // table and constant are each held to the same number independently.
    ASSERT_EQ(std::size(catalogue), 127u);
    EXPECT_EQ(kAnalyticsEventCount, 127);
    for (std::size_t i = 0; i < std::size(catalogue); ++i) {
        const Row& row = catalogue[i];
        // On failure the row's name is printed, which points to the first member out of place. One
        // insertion makes all later rows fail too, so read the earliest message.
        EXPECT_EQ(static_cast<std::size_t>(row.event), i) << row.name;
        EXPECT_EQ(ToString(row.event), row.name) << i;
        // The same name has to come back when the member is built from its number alone, which is
        // how an event reached by an offset gets its text.
        EXPECT_EQ(ToString(static_cast<AnalyticsEvents>(i)), row.name) << i;
    }
    // Values outside the catalogue become their decimal number instead of an empty or borrowed
    // name. 127 is the first value past the last member and -1 lies just below the first, so both
    // edges are covered.
    EXPECT_EQ(ToString(static_cast<AnalyticsEvents>(127)), "127");
    EXPECT_EQ(ToString(static_cast<AnalyticsEvents>(-1)), "-1");
}

// Some events are addressed as a base member plus a step for the game mode, with Classic at 0,
// Dynamic at 1 and Survival at 2. That works only while the members of such a group stay evenly
// spaced, and this test protects the spacing.
TEST(AnalyticsEventsTest, OffsetsFromABaseReachTheModeMembers)
{
    struct Case {
        AnalyticsEvents base;
        // Distance in enumeration values, not in modes: where a mode has two members side by side,
        // the mode step is doubled.
        int offset;
        AnalyticsEvents expected;
    };
    // The home entrances lie one apart: 60 + 1 = 61 for Dynamic and 60 + 2 = 62 for Survival.
    // Result events come in pairs, NewGame then Home, so a mode is two values wide: 83 + 2 * 1 =
    // 85, 83 + 2 * 2 = 87 and 84 + 2 * 2 = 88. The last row steps from the Nineteen start, 68, to
    // the Random start, 69. Not every group is even: the Scene_Show members of the three modes are
    // 66, 71 and 74.
    const Case cases[] = {
        {AnalyticsEvents::Click_Home_Classic_Entrance, 1, AnalyticsEvents::Click_Home_Dynamic_Entrance},
        {AnalyticsEvents::Click_Home_Classic_Entrance, 2, AnalyticsEvents::Click_Home_Survival_Entrance},
        {AnalyticsEvents::Click_Classic_Result_NewGame, 2 * 1, AnalyticsEvents::Click_Dynamic_Result_NewGame},
        {AnalyticsEvents::Click_Classic_Result_NewGame, 2 * 2, AnalyticsEvents::Click_Survival_Result_NewGame},
        {AnalyticsEvents::Click_Classic_Result_Home, 2 * 2, AnalyticsEvents::Click_Survival_Result_Home},
        {AnalyticsEvents::Classic_Start_Nineteen_Game, 1, AnalyticsEvents::Classic_Start_Random_Game},
    };
    // Both names are printed as text, so a failure shows which base and offset missed.
    for (const auto& c : cases)
        EXPECT_EQ(c.base + c.offset, c.expected) << ToString(c.base) << " + " << c.offset;
}

// Each member by its value and its name, in the design's order.
template <typename Enum>
void ExpectNamedInOrder(const std::vector<std::pair<Enum, const char*>>& members)
{
    // The position in the list is the expected value, so callers must list all members from 0
    // upwards without a gap.
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(members[i].first), i) << members[i].second;
        EXPECT_EQ(ToString(members[i].first), members[i].second) << i;
    }
    // The first value past the list has to read as its number, for example "3" for a list of
    // three. This also catches an incomplete list: if the enumeration had a further named member,
    // ToString would return its name here.
    EXPECT_EQ(ToString(static_cast<Enum>(members.size())), std::to_string(members.size()));
}

TEST(AnalyticsEventsTest, SmallEnumerationsAreSentByName)
{
    // The enumeration is given explicitly because a nested braced list does not let the compiler
    // deduce it.
    ExpectNamedInOrder<ResourceType>({{ResourceType::Reward, "Reward"}, {ResourceType::IAP, "IAP"}, {ResourceType::Spend, "Spend"}});
    ExpectNamedInOrder<AnalyticStatus>(
        {{AnalyticStatus::Start, "Start"}, {AnalyticStatus::Fail, "Fail"}, {AnalyticStatus::Complete, "Complete"}});
    // IAP is a member of this enumeration with value 0 and of ResourceType with value 1. The text
    // is the same, so the two must not be exchanged by number.
    ExpectNamedInOrder<AnalyticPropCart>({{AnalyticPropCart::IAP, "IAP"},
                                          {AnalyticPropCart::VideoReward, "VideoReward"},
                                          {AnalyticPropCart::DailyReward, "DailyReward"},
                                          {AnalyticPropCart::DailyVideoReward, "DailyVideoReward"},
                                          {AnalyticPropCart::PairReward, "PairReward"},
                                          {AnalyticPropCart::TenPass, "TenPass"},
                                          {AnalyticPropCart::PauseAdReward, "PauseAdReward"}});
}

TEST(AnalyticsParametersTest, KeepsFirstInsertionOrderAndReplacesInPlace)
{
    // The first value is an integer and the keys are deliberately not in alphabetical order, so a
    // sorted container would fail the order check below.
    AnalyticsParameters parameters{{"b", 1}, {"a", std::string("x")}};
    // Replaces the value and its kind, integer to double, while "b" keeps its first place. A
    // removal followed by an append would give a, b, c order instead of b, a, c.
    parameters.Set("b", 2.5);
    parameters.Set("c", true);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    // A missing key is answered with a null pointer, so the pointer is checked before it is
    // dereferenced on the next line.
    ASSERT_NE(parameters.Find("b"), nullptr);
    // std::get throws if the old integer were still held, so this checks the new kind together
    // with the new number.
    EXPECT_EQ(std::get<double>(*parameters.Find("b")), 2.5);
    EXPECT_EQ(parameters.Find("missing"), nullptr);
}

TEST(AnalyticsParametersTest, ValueTextFollowsTheValueKind)
{
    struct Case {
        AnalyticsValue value;
        // An empty optional stands for "no text", which is different from an empty string.
        std::optional<std::string> text;
    };
    // Booleans are capitalised. 9000000000 is beyond the 32-bit limit of 2147483647, so a
    // narrowing conversion would show. 4.99f widened to double is about 4.98999977, so its text
    // has to be made at float precision to read "4.99". The element types are spelled out so that
    // each row selects the intended alternative.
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
    // Optionals are compared as a whole: the empty value matches only a missing text, and each of
    // the others needs a text that is equal.
    for (const auto& c : cases)
        EXPECT_EQ(AnalyticsValueText(c.value), c.text);
}

TEST(AnalyticsParametersTest, TextLiteralIsHeldAsText)
{
    // A literal is a char pointer, which converts to bool by a built-in conversion but to
    // std::string only by a user-defined one. Plain overload rules could therefore store true and
    // send "True" instead of "Classic".
    const AnalyticsParameters parameters{{"param", "Classic"}};
    ASSERT_NE(parameters.Find("param"), nullptr);
    // Tests the kind held rather than the text, because the wrong alternative is exactly what
    // could slip in.
    EXPECT_TRUE(std::holds_alternative<std::string>(*parameters.Find("param")));
}

} // namespace
