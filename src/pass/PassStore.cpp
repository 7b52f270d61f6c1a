#include "pass/PassStore.h"

#include "data/PlayerPrefsUtil.h"
#include "platform/core/Log.h"
#include "shop/IapWrapper.h"

namespace pairwell {

// The gateway lives from the loading scene on; without it (a screen shown on its own) a
// purchase stops as it does at an uninitialised gateway, logged and with nothing shown, and the
// price is the last one the store gave.
std::string PassStore::PriceText(const std::string& productId)
{
    if (IapWrapper* gateway = IapWrapper::Instance())
        return gateway->GetProductPriceString(productId);
    return PlayerPrefsUtil::GetString(productId);
}

void PassStore::Buy(const std::string& productId, const std::string& place)
{
    if (IapWrapper* gateway = IapWrapper::Instance()) {
        gateway->BuyProduct(productId, place);
        return;
    }
    platform::Log::Info("BuyProduct");
    platform::Log::Warning("PassStore: no store gateway for {} from {}: Not Init", productId, place);
}

} // namespace pairwell
