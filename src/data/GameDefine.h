/*
 * Gathers the numbers, colours and preference key names that the rest of the game shares, with
 * small lookups over them. A key is the identity of data already saved on a device, so changing
 * its text leaves the old value behind and makes readers fall back to their defaults. Keys with
 * {0} become real names only through ModeKey, which puts in the mode's name; the others are used
 * as they stand. The lookups and flag accessors are static, so no instance is needed.
 */
#pragma once

#include "data/GameMode.h"
#include "platform/core/Color.h"

#include <array>
#include <string>

namespace pairwell {

namespace game_define_detail {

// Channels 0 to 255 as a colour with channels 0 to 1.
constexpr platform::Color Rgb(int r, int g, int b)
{
    // Divides without clamping, so arguments must already lie within 0 to 255: 51 becomes 0.2 and
    // 255 becomes 1. Alpha is fixed at 1. It has to stay constexpr because the colour tables below
    // are built with it at compile time.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

} // namespace game_define_detail

// The game's fixed constants, colour tables, preference key names and one-shot flags.
class GameDefine {
public:
    static constexpr int ColumnNum = 9;
    static constexpr int DefaultUsedRowNum = 3;
    static constexpr int DynamicUsedRowNum = 6;
    static constexpr int SurvivalUsedRowNum = 7;
    // SurvivalCheckerBoard::LineCount holds the same 11 as a separate constant, so the two have to
    // change together.
    static constexpr int SurvivalTotalRowNum = 11;
    // The lower end of a range whose upper end is the next constant; keep it no larger than that
    // one.
    static constexpr int SurvivalReviveMinRemoveNum = 16;
    static constexpr int SurvivalReviveMaxRemoveNum = 24;
    static constexpr int CommonModeMaxLineNum = 1000;
    static constexpr int TenPassLevelUpExp = 5000;
    // A message format rather than a preference key; it needs one argument for {0}.
    static constexpr const char* CantUseProp = "Can't use {0} prop.";

    // Player profile.
    static constexpr const char* PropRollbackNumKey = "PropRollbackNum";
    // The prop counts carry no placeholder, so each has a single entry and not one per mode.
    static constexpr const char* PropShuffleNumKey = "PropShuffleNum";
    static constexpr const char* PropChangeNumKey = "PropChangeNum";
    static constexpr const char* PropHintNumKey = "PropHintNum";
    static constexpr const char* MusicStateKey = "MusicState";
    static constexpr const char* SoundStateKey = "SoundState";
    static constexpr const char* DragStateKey = "DragState";
    static constexpr const char* IsSubscribedKey = "IsSubscribed";
    static constexpr const char* IsIAPUserKey = "IsIAPUser";
    static constexpr const char* QualityAdRevenueUserKey = "QualityAdRevenueUser";
    static constexpr const char* UserLevelKey = "UserLevel";
    // This key and the next five are per mode. Used without ModeKey they would all write to a name
    // that still contains the braces, and the modes would share one value.
    static constexpr const char* TotalScoreKey = "TotalScore_{0}";
    static constexpr const char* HighestScoreKey = "HighestScore_{0}";
    static constexpr const char* FastestTimeKey = "FastestTime_{0}";
    static constexpr const char* ModeDoneNumKey = "ModeDoneNum_{0}";
    static constexpr const char* TotalPairNumKey = "TotalPairNum_{0}";
    static constexpr const char* TotalTimeKey = "TotalTime_{0}";
    // The spelling is part of the stored name. Respelling it would orphan the saved value, and the
    // flag would read true again.
    static constexpr const char* IsFristActiveOneDayKey = "IsFristActiveOneDay";
    static constexpr const char* IsFirstActiveThreeDayKey = "IsFirstActiveThreeDay";
    static constexpr const char* IsFirstActiveSevenDayKey = "IsFirstActiveSevenDay";
    // For these three keys a missing entry means true, so false is the value that records that the
    // event has happened.
    static constexpr const char* NeverLogLargeIAPKey = "NeverLogLargeIAP";
    static constexpr const char* NeverLogMediumIAPKey = "NeverLogMediumIAP";
    static constexpr const char* NeverLogSmallIAPKey = "NeverLogSmallIAP";

