/*
 * Runs the app-wide bookkeeping: daily counters, first launch, ad and review gates, the back key
 * and two one-off analytics reports. Start loads the counters, checks for a new day and then
 * records a first launch, which also starts the frame rate measurement. The daily counts live both
 * in fields and in preferences, and SaveCount keeps the two equal. Banners, interstitials and the
 * review prompt are all gated by the same stored number of adds. The review prompt and the
 * measurement run as coroutines, so their results arrive frames after the call.
 */
#include "data/GameManager.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "data/DayChangeKeys.h"
#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "data/SaturatingInt.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/tasks/Wait.h"
#include "platform/ui/Input.h"
#include "shell/AudioManager.h"
#include "shell/UIManager.h"

#include <cmath>
#include <string>

namespace pairwell {

using platform::Clock;
using platform::DateTime;
using platform::Log;
using platform::Wait;

namespace {

int AddsMade()
{
    return PlayerPrefsUtil::GetInt(GameDefine::ShowAddInterstitialKey, 0);
}

AnalyticsManager& Analytics()
{
    return AnalyticsManager::Instance();
}

// Writes the field and its key together. The new value arrives by value, so a caller may compute
// it from the same field.
void SaveCount(const char* key, int& count, int value)
{
    count = value;
    PlayerPrefsUtil::SetInt(key, value);
}

} // namespace

void GameManager::Awake()
{
    PersistentInstance::Awake();
    platform::Engine::SetMultiTouchEnabled(false);
    platform::Engine::SetVSyncCount(0);
    platform::Engine::SetTargetFrameRate(TargetFrameRate);
}

void GameManager::Start()
{
    TodayShowInterstitialNum = PlayerPrefsUtil::GetInt(GameDefine::TodayShowInterstitialNumKey, 0);
    TodayShowRewardedNum = PlayerPrefsUtil::GetInt(GameDefine::TodayShowRewardedNumKey, 0);
    CheckCrossDay();
    // The day check above has already run; on a first launch it only stores the current time and
    // resets nothing.
    if (PlayerPrefsUtil::GetString(GameDefine::AppFirstOpenKey).empty())
        RecordFirstLaunch();
}

void GameManager::RecordFirstLaunch()
{
    IsFirstOpen = true;
    // Storing this text is what keeps later starts from coming here, so the frame rate is measured
    // once per recorded first launch.
    PlayerPrefsUtil::SetString(GameDefine::AppFirstOpenKey, std::to_string(Clock::Now().ToBinary()));
    PlayerPrefsUtil::SetString(GameDefine::AppFirstInstallVersionKey, platform::Device::AppVersion());
    StartTask(MeasureFrameRate());
}

void GameManager::CheckCrossDay()
{
    const DateTime now = Clock::Now();
    // Missing values count as now, so the very first check never sees a new day. The stored
    // time holds its own year; the year key only stands in when that time cannot be read.
    const std::optional<DateTime> stored = PlayerPrefsUtil::TryGetDateTime(GameDefine::LastGameTimeKey);
    const DateTime last = stored.value_or(now);
    const int lastYear = stored ? stored->Year() : PlayerPrefsUtil::GetInt(LastGameYearKey, now.Year());
    TotalGameDay = PlayerPrefsUtil::GetInt(GameDefine::TotalGameDayKey, 0);
    // Day 40 of one year and day 40 of the next differ only by the year. Any difference counts, so
    // a clock set back to yesterday also resets.
    if (last.DayOfYear() != now.DayOfYear() || lastYear != now.Year())
        ResetDailyCounters();
    PlayerPrefsUtil::SetDateTime(GameDefine::LastGameTimeKey, now);
    PlayerPrefsUtil::SetInt(LastGameYearKey, now.Year());
}

void GameManager::ResetDailyCounters()
{
    SaveCount(GameDefine::TodayShowInterstitialNumKey, TodayShowInterstitialNum, 0);
    SaveCount(GameDefine::TodayShowRewardedNumKey, TodayShowRewardedNum, 0);
    // Ten days away still add only one, as the reset runs once per detected change.
    SaveCount(GameDefine::TotalGameDayKey, TotalGameDay, SaturatingInt::Add(TotalGameDay, 1));
    AdsWrapper::SetShowInterstitialAdNum(0);
    AdsWrapper::SetShowVideoAdNum(0);
    PlayerDataModule::Instance().SetPassLevelCount(0);
    DayChangeKeys::ResetDailyPurchaseFlags();
    // The total covers all recorded purchases, not just yesterday's, and exactly 5.0 is not
    // enough.
    if (DayChangeKeys::TotalPurchaseValue() > TotalPurchaseForAeo)
        Analytics().SendEvent(AnalyticsEvents::aeo_purchase_2_5);
    DayChangeKeys::NextAdProduct();
    DayChangeKeys::ClearQuickSaleState();
}

std::optional<DateTime> GameManager::GetFirstOpenTime() const
{
    const auto stored = DateTime::ParseBinary(PlayerPrefsUtil::GetString(GameDefine::AppFirstOpenKey));
    if (!stored)
        return std::nullopt;
    // A UTC time is converted; any other kind keeps its clock reading and is only marked as local.
    return stored->Kind() == platform::DateTimeKind::Utc ? stored->ToLocal()
                                                         : stored->WithKind(platform::DateTimeKind::Local);
}

int GameManager::ActiveDay() const
{
    const auto firstOpen = GetFirstOpenTime();
    // Counts full 24-hour spans, not midnights: a launch at 23:00 is still day 0 at 01:00. A clock
    // set back by 1.5 days also gives -1.
    const int day = firstOpen ? static_cast<int>(std::trunc(Clock::Now().DaysSince(*firstOpen))) : -1;
    Log::Info("Day {}", day);
    return day;
}

void GameManager::ShowBanner(bool status)
{
    // Applies to hiding as well as showing: at 4 adds both are ignored, at 5 both pass.
    if (AddsMade() <= BannerAfterAdds)
        return;
    if (AdsWrapper* ads = AdsWrapper::Instance())
        ads->ShowBanner(status);
    else
        Log::Warning("GameManager ShowBanner: no ads facade");
}

void GameManager::ShowInterstitial(AdPlacement::Interstitital placement)
{
    if (AddsMade() < InterstitialFromAdds)
        return;
    if (AdsWrapper* ads = AdsWrapper::Instance())
        ads->ShowInter(ToString(placement));
    else
        Log::Warning("GameManager ShowInterstitial: no ads facade");
}

void GameManager::AddTodayShowInterstitialNum()
{
    SaveCount(GameDefine::TodayShowInterstitialNumKey, TodayShowInterstitialNum, TodayShowInterstitialNum + 1);
    // The count already includes this ad. With a limit of 10 the events start at the 11th and
    // repeat for each later ad that day.
    if (TodayShowInterstitialNum > FirebaseRemoteConfig::Instance().AeoDayInterstitial()) {
        Analytics().SendEvent(AnalyticsEvents::aeo_daily_interstitial);
        Analytics().SendDailyInterstitialEvent();
    }
}

void GameManager::AddTodayShowRewardedNum()
{
    SaveCount(GameDefine::TodayShowRewardedNumKey, TodayShowRewardedNum, TodayShowRewardedNum + 1);
    if (TodayShowRewardedNum > FirebaseRemoteConfig::Instance().AeoDayRewarded()) {
        Analytics().SendEvent(AnalyticsEvents::aeo_daily_rewarded);
        Analytics().SendDailyRewardVideoEvent();
    }
}

void GameManager::Update()
{
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape))
        return;
    // The click sounds even when no window closes.
    AudioManager::Instance().PlayAudioEffect(BackKeySound);
    CloseTopWindow();
}

