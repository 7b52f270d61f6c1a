#pragma once

#include <string>

namespace pairwell {

// How the shop's windows reach the store gateway: price texts and purchases, safe while the
// gateway is not there (a price falls back to the catalogue's, a purchase is logged and dropped).
class ShopCheckout {
public:
    static std::string PriceText(const std::string& productId);
    static void Buy(const std::string& productId, const std::string& place);
    // The purchase place of the shop's rows: "{0}_Shop" with the current scene's name.
    static std::string ShopPlace();
};

} // namespace pairwell