    // Season pass.
    static constexpr const char* TenPassIsGetPassKey = "TenPassIsGetPass";
    // The season pass keys from here to the free reward are complete names, giving one set of
    // values for the whole app.
    static constexpr const char* TenPassSeasonKey = "TenPassSeason";
    static constexpr const char* TenPassEndDateKey = "TenPassEndDate";
    static constexpr const char* TenPassCurrentLevelKey = "TenPassCurrentLevel";
    static constexpr const char* TenPassCurrentExpKey = "TenPassCurrentExp";
    static constexpr const char* TenPassCurrentMoonKey = "TenPassCurrentMoon";
    static constexpr const char* TenPassCurrentIsStartKey = "TenPassCurrentIsStart";
    static constexpr const char* TenPassCurrentIsShowPassKey = "TenPassCurrentIsShowPass";
    static constexpr const char* TenPassGetPassRewardKey = "TenPassGetPassReward";
    static constexpr const char* TenPassGetFreeRewardKey = "TenPassGetFreeReward";
    // The braces are part of the stored key, not a placeholder.
    static constexpr const char* PassLevelKey = "PassLevel_{0}";

    // Saved games, boards and tutorials ({0} is the mode's name where present).
    static constexpr const char* GameHistoryKey = "GameHistory_{0}";
    static constexpr const char* FirstGuideAddKey = "FirstGuideAdd";
    // Read by GameManager as the number of adds made, with 0 when missing. That one count opens
    // the banners, the interstitials and the review prompt at different thresholds, so resetting
    // it closes all three again.
    static constexpr const char* ShowAddInterstitialKey = "ShowAddInterstitial";
    // This key and the next three go through ModeKey, so each mode counts and advances separately.
    static constexpr const char* FindPairCountKey = "FindPairCount_{0}";
    static constexpr const char* RewardPropTargetKey = "RewardPropTarget_{0}";
    static constexpr const char* RewardTypeIndexKey = "RewardTypeIndex_{0}";
    // Here the placeholder leads, so the mode's name comes before the underscore rather than at
    // the end.
    static constexpr const char* FirstInterstitialKey = "{0}_FirstInterstitial";
    // Set to false at each detected day change.
    static constexpr const char* QuickSaleStateKey = "QuickSaleState";
    static constexpr const char* DailyBonusShowTimeKey = "DailyBonusShowTime";
    static constexpr const char* HasGuidedKey = "HasGuided";

    // App lifecycle and daily counters.
    static constexpr const char* AppFirstOpenKey = "AppFirstOpen";
    // Written only together with AppFirstOpen, so it keeps the app version of that launch and
    // later updates leave it alone.
    static constexpr const char* AppFirstInstallVersionKey = "AppFirstInstallVersion";
    // Rewritten at each day check, whether or not the day changed. GameManager stores the year
    // under a key of its own beside it.
    static constexpr const char* LastGameTimeKey = "LastGameTime";
    // Starts at 0 and grows by one per detected day change, so it counts days on which the change
    // was seen, not calendar days passed.
    static constexpr const char* TotalGameDayKey = "TotalGameDay";
    // GameManager mirrors this count and the next in its fields; writing the key alone leaves the
    // running count stale until the next start.
    static constexpr const char* TodayShowInterstitialNumKey = "TodayShowInterstitialNum";
    static constexpr const char* TodayShowRewardedNumKey = "TodayShowRewardedNum";
    // Becomes true once a review prompt was launched without an error, and from then on no further
    // prompt is requested.
    static constexpr const char* ReviewStateKey = "ReviewState";
    // Grows by one per day change and stops at the integer limit. It is not wrapped to a product
    // count when stored.
    static constexpr const char* AdProductShowIndexKey = "AdProductShowIndex";

    // Purchases.
    static constexpr const char* PurchaseDataListKey = "PurchaseDataList";
    static constexpr const char* PurchaseUserKey = "PurchaseUser";
    static constexpr const char* AeoPurchaseDay0Key = "Aeo_Purchase_Day0";
    // Both daily flags return to false at a day change, unlike the purchase keys above them.
    static constexpr const char* AeoDailyPurchaseTop50Key = "Aeo_Daily_Purchase_Top50";
    static constexpr const char* AeoDailyPurchaseTop30Key = "Aeo_Daily_Purchase_Top30";

