/*
 * Measures foreground and background stays from the pause signals. Returning stamps the start of a
 * stay and leaving stamps its end, so each handler reads the time the other one wrote. Trips made
 * for an ad touch neither stamp, so the stay under way simply continues through them.
 */
#include "analytics/SessionManager.h"

#include "analytics/AnalyticsManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sdk/CountryBridge.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"

#include <cmath>
#include <utility>

namespace pairwell {

using platform::Clock;
using platform::Log;

namespace {

// Built on first use, so a sender can be set before any session object exists.
SessionManager::AttributionEventSender& Attribution()
{
    static SessionManager::AttributionEventSender sender;
    return sender;
}

} // namespace

void SessionManager::SetAttributionEventSender(AttributionEventSender sender) { Attribution() = std::move(sender); }

// Both stamps start at construction, which makes the first stay count from there.
SessionManager::SessionManager() : PauseTime(Clock::UtcNow()), ExitTime(Clock::Now()) {}

std::string SessionManager::GetCountry() { return platform::CountryBridge::Instance().getCountry(); }

void SessionManager::OnApplicationPause(bool paused)
{
    Log::Info("SessionManager OnApplicationPause {}", paused ? "to the background" : "back to the foreground");
    if (adShow || m_AwayForAd) {
        Log::Info("SessionManager an ad is showing");
        // Cleared on the way back: the next trip away is the player's own again.
        adShow = paused;
        // Remembers the trip separately: if adShow is cleared before the app returns, the return
        // is still skipped.
        m_AwayForAd = paused;
        return;
    }
    if (paused)
        LeaveApp();
    else
        ReturnToApp();
}

void SessionManager::LeaveApp()
{
    Log::Info("SessionManager the app is left");
    // Rounded before comparing: 1800.4 seconds do not count as over the limit, 1800.5 become 1801
    // and do.
    const double stayed = std::round(Clock::UtcNow().SecondsSince(PauseTime));
    if (stayed > HalfHourSeconds) {
        if (const auto& attribution = Attribution())
            attribution(AchievementEventType);
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::HalfHourDuration);
    }
    // Not an alternative to the check above: a stay of 3001 seconds sends both sets of events.
    if (stayed > PlayTimeSeconds) {
        AnalyticsManager::Instance().SendAchievedPlaytimeEvent();
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_play_time_50);
    }
    ExitTime = Clock::Now();
}

void SessionManager::ReturnToApp()
{
    Log::Info("SessionManager the app is back");
    PauseTime = Clock::UtcNow();
    if (Clock::Now().SecondsSince(ExitTime) > PauseAfterAwaySeconds)
        EventManager::Instance().TriggerEvent(EventNames::PAUSE_DIALOG_SHOW);
}

} // namespace pairwell
