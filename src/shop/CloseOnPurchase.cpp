#include "shop/CloseOnPurchase.h"

#include "platform/core/GameObject.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/UIBase.h"
#include "shell/UIManager.h"

namespace pairwell {

void CloseOnPurchase::Start()
{
    EventManager::Instance().RegisterEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS,
                                           {this, &CloseOnPurchase::PurchaseSuccessEvent});
    m_IsRegistered = true;
}

void CloseOnPurchase::OnDestroy()
{
    if (m_IsRegistered && EventManager::CheckInstance())
        EventManager::Instance().RemoveEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS,
                                             {this, &CloseOnPurchase::PurchaseSuccessEvent});
    m_IsRegistered = false;
}

void CloseOnPurchase::PurchaseSuccessEvent(const EventInfo& /*info*/)
{
    if (UIBase* window = gameObject()->GetComponent<UIBase>())
        UIManager::Instance().CloseUI(window);
}

} // namespace pairwell
