#pragma once

namespace pairwell {

// Registers the window templates of the shop: ShopPanel under the panel folder; the offers
// (QuickSaleDialog, AutoSaleDialog), the confirmations (PurchaseSuccessDialog,
// BundlePurchaseSuccessDialog), GetPropDialog, RewardPropDialog and DailyBonusDialog under the
// dialog folder.
class ShopWindows {
public:
    static void RegisterTemplates();
    static void UnregisterTemplates();
};

} // namespace pairwell
