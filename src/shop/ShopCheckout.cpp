/*
 * Fetches price texts and starts purchases through the store gateway, looking the gateway up anew
 * on each call, so one that appears later is picked up.
 */
#include "shop/ShopCheckout.h"

#include "platform/core/Log.h"
#include "shell/Scene.h"
#include "shell/SceneController.h"
#include "shop/IapWrapper.h"
#include "shop/PurchaseManager.h"

#include <fmt/format.h>

namespace pairwell {

std::string ShopCheckout::PriceText(const std::string& productId)
{
    if (IapWrapper* gateway = IapWrapper::Instance())
        return gateway->GetProductPriceString(productId);
    // The dollar sign belongs to the catalogue fallback: 1.99 becomes $1.99. A gateway text is
    // returned unchanged.
    return fmt::format("${}", PurchaseManager::Instance().GetDefaultPrice(productId));
}

void ShopCheckout::Buy(const std::string& productId, const std::string& place)
{
    IapWrapper* gateway = IapWrapper::Instance();
    if (gateway == nullptr) {
        platform::Log::Warning("ShopCheckout no store gateway; {} from {} not bought", productId, place);
        return;
    }
    gateway->BuyProduct(productId, place);
}

std::string ShopCheckout::ShopPlace()
{
    return fmt::format("{0}_Shop", SceneName(SceneController::Instance().CurrentScene));
}

} // namespace pairwell
