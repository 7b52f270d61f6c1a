#pragma once

#include "ads/AdPlacement.h"
#include "platform/core/DateTime.h"
#include "platform/sdk/ReviewInfo.h"
#include "platform/sdk/ReviewManager.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"
#include "shell/PersistentInstance.h"

#include <memory>
#include <optional>
#include <string>

namespace pairwell {

// Looks after the app as a whole: the first launch, the change of calendar day and the daily
// counters, the ads shown per day, the frame rate, the back key, the gates of banners,
// interstitials and the review prompt, and a one-time measurement of the device's frame rate.
// A persistent component of the loading scene.
class GameManager : public PersistentInstance<GameManager> {
public:
    // The year of "LastGameTime": the day of the year alone cannot tell a year apart.
    static constexpr const char* LastGameYearKey = "LastGameYear";
    static constexpr int TargetFrameRate = 60;
    static constexpr float FrameRateWaitSeconds = 3.0f;
    static constexpr int FrameRateMeasureSeconds = 10;
    static constexpr const char* BackKeySound = "click";
    // Adds made over the app's life before banners (above 4), interstitials (from 5) and the
    // review prompt (above 2) may appear.
    static constexpr int BannerAfterAdds = 4;
    static constexpr int InterstitialFromAdds = 5;
    static constexpr int ReviewAfterAdds = 2;
    static constexpr double TotalPurchaseForAeo = 5.0;

    GameManager() = default;
    GameManager(const GameManager&) = delete;

    int TotalGameDay = 0;
    // Only in the process that recorded the first launch.
    bool IsFirstOpen = false;
    int TodayShowInterstitialNum = 0;
    int TodayShowRewardedNum = 0;
    // The first move to the background reports the minutes since the first launch.
    bool IsCanAnalyticsFirstRunTime = true;

    // Resets the daily counters when the local date differs from that of the last check.
    void CheckCrossDay();
    // Whole days from the first launch to now; -1 when it is not recorded or unreadable.
    int ActiveDay() const;
    // The first launch on the local clock; none when it is not recorded or unreadable.
    std::optional<platform::DateTime> GetFirstOpenTime() const;
    void ShowBanner(bool status);
    void ShowInterstitial(AdPlacement::Interstitital placement);
    // The ad network tells each displayed interstitial (rewarded video).
    void AddTodayShowInterstitialNum();
    void AddTodayShowRewardedNum();
    // Asks the review service for its prompt, once it has never been shown successfully.
    void RequestReview(const std::string& placement);

    // The review service of the running prompt, and the information its request brought.
    std::shared_ptr<platform::ReviewManager> reviewManager;
    std::optional<platform::ReviewInfo> playReviewInfo;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void ResetDailyCounters();
    void RecordFirstLaunch();
    void CloseTopWindow();
    void ReportFirstRunDuration();
    platform::Routine MeasureFrameRate();
    platform::Routine ShowReviewFlow(std::string placement);

    platform::TaskHandle m_ReviewTask;
};

} // namespace pairwell
