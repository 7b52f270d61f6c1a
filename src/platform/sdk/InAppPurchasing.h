#pragma once

#include "platform/sdk/StoreController.h"
#include "platform/sdk/StoreTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace pairwell::platform {

// An in-app purchasing package. The platform installs one at start; tests install their own.
class InAppPurchasing {
public:
    virtual ~InAppPurchasing() = default;

    // The installed package; a local store with default settings until one is installed.
    static InAppPurchasing& Instance();
    // The installed package, or null; never makes one.
    static InAppPurchasing* Installed();
    // Takes over the package; Engine::Reset drops it.
    static InAppPurchasing& Install(std::unique_ptr<InAppPurchasing> package);
    static void Uninstall();

    // Registers the products; the answer comes later through the listener. The listener must
    // stay alive until it is detached.
    virtual void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) = 0;
    // No further answer reaches this listener.
    virtual void Detach(StoreListener& listener) = 0;
    // The public key the store signs its receipts for, base64; empty when it has none.
    virtual std::string ReceiptPublicKey() const = 0;
};

} // namespace pairwell::platform
