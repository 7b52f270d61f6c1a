#pragma once

#include "data/GameDefine.h"
#include "platform/sdk/StoreController.h"
#include "shell/PersistentInstance.h"

#include <functional>
#include <string>
#include <vector>

namespace pairwell {

struct ProductData;

// Connects the catalogue to the platform's in-app purchasing: registers every product, starts
// purchases, receives the store's answers, grants ad removal and the subscription, reports each
// purchase and supplies the price texts. Props, the season pass and the success windows come
// from the catalogue's handler of "IAP_EVENT_PURCHASE_SUCCESS".
//
// Every paid transaction is granted once: the game keeps the ids it granted beside the grant,
// checks the store's signed receipt first, and tells the store a transaction is processed only
// once the grant is committed to the preference store.
//
// Lives for the whole run: created with the loading scene, it keeps its object across loads.
class IapWrapper : public PersistentInstance<IapWrapper>, public platform::StoreListener {
public:
    static constexpr const char* GooglePlay = "GooglePlay";
    static constexpr const char* AppleAppStore = "AppleAppStore";
    static constexpr const char* SessionInstallNetworkKey = GameDefine::SessionInstallNetworkKey;
    static constexpr const char* DefaultInstallNetwork = "Organic";
    static constexpr const char* NetworkMessage = "Please check the network";

    // The key receipts are checked with, base64; empty: the installed store's own public key.
    static void SetReceiptPublicKey(std::string publicKey);
    // Where the install-attribution service takes its standard purchase events (price, name).
    using AttributionPurchaseSender = std::function<void(double price, const std::string& name)>;
    static void SetAttributionPurchaseSender(AttributionPurchaseSender sender);

    platform::StoreController* controller = nullptr;
    platform::StoreExtensionProvider* extensions = nullptr;
    // On from creation and the first frame until the player starts a purchase; what the store
    // hands over on its own meanwhile opens no window and sends no report.
    bool isRestore = true;

    void Initialize();
    bool IsInitialized() const { return controller != nullptr && extensions != nullptr; }
    void BuyProduct(const std::string& productId, const std::string& place);
    void BuyProductID(const std::string& productId);
    // The store's localised price text, or the last one it gave, or "$" and the list price.
    std::string GetProductPriceString(const std::string& productId);

    bool PurchaseInProgress() const { return m_PurchaseInProgress; }
    const std::string& ProductId() const { return m_ProductId; }
    const std::string& Place() const { return m_Place; }

    void OnInitialized(platform::StoreController& storeController,
                       platform::StoreExtensionProvider& storeExtensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const platform::StoreProduct& product) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool VerifyReceipt(const platform::StoreProduct& product) const;
    void GrantEntitlements(const ProductData* product);
    void RemoveAds();
    void ReportPurchase(const platform::StoreProduct& product, const ProductData* entry) const;
    platform::PurchaseProcessingResult CommitThenConfirm(const platform::StoreProduct& product);
    void ConfirmCommitted();

    bool m_PurchaseInProgress = false;
    std::string m_ProductId;
    std::string m_Place;
    bool m_Attached = false;
    // Granted but not yet committed: confirmed after the next commit that succeeds.
    std::vector<platform::StoreProduct> m_Unconfirmed;
};

} // namespace pairwell
