/*
 * Keeps the one country bridge in a shared slot and falls back to a simulated one when a lookup
 * finds none installed.
 */
#include "platform/sdk/CountryBridge.h"

#include "platform/core/BackendSlot.h"
#include "platform/sdk/SimulatedCountryBridge.h"

namespace pairwell::platform {

namespace {

using Slot = BackendSlot<CountryBridge>;

} // namespace

CountryBridge& CountryBridge::Instance()
{
    Slot::DropOnEngineReset();
    return Slot::InstalledOr<SimulatedCountryBridge>();
}

CountryBridge& CountryBridge::Install(std::unique_ptr<CountryBridge> bridge)
{
    Slot::Put(std::move(bridge));
    // Returns through Instance, so an installed bridge also gets its drop on engine reset
    // arranged.
    return Instance();
}

void CountryBridge::Uninstall() { Slot::Drop(); }

} // namespace pairwell::platform