    // Ads.
    static constexpr const char* IsRemoveAdKey = "IsRemoveAd";
    static constexpr const char* ShowInterstitialAdNumKey = "ShowInterstitialAdNum";
    static constexpr const char* ShowVideoAdNumKey = "ShowVideoAdNum";
    static constexpr const char* DayRevenueValueKey = "DayRevenueValue";
    static constexpr const char* RevenueDayOfYearKey = "RevenueDayOfYear";
    static constexpr const char* PreviousEventIndexKey = "PreviousEventIndex";
    static constexpr const char* TROASRevenueValueKey = "tROASRevenueValue";
    static constexpr const char* RevenueValueKey = "RevenueValue";
    static constexpr const char* TotoalRevenueValueKey = "TotoalRevenueValue";
    static constexpr const char* AdIdKey = "AD_ID";

    // Attribution, consent, home screen.
    static constexpr const char* SessionAdIdKey = "SessionAdId";
    static constexpr const char* SessionPackageKey = "SessionPackage";
    static constexpr const char* SessionPlatformKey = "SessionPlatform";
    static constexpr const char* SessionInstallTimeKey = "SessionInstallTime";
    static constexpr const char* SessionInstallNetworkKey = "SessionInstallNetwork";
    static constexpr const char* SessionInstallSiteKey = "SessionInstallSite";
    static constexpr const char* SessionCountryKey = "SessionCountry";
    static constexpr const char* SessionKoCompaignKey = "SessionKoCompaign";
    static constexpr const char* SessionInstallCreativeKey = "SessionInstallCreative";
    static constexpr const char* SessionCampaignIdOrAdIdKey = "SessionCampaignIdOrAdId";
    static constexpr const char* SessionNetworkCampaignKey = "SessionNetworkCampaign";
    static constexpr const char* AttrCacheKey = "AttrCache";
    static constexpr const char* GdprKey = "gdpr";
    static constexpr const char* GDPRUnknowStateKey = "GDPRUnknowState";
    static constexpr const char* SevenDayOpenKey = "SevenDayOpen";
    static constexpr const char* SendGoodUserEventKey = "SendGoodUserEvent";
    static constexpr const char* SendWillPurchaseEventKey = "SendWillPurchaseEvent";
    // Only the start of a key: the rest is appended, since there is no placeholder for ModeKey to
    // fill.
    static constexpr const char* PredictionStateKeyPrefix = "state_";

    // A per-mode key ("TotalScore_{0}" and the like) filled with the mode's name.
    static std::string ModeKey(const char* keyFormat, GameMode mode);

    // By row band on classic boards.
    static constexpr std::array<platform::Color, 8> ClassicColorArray = {
        game_define_detail::Rgb(199, 223, 99),  game_define_detail::Rgb(251, 207, 86),
        game_define_detail::Rgb(241, 157, 209), game_define_detail::Rgb(253, 93, 90),
        game_define_detail::Rgb(118, 226, 221), game_define_detail::Rgb(132, 152, 236),
        game_define_detail::Rgb(139, 217, 105), game_define_detail::Rgb(220, 109, 143),
    };
    // By digit 1 to 9 on dynamic and survival boards.
    static constexpr std::array<platform::Color, 9> SurvivalColorArray = {
        game_define_detail::Rgb(227, 96, 127),  game_define_detail::Rgb(109, 218, 213),
        game_define_detail::Rgb(88, 186, 231),  game_define_detail::Rgb(243, 113, 181),
        game_define_detail::Rgb(167, 218, 107), game_define_detail::Rgb(155, 255, 197),
        game_define_detail::Rgb(179, 116, 199), game_define_detail::Rgb(232, 202, 99),
        game_define_detail::Rgb(235, 150, 104),
    };

    static platform::Color GetClassicColor(int rowIndex);
    static platform::Color GetNumColor(int digit);
    static platform::Color GetRandomColor();
    // Returns a signed fraction of the hue circle, not a colour.
    static float GetScoreBGColor(int score);
    static int GetVideoPropNum(PropType propType);

    // The getters read the store on each call, so a value set here is seen by the next read
    // without any cached copy to refresh.
    static bool IsFristActiveOneDay();
    static void SetIsFristActiveOneDay(bool value);
    static bool IsFirstActiveThreeDay();
    static void SetIsFirstActiveThreeDay(bool value);
    static bool IsFirstActiveSevenDay();
    static void SetIsFirstActiveSevenDay(bool value);
    static bool NeverLogLargeIAP();
    static void SetNeverLogLargeIAP(bool value);
    static bool NeverLogMediumIAP();
    static void SetNeverLogMediumIAP(bool value);
    static bool NeverLogSmallIAP();
    static void SetNeverLogSmallIAP(bool value);
};

} // namespace pairwell
