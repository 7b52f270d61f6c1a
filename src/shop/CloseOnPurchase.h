#pragma once

#include "platform/core/ComponentBase.h"

namespace pairwell {

class EventInfo;

// Closes the window it stands on once a purchase has succeeded ("IAP_EVENT_PURCHASE_SUCCESS"):
// the offer windows give way to the purchase's confirmation.
class CloseOnPurchase : public platform::ComponentBase<CloseOnPurchase> {
public:
    CloseOnPurchase() = default;
    CloseOnPurchase(const CloseOnPurchase&) : CloseOnPurchase() {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PurchaseSuccessEvent(const EventInfo& info);

    bool m_IsRegistered = false;
};

} // namespace pairwell
