#pragma once

#include <string>

namespace pairwell {

// The season pass screens' way to the store gateway: the price text of a product and the
// start of its purchase.
class PassStore {
public:
    static std::string PriceText(const std::string& productId);
    static void Buy(const std::string& productId, const std::string& place);
};

} // namespace pairwell
