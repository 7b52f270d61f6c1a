/*
 * Keeps the one purchasing package in a shared slot, with a simulated store made on demand by
 * Instance.
 */
#include "platform/sdk/InAppPurchasing.h"

#include "platform/core/BackendSlot.h"
#include "platform/sdk/SimulatedStore.h"

namespace pairwell::platform {

namespace {

using Slot = BackendSlot<InAppPurchasing>;

} // namespace

InAppPurchasing& InAppPurchasing::Instance()
{
    Slot::DropOnEngineReset();
    return Slot::InstalledOr<SimulatedStore>();
}

// Reads the slot directly, since going through Instance would create the simulated store just by
// asking.
InAppPurchasing* InAppPurchasing::Installed() { return Slot::Installed(); }

InAppPurchasing& InAppPurchasing::Install(std::unique_ptr<InAppPurchasing> package)
{
    Slot::Put(std::move(package));
    return Instance();
}

void InAppPurchasing::Uninstall() { Slot::Drop(); }

} // namespace pairwell::platform
