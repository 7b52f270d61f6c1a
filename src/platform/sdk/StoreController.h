#pragma once

#include "platform/sdk/StoreTypes.h"

#include <string>
#include <vector>

namespace pairwell::platform {

// The store's side once it is ready: its products, purchases and confirmations.
class StoreController {
public:
    virtual ~StoreController() = default;

    // Every product the store answered for, in registration order.
    virtual const std::vector<StoreProduct>& products() const = 0;
    // Null when the store does not know the id.
    virtual const StoreProduct* WithID(const std::string& id) const = 0;
    // The store's own purchase sheet takes over; the answer comes through the listener.
    virtual void InitiatePurchase(const std::string& id) = 0;
    // The game has kept what the transaction granted; the store may forget it.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

// Store-specific extras handed over with the controller.
class StoreExtensionProvider {
public:
    virtual ~StoreExtensionProvider() = default;
    virtual std::string StoreName() const = 0;
};

// The game's side: every answer of the store arrives here, on the main thread, never inside
// the call that caused it.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, StoreExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    // The payment waits for approval (a parent, a bank); it completes later through
    // ProcessPurchase, in this run or a later one.
    virtual void OnPurchaseDeferred(const StoreProduct& /*product*/) {}
};

} // namespace pairwell::platform
