#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pairwell::platform {

// Kinds of product a store sells; the numbers are the catalogue's.
enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

const char* ProductTypeName(ProductType type);

// One product the game registers: its id, kind and the id each store knows it by.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeSpecificIds; // store name -> id in that store
};

// What the store says about a product, in the player's language and currency.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPriceString; // "$4.99", "4,99 €"
    std::string isoCurrencyCode;      // "USD"
    double localizedPrice = 0.0;
};

// A product as the store hands it over. For a purchase it carries the transaction and its
// signed receipt; for a plain listing both are empty.
struct StoreProduct {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    std::string transactionID;
    std::string receipt;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction, // a non-consumable the player already owns
    Unknown,
};

const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

// Complete: the store may forget the transaction. Pending: it delivers it again (at the next
// start) unless the game confirms it later with ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

// A completed purchase. restored: the store hands over a transaction the game had already
// confirmed (an owned non-consumable or an active subscription), not a new payment.
struct PurchaseEventArgs {
    StoreProduct purchasedProduct;
    bool restored = false;
};

} // namespace pairwell::platform
