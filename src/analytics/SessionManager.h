#pragma once

#include "platform/core/DateTime.h"
#include "shell/PersistentInstance.h"

#include <functional>
#include <string>

namespace pairwell {

// Times each stay of the app in the foreground and in the background: long stays in the
// foreground are reported, and a return after more than 2 seconds away asks the running game
// to pause. A trip to the background that an advertisement causes counts for neither. Also
// answers the device's country. A persistent component of the loading scene.
class SessionManager : public PersistentInstance<SessionManager> {
public:
    static constexpr double HalfHourSeconds = 1800.0;
    static constexpr double PlayTimeSeconds = 3000.0;
    static constexpr double PauseAfterAwaySeconds = 2.0;
    // The attribution service's standard event type a half-hour stay sends.
    static constexpr const char* AchievementEventType = "Achievement";

    // Where the install-attribution service takes standard events (by type); none: dropped.
    using AttributionEventSender = std::function<void(const std::string& type)>;
    static void SetAttributionEventSender(AttributionEventSender sender);

    SessionManager();

    // An advertisement is on screen: set by the ad network adapter when it shows one, cleared
    // when the ad ends.
    bool adShow = false;
    // UTC time of the last return to the foreground.
    platform::DateTime PauseTime;
    // Local time of the last move to the background.
    platform::DateTime ExitTime;

    // The device's country from the maker's native bridge.
    std::string GetCountry();

protected:
    void OnApplicationPause(bool paused) override;

private:
    void LeaveApp();
    void ReturnToApp();

    // The app went to the background while an ad was showing; its return is the ad's too.
    bool m_AwayForAd = false;
};

} // namespace pairwell