void GameManager::CloseTopWindow()
{
    UIManager& windows = UIManager::Instance();
    UIBase* top = windows.GetLastOpenUI();
    // Only the topmost window is considered; if it refuses the key, those below stay open too.
    if (top != nullptr && top->EscapeType == WindowEscapeType::Close)
        windows.CloseUI(top);
}

void GameManager::RequestReview(const std::string& placement)
{
    if (PlayerPrefsUtil::GetBool(GameDefine::ReviewStateKey, false))
        return;
    // The third add is the first to pass, and the remote switch is asked only after that.
    if (AddsMade() <= ReviewAfterAdds || !FirebaseRemoteConfig::Instance().IsShowReview())
        return;
    // One prompt at a time; a call while one runs changes nothing.
    if (m_ReviewTask.IsRunning())
        return;
    // Has to be set before the flow starts, because the flow takes its service from this member.
    reviewManager = std::make_shared<platform::ReviewManager>();
    m_ReviewTask = StartTask(ShowReviewFlow(placement));
}

// The placement is taken by value because the coroutine outlives the caller's string.
platform::Routine GameManager::ShowReviewFlow(std::string placement)
{
    // This copy keeps the service alive across the waits even if the member changes.
    const std::shared_ptr<platform::ReviewManager> service = reviewManager;
    const auto request = service->RequestReviewFlow();
    co_await Wait::For(request);
    if (request->Error() != platform::ReviewErrorCode::NoError) {
        Log::Error("GameManager review request failed: {}", platform::ReviewErrorCodeName(request->Error()));
        co_return;
    }
    // The review state stays false here and after errors, so a later request may try again.
    if (!request->Info())
        co_return;
    playReviewInfo = request->Info();
    const auto launch = service->LaunchReviewFlow(*playReviewInfo);
    co_await Wait::For(launch);
    // Dropped before the error check, so both outcomes clear it.
    playReviewInfo.reset();
    if (launch->Error() != platform::ReviewErrorCode::NoError) {
        Log::Error("GameManager review launch failed: {}", platform::ReviewErrorCodeName(launch->Error()));
        co_return;
    }
    Analytics().SendEvent(AnalyticsEvents::ShowReviewDialog, placement);
    PlayerPrefsUtil::SetBool(GameDefine::ReviewStateKey, true);
}

