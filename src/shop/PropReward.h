#pragma once

#include "analytics/AnalyticsEvents.h"
#include "data/GameMode.h"
#include "platform/core/Vector3.h"

namespace pairwell {

namespace platform {
class Component;
} // namespace platform

// What the reward windows do with props: grant them through the player profile and send them
// flying into their buttons ("AddPropNumAni").
class PropReward {
public:
    // The start of a flight without an origin on screen.
    static constexpr platform::Vector3 Up{0.0f, 1.0f, 0.0f};

    // Raises "AddPropNumAni" with [propType, from, count].
    static void Fly(PropType propType, platform::Vector3 from, int count);
    // The world position of the element, or Up when it is gone.
    static platform::Vector3 From(const platform::Component* element);
    // Adds the props as a reward from cart.
    static void Grant(PropType propType, int count, AnalyticPropCart cart, bool isUpdateNum);
    // Reports a rewarded video that paid out props; a shop or pause video also tells the shop.
    static void ReportVideo(bool fromShop);
};

} // namespace pairwell
