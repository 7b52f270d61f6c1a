#pragma once

namespace pairwell {

// What the day change reads and resets in the purchase records, the shop and the prop buttons,
// straight through their preference keys until those parts have classes of their own.
class DayChangeKeys {
public:
    static constexpr const char* CatalogueName = "store_sales";

    // The list prices of every recorded purchase, in US dollars; 0 without purchases.
    static double TotalPurchaseValue();
    // Today's spending milestones may be reported again.
    static void ResetDailyPurchaseFlags();
    // The shop offers its next video product.
    static void NextAdProduct();
    // The quick offer may appear again.
    static void ClearQuickSaleState();
};

} // namespace pairwell