platform::Routine GameManager::MeasureFrameRate()
{
    co_await Wait::Realtime(FrameRateWaitSeconds);
    double elapsed = 0.0;
    int frames = 0;
    // The frame that reaches the full time is counted too.
    while (!platform::Time::Reached(elapsed, FrameRateMeasureSeconds)) {
        co_await Wait::EndOfFrame();
        // Unscaled time keeps a paused or slowed game from stretching the measurement.
        elapsed += platform::Time::unscaledDeltaTime();
        ++frames;
    }
    // Whole division by the nominal ten seconds: 605 frames give 60.
    const int rate = frames / FrameRateMeasureSeconds;
    Analytics().SendEvent(AnalyticsEvents::Game_Run_Frame, AnalyticsParameters{{platform::Device::DeviceModel(), rate}});
}

void GameManager::OnApplicationPause(bool paused)
{
    if (paused && IsCanAnalyticsFirstRunTime) {
        // Cleared before the report, so later pauses in this process send nothing even if the
        // first launch could not be read.
        IsCanAnalyticsFirstRunTime = false;
        ReportFirstRunDuration();
    }
}

void GameManager::ReportFirstRunDuration()
{
    const auto firstOpen = GetFirstOpenTime();
    if (!firstOpen)
        return;
    // Cuts to whole minutes: 119 seconds report 1.
    const auto minutes = static_cast<long long>(std::trunc(Clock::Now().SecondsSince(*firstOpen) / 60.0));
    Analytics().SendEvent(AnalyticsEvents::Duration_First_Run_Game, std::to_string(minutes));
}

} // namespace pairwell
