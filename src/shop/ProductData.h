#pragma once

#include "shop/SaleType.h"

#include <cstdint>
#include <string>

namespace pairwell {

// One catalogue entry of the resource "store_sales".
struct ProductData {
    std::string m_ID;    // store product id, unique in the catalogue
    std::string m_Title; // sent with purchase reports
    std::int32_t m_UndoNum = 0;
    std::int32_t m_ShuffleNum = 0;
    std::int32_t m_SwapNum = 0;
    std::int32_t m_HintNum = 0;
    bool m_IsRemoveAds = false;
    std::int32_t m_Rate = 0;
    double m_Price = 0.0;    // list price in US dollars
    std::int32_t m_Type = 0; // 0 consumable, 1 non-consumable, 2 subscription
    SaleType m_SaleType = SaleType::None;

    static constexpr std::int32_t Consumable = 0;
    static constexpr std::int32_t NonConsumable = 1;
    static constexpr std::int32_t Subscription = 2;
};

// The name of a sale type ("PushHint"); also the purchase place of the offer windows.
const char* SaleTypeName(SaleType type);

} // namespace pairwell
