#pragma once

#include "platform/core/WeakRef.h"
#include "platform/sdk/InAppPurchasing.h"
#include "platform/sdk/SimulatedStoreSettings.h"
#include "platform/sdk/StoreLedger.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pairwell::platform {

class StoreSheet;

// A local store that behaves as the phone stores do. It answers initialisation with the
// products of its listing (localised price texts in the currency of its settings), shows its
// own purchase sheet, and keeps every transaction in its own ledger file: a paid transaction
// is delivered until the game confirms it, at every start again; owned non-consumables and
// active subscriptions are delivered at start as restores. Receipts are signed with the
// store's secret key, kept beside the ledger and read by nobody else. Answers come in the
// Tasks phase of a frame.
class SimulatedStore : public InAppPurchasing, public StoreController, public StoreExtensionProvider {
public:
    static constexpr const char* Name = "TestStore";

    explicit SimulatedStore(SimulatedStoreSettings settings = {});
    ~SimulatedStore() override;
    SimulatedStore(const SimulatedStore&) = delete;
    SimulatedStore& operator=(const SimulatedStore&) = delete;

    SimulatedStoreSettings& Settings() { return m_Settings; }
    const StoreLedger& ledger() const { return m_Ledger; }
    StoreSheet* ShowingSheet() const;

    void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) override;
    void Detach(StoreListener& listener) override;
    std::string ReceiptPublicKey() const override { return m_PublicKey; }

    const std::vector<StoreProduct>& products() const override { return m_Products; }
    const StoreProduct* WithID(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    std::string StoreName() const override { return Name; }

    // A price in the currency's usual form: "$4.99", "4,99 €", "£4.99", "4.99 CHF".
    static std::string PriceText(double price, const std::string& currency);

private:
    struct Delayed {
        double left;
        std::function<void()> work;
    };

    void LoadKey();
    void Start();
    void BuildProducts(const std::vector<ProductDefinition>& definitions);
    void DeliverAtStart();
    void Decide(const StoreProduct& product, StoreOutcome outcome);
    void Pay(const StoreProduct& product);
    void Defer(const StoreProduct& product);
    void Approve(StoreTransaction transaction);
    void Deliver(const StoreTransaction& transaction, bool restored);
    void Fail(const StoreProduct& product, PurchaseFailureReason reason);
    void After(double seconds, std::function<void()> work);
    bool IsActive(const StoreTransaction& transaction) const;
    bool IsOwned(const StoreProduct& product) const;
    std::string NewTransactionId() const;
    void Step();

    SimulatedStoreSettings m_Settings;
    StoreLedger m_Ledger;
    std::string m_SecretKey; // the store's side only
    std::string m_PublicKey;
    StoreListener* m_Listener = nullptr;
    std::vector<StoreProduct> m_Products;
    bool m_Ready = false;
    bool m_Buying = false; // a sheet or a decision is under way
    std::vector<Delayed> m_Delayed;
    WeakRef<StoreSheet> m_Sheet;
    int m_Hook = 0;
};

} // namespace pairwell::platform
