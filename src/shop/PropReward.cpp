/*
 * Forwards prop flights, grants and video reports to the event manager, the player profile and
 * analytics, keeping no state of its own.
 */
#include "shop/PropReward.h"

#include "analytics/AnalyticsManager.h"
#include "data/PlayerDataModule.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"

#include <any>
#include <vector>

namespace pairwell {

void PropReward::Fly(PropType propType, platform::Vector3 from, int count)
{
    // Listeners must unpack the values in this order and as exactly these types, since std::any
    // does not convert.
    EventManager::Instance().TriggerEvent(EventNames::AddPropNumAni, std::vector<std::any>{propType, from, count});
}

platform::Vector3 PropReward::From(const platform::Component* element)
{
    if (element == nullptr)
        return Up;
    return element->transform()->position();
}

void PropReward::Grant(PropType propType, int count, AnalyticPropCart cart, bool isUpdateNum)
{
    PlayerDataModule::Instance().AddProp(propType, count, ResourceType::Reward, cart, isUpdateNum);
}

void PropReward::ReportVideo(bool fromShop)
{
    // The shop event goes out before the analytics event, which is sent in both cases.
    if (fromShop)
        EventManager::Instance().TriggerEvent(EventNames::SHOP_EVENT_VIDEO_REWARD_SUCCESS);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_rewarded_prop_success);
}

} // namespace pairwell
