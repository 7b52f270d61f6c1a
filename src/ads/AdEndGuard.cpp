#include "ads/AdEndGuard.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdMediation.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"

namespace pairwell {

namespace {

struct Subscription {
    const char* name;
    void (AdEndGuard::*handler)(const EventInfo&);
};

} // namespace

void AdEndGuard::Awake() { Register(true); }

void AdEndGuard::OnDestroy() { Register(false); }

void AdEndGuard::Register(bool add)
{
    if (!add && !EventManager::CheckInstance())
        return;
    const Subscription subscriptions[] = {
        {EventNames::ADS_INTERSTITAL_OPEN, &AdEndGuard::InterstitialOpened},
        {EventNames::ADS_REWARD_OPEN, &AdEndGuard::RewardedOpened},
        {EventNames::ADS_INTERSTITAL_CLOSE, &AdEndGuard::Ended},
        {EventNames::ADS_INTERSTITAL_SHOW_FAIL, &AdEndGuard::Ended},
        {EventNames::ADS_REWARD_CLOSE, &AdEndGuard::Ended},
        {EventNames::ADS_REWARD_SHOW_FAIL, &AdEndGuard::Ended},
    };
    for (const Subscription& s : subscriptions) {
        const EventDelegateCallback callback(this, s.handler);
        if (add)
            EventManager::Instance().RegisterEvent(s.name, callback);
        else
            EventManager::Instance().RemoveEvent(s.name, callback);
    }
}

void AdEndGuard::InterstitialOpened(const EventInfo&)
{
    m_OwedEnd = EventNames::ADS_INTERSTITAL_CLOSE;
    m_GoneSeconds = 0.0;
}

void AdEndGuard::RewardedOpened(const EventInfo&)
{
    m_OwedEnd = EventNames::ADS_REWARD_CLOSE;
    m_GoneSeconds = 0.0;
}

void AdEndGuard::Ended(const EventInfo&) { m_OwedEnd.clear(); }

void AdEndGuard::Update()
{
    if (m_OwedEnd.empty())
        return;
    if (platform::AdMediation::Instance().IsFullscreenAdOnScreen()) {
        m_GoneSeconds = 0.0;
        return;
    }
    // Real time: a paused game must not hold the sound back.
    m_GoneSeconds += platform::Time::unscaledDeltaTime();
    if (!platform::Time::Reached(m_GoneSeconds, GraceSeconds))
        return;
    const std::string end = m_OwedEnd;
    m_OwedEnd.clear();
    platform::Log::Warning("AdEndGuard the ad left the screen without reporting its end; sending {}", end);
    EventManager::Instance().TriggerEvent(end);
}

} // namespace pairwell
