#pragma once

#include "shell/EventInfo.h"
#include "shell/Singleton.h"
#include "shop/ProductData.h"
#include "shop/PurchaseData.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pairwell {

// Owns the catalogue ("store_sales") and the player's purchase records. It turns a purchase
// that the store gateway reports into props, the season pass and a success window, and
// reports the spending milestones. Built on first use; building it starts the store gateway.
class PurchaseManager : public Singleton<PurchaseManager> {
public:
    static constexpr const char* TenPassSaleID = "tp_pass";
    static constexpr const char* PurchaseUser = "PurchaseUser";
    static constexpr const char* RemoveAdsID = "tp_remove_ads";
    // The text of stored records that could not be read, kept as it was.
    static constexpr const char* UnreadablePurchaseDataKey = "PurchaseDataListUnreadable";

    void Destroy() override;
    void InitProductData();
    void InitPurchaseData();

    bool IsPurchaseUser() const;
    void SetIsPurchaseUser(bool value);
    bool CheckIsPurchaseUser() const;

    // Null for an empty id or one not in the catalogue.
    const ProductData* GetProductData(const std::string& id) const;
    double GetDefaultPrice(const std::string& id) const;
    // The first entry in catalogue order with that sale type, or null.
    const ProductData* GetProduct(SaleType saleType) const;
    std::vector<ProductData> GetProductList(SaleType saleType) const;
    const std::vector<ProductData>& GetProductList() const { return m_AllProductList; }
    const std::vector<ProductData>& GetShopProductList() const { return m_ShopProductList; }
    const std::vector<std::string>& GetSaleList() const { return m_SaleList; }
    std::string GetTenPassID() const { return TenPassSaleID; }

    // The handler of "IAP_EVENT_PURCHASE_SUCCESS" (payload: the product id as a string).
    void PurchaseSuccess(const EventInfo& info);
    // Props, season pass, record and milestones of one paid purchase; the success window only
    // when openWindow (a purchase the player is waiting for). Nothing for an unknown id.
    void GrantPurchase(const std::string& id, bool openWindow);

    void SavePurchaseData();
    const std::vector<PurchaseData>& GetPurchasedList() const { return m_PurchasedList; }
    double GetTotalPurchaseValue() const;
    double GetDailyTotalPurchaseValue() const;
    std::optional<PurchaseData> GetLastPurchaseData() const;
    void LogIAPLevel();

protected:
    void OnInit() override;

private:
    void AddProps(const ProductData& product) const;
    void CloseShopWindow() const;
    void OpenSuccessWindow(const ProductData& product) const;
    void ReportEarlyPurchase() const;
    void LogSpendingLevel(double total) const;
    void LogTotals(double total) const;
    void LogDailyMilestones() const;
    double SumOf(bool todayOnly) const;

    std::unordered_map<std::string, ProductData> m_ProductDic;
    std::vector<ProductData> m_AllProductList;
    std::vector<ProductData> m_ShopProductList;
    std::vector<std::string> m_SaleList;
    std::vector<PurchaseData> m_PurchasedList;
    bool m_Listening = false;
};

} // namespace pairwell
