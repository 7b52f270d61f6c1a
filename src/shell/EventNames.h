#pragma once

// Every event name of the game's bus, spelled exactly as raised (mixed case and
// "INTERSTITAL" included: listeners match on the text).
namespace pairwell::EventNames {

inline constexpr const char* UI_EVENT_EXIST_SHOW_DIALOG = "UI_EVENT_EXIST_SHOW_DIALOG";
inline constexpr const char* UI_EVENT_CLOSE_ALL_DIALOG = "UI_EVENT_CLOSE_ALL_DIALOG";
inline constexpr const char* PAUSE_DIALOG_SHOW = "PAUSE_DIALOG_SHOW";
inline constexpr const char* GameRestart = "GameRestart";
inline constexpr const char* ClassicStartNewGame = "ClassicStartNewGame";
inline constexpr const char* GameFindHintCellItem = "GameFindHintCellItem";
inline constexpr const char* GameSwapCellItemDone = "GameSwapCellItemDone";
inline constexpr const char* GameUpdateCellFindType = "GameUpdateCellFindType";
inline constexpr const char* UpdateAddPropState = "UpdateAddPropState";
inline constexpr const char* GameStopPressCoroutine = "GameStopPressCoroutine";
inline constexpr const char* GameStartPressMode = "GameStartPressMode";
inline constexpr const char* StopGuideHint = "StopGuideHint";
inline constexpr const char* SurvivalRevive = "SurvivalRevive";
inline constexpr const char* AddPropNumAni = "AddPropNumAni";
inline constexpr const char* IAP_EVENT_PURCHASE_SUCCESS = "IAP_EVENT_PURCHASE_SUCCESS";
inline constexpr const char* IAP_EVENT_UPDATE_NO_ADS_STATE = "IAP_EVENT_UPDATE_NO_ADS_STATE";
inline constexpr const char* IAP_EVENT_SUBSCRIPTION = "IAP_EVENT_SUBSCRIPTION";
inline constexpr const char* SHOP_EVENT_VIDEO_REWARD_SUCCESS = "SHOP_EVENT_VIDEO_REWARD_SUCCESS";
inline constexpr const char* TENPASS_ADD_EXPERIENCE_ANI = "TENPASS_ADD_EXPERIENCE_ANI";
inline constexpr const char* TENPASS_PURCHASE_SUCCESS = "TENPASS_PURCHASE_SUCCESS";
inline constexpr const char* TENPASS_REFRESH_PASSINFO = "TENPASS_REFRESH_PASSINFO";
inline constexpr const char* TENPASS_UPDATE_TITLE_LAYER = "TENPASS_UPDATE_TITLE_LAYER";
inline constexpr const char* TENPASS_START_SEASON_ANI = "TENPASS_START_SEASON_ANI";
inline constexpr const char* REMOTESETTING_CALLBACK = "REMOTESETTING_CALLBACK";
inline constexpr const char* ADS_VIDEO_LOAD_READY = "ADS_VIDEO_LOAD_READY";
inline constexpr const char* ADS_REWARD_OPEN = "ADS_REWARD_OPEN";
inline constexpr const char* ADS_REWARD_CLOSE = "ADS_REWARD_CLOSE";
inline constexpr const char* ADS_REWARD_SHOW_FAIL = "ADS_REWARD_SHOW_FAIL";
inline constexpr const char* ADS_INTERSTITAL_LOAD_READY = "ADS_INTERSTITAL_LOAD_READY";
inline constexpr const char* ADS_INTERSTITAL_LOAD_FAIL = "ADS_INTERSTITAL_LOAD_FAIL";
inline constexpr const char* ADS_INTERSTITAL_OPEN = "ADS_INTERSTITAL_OPEN";
inline constexpr const char* ADS_INTERSTITAL_CLOSE = "ADS_INTERSTITAL_CLOSE";
inline constexpr const char* ADS_INTERSTITAL_SHOW_FAIL = "ADS_INTERSTITAL_SHOW_FAIL";

} // namespace pairwell::EventNames
