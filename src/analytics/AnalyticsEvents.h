/*
 * Defines the vocabulary of analytics reports: event names, the small enumerations that qualify
 * them, and the text keys that senders share. One macro list is expanded twice, first into
 * enumerators and then into strings, so an event's number is also the index of its name. ToString
 * relies on that match, and operator+ relies on related events standing next to each other.
 * Inserting or moving an entry therefore changes the numbers after it and can redirect senders
 * that add an offset.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pairwell {

// The "type" of a prop grant or use.
enum class ResourceType : std::int32_t { Reward = 0, IAP = 1, Spend = 2 };

// The status of a progression event.
enum class AnalyticStatus : std::int32_t { Start = 0, Fail = 1, Complete = 2 };

// The "cart" (source) of a prop grant.
enum class AnalyticPropCart : std::int32_t {
    // The values run from 0 without gaps because they index a name table. A new cart 7 would be
    // reported as "7" until that table gets an eighth entry.
    IAP = 0,
    VideoReward = 1,
    DailyReward = 2,
    DailyVideoReward = 3,
    PairReward = 4,
    TenPass = 5,
    PauseAdReward = 6,
};

// The game's event names. The order is fixed: some senders add an offset to a member.
#define PAIRWELL_ANALYTICS_EVENTS(X) \
    X(install_site) X(install_network) X(kochava_campaign) X(install_creative) \
    X(campain_name) X(aeo_tutorial_begin) X(aeo_tutorial_end) X(aeo_tutorial_skip) \
    X(aeo_daily_rewarded) X(aeo_daily_interstitial) X(aeo_rewarded_prop_success) X(aeo_shop_checkout) \
    X(aeo_purchase_day0) X(aeo_purchase_day7) X(aeo_total_purchase_5) X(aeo_total_purchase_10) \
    X(aeo_total_purchase_20) X(aeo_troas) X(aeo_begin_daily_interstital) X(aeo_pass_level) \
    X(aeo_remove_ad) X(aeo_daily_purchase_top50) X(aeo_daily_purchase_top30) X(aeo_hint_count) \
    X(aeo_prop_count) X(aeo_purchase_2_5) X(aeo_active_day_7) X(aeo_play_time_50) \
    X(ActiveOneDay) X(ActiveThreeDay) X(ActiveSevenDay) X(HalfHourDuration) \
    X(AdView) X(AdClick) X(UserRevenue) X(UserRevenueWeight) \
    X(UserRevenueClient) X(TotalUserRevenueClient) X(UserRevenueAll) X(InterstitialAdClick) \
    X(InstallSite) X(GDPRRequestFail) X(GDPRRequestSuccess) X(GDPRStateChange) \
    X(ShowGDPRPanel) X(FacebookDeepLink) X(Campaign) X(CampaignLevel) \
    X(CampaignFrom) X(LargeIAP) X(MediumIAP) X(SmallIAP) \
    X(Good_User_Event) X(Will_Purchase_Event) X(Duration_First_Run_Game) X(Game_Run_Frame) \
    X(Load_Scene_Show) X(Load_Scene_End) X(Click_Home_Setting) X(Click_Home_Data) \
    X(Click_Home_Classic_Entrance) X(Click_Home_Dynamic_Entrance) X(Click_Home_Survival_Entrance) X(Home_Scene_Show) \
    X(Guide_Scene_Show) X(Guide_Over) X(Classic_Scene_Show) X(Play_Classic_Game) \
    X(Classic_Start_Nineteen_Game) X(Classic_Start_Random_Game) X(Classic_Game_Complete) X(Dynamic_Scene_Show) \
    X(Play_Dynamic_Game) X(Dynamic_Game_Complete) X(Survival_Scene_Show) X(Play_Survival_Game) \
    X(Survival_Game_Complete) X(FirstGuide_Scene_Show) X(FirstGuide_Game_Complete) X(DailyBonus_Show) \
    X(Click_DailyBonus_Close) X(Click_DailyBonus_Claim) X(Click_DailyBonus_DoubleVideo) X(Click_Classic_Result_NewGame) \
    X(Click_Classic_Result_Home) X(Click_Dynamic_Result_NewGame) X(Click_Dynamic_Result_Home) X(Click_Survival_Result_NewGame) \
    X(Click_Survival_Result_Home) X(Click_Survival_Failure_Revive) X(Click_Survival_Failure_NewGame) X(Click_Survival_Failure_Home) \
    X(Click_Setting_MusicSwitch) X(Click_Setting_AudioSwitch) X(Click_Setting_DragSwitch) X(Click_Setting_Guide) \
    X(Click_Setting_Privacy) X(Click_Setting_Terms) X(Click_Setting_Restore) X(Click_Setting_Close) \
    X(Dialog_Setting_Show) X(Click_Pause_Home) X(Click_Pause_Resume) X(Click_Pause_Restart) \
    X(Click_Pause_Close) X(Dialog_Pause_Show) X(Click_GetProp_Video) X(Click_GetProp_Close) \
    X(Dialog_GetProp_Show) X(Click_ShopCart_Home) X(Click_ShopCart_ClassicGame) X(Click_ShopCart_DynamicGame) \
    X(Click_ShopCart_SurvivalGame) X(Click_Shop_Purchase) X(Click_Shop_HintVideo) X(Click_Shop_RollbackVideo) \
    X(Click_Shop_ChangeVideo) X(Click_Shop_ShuffleVideo) X(Click_Shop_Close) X(PurchaseSuccess) \
    X(FirstPurchase) X(ShowReviewDialog) X(Show_TenPass_Panel) X(Close_TenPass_Panel) \
    X(TenPass_GetReward) X(Show_TenPassSale_Panel) X(TenPass_Level_Up)

// The members get no explicit values, so they count up from install_site = 0 to TenPass_Level_Up =
// 126.
enum class AnalyticsEvents : std::int32_t {
#define PAIRWELL_EVENT_MEMBER(name) name,
    PAIRWELL_ANALYTICS_EVENTS(PAIRWELL_EVENT_MEMBER)
#undef PAIRWELL_EVENT_MEMBER
};

// The size is written by hand and must change with the list. One event more fails to compile,
// while one fewer compiles but leaves an empty name at the end. The views point at string
// literals, so they stay valid for the whole run.
inline constexpr std::array<std::string_view, 127> kAnalyticsEventNames = {
#define PAIRWELL_EVENT_NAME(name) #name,
    PAIRWELL_ANALYTICS_EVENTS(PAIRWELL_EVENT_NAME)
#undef PAIRWELL_EVENT_NAME
};

#undef PAIRWELL_ANALYTICS_EVENTS

// Taken from the array size, not from the enumeration, so it is correct only while that size
// equals the number of events.
inline constexpr std::int32_t kAnalyticsEventCount = static_cast<std::int32_t>(kAnalyticsEventNames.size());

// Members are reported by their names. A value outside an enumeration reads as its number.
std::string ToString(AnalyticsEvents value);
std::string ToString(ResourceType value);
std::string ToString(AnalyticStatus value);
std::string ToString(AnalyticPropCart value);

// Parameter names and name parts that senders share.
namespace AnalyticsNames {
inline constexpr const char* Param = "param";          // the one-parameter form
inline constexpr const char* Value = "value";          // revenue and value events
// The joined name is not a member of AnalyticsEvents, so it has to go through the SendEvent
// overload that takes a string key.
inline constexpr const char* ClickPropPrefix = "Click_Prop_"; // + the prop's name, sent by name
} // namespace AnalyticsNames

// The member `offset` places after `base` (mode buttons, result buttons, random starts).
constexpr AnalyticsEvents operator+(AnalyticsEvents base, std::int32_t offset)
{
    // Click_Home_Classic_Entrance is 60, so adding 2 gives 62, Click_Home_Survival_Entrance. The
    // range is not checked: TenPass_Level_Up + 1 gives 127, which has no name and is reported as
    // "127". Callers must keep the offset inside the group they start from.
    return static_cast<AnalyticsEvents>(static_cast<std::int32_t>(base) + offset);
}

} // namespace pairwell
