/*
 * Extends the common adapter interface with calls that the dispatcher makes on its Facebook
 * adapter alone.
 */
#pragma once

#include "analytics/AnalyticsPlatform.h"

namespace pairwell {

// The adapter that also takes the milestones only the Facebook service receives.
class FacebookMilestonePlatform : public AnalyticsPlatform {
public:
    // The dispatcher's macro calls these by name, so renaming one means renaming its counterpart
    // there. Being pure virtual, they must all be implemented by a concrete adapter.
    virtual void SendAchievedLevelEvent() = 0;
    virtual void SendAchievedPlaytimeEvent() = 0;
    virtual void SendDailyRewardVideoEvent() = 0;
    virtual void SendDailyInterstitialEvent() = 0;
    virtual void SendSevenDayOpenEvent() = 0;
    virtual void SendtCPAEvent(int topIndex) = 0;
    virtual void SendRemoveAdEvent() = 0;
    virtual void SendTotalPurchase5Event() = 0;
    virtual void SendTotalPurchase10Event() = 0;
    virtual void SendPurchaseTop50Event() = 0;
    virtual void SendPurchaseTop30Event() = 0;
    virtual void SendHint3Event() = 0;
};

} // namespace pairwell
