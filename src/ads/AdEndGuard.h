#pragma once

#include "platform/core/ComponentBase.h"

#include <string>

namespace pairwell {

class EventInfo;

// Keeps an opened full-screen ad from leaving the game muted: when the ad's window has been
// gone a moment and the network still has not reported the ad's end, the guard announces the
// end itself, so every listener of the ad events (sound first) resumes. Lives beside the facade.
class AdEndGuard : public platform::ComponentBase<AdEndGuard> {
public:
    // Longer than any network takes to report an ad it has taken off the screen.
    static constexpr double GraceSeconds = 1.5;

    bool IsAwaitingEnd() const { return !m_OwedEnd.empty(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InterstitialOpened(const EventInfo&);
    void RewardedOpened(const EventInfo&);
    void Ended(const EventInfo&);
    void Register(bool add);

    std::string m_OwedEnd; // the end event the open ad still owes; empty: none
    double m_GoneSeconds = 0.0;
};

} // namespace pairwell
