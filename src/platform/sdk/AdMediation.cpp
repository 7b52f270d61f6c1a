#include "platform/sdk/AdMediation.h"

#include "platform/core/BackendSlot.h"
#include "platform/sdk/SimulatedAdMediation.h"

namespace pairwell::platform {

namespace {

using Slot = BackendSlot<AdMediation>;

} // namespace

const char* AdFormatName(AdFormat format)
{
    switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::Banner: return "Banner";
    case AdFormat::MRec: return "MRec";
    }
    return "Interstitial";
}

AdMediation& AdMediation::Instance()
{
    Slot::DropOnEngineReset();
    return Slot::InstalledOr<SimulatedAdMediation>();
}

AdMediation& AdMediation::Install(std::unique_ptr<AdMediation> sdk)
{
    Slot::Put(std::move(sdk));
    return Instance();
}

void AdMediation::Uninstall() { Slot::Drop(); }

} // namespace pairwell::platform
