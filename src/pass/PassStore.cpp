#include "pass/PassStore.h"

#include "data/PlayerPrefsUtil.h"
#include "platform/core/Log.h"

namespace pairwell {

// Until the gateway is in the build a purchase stops where an uninitialised gateway stops it:
// logged, nothing shown to the player. The price is the last one the store gave.
std::string PassStore::PriceText(const std::string& productId)
{
    return PlayerPrefsUtil::GetString(productId);
}

void PassStore::Buy(const std::string& productId, const std::string& place)
{
    platform::Log::Info("BuyProduct {} from {}", productId, place);
    platform::Log::Warning("Not Init");
}

} // namespace pairwell
