#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pairwell::platform {

// What the local store sells, as its console lists it: a title and a list price in US dollars.
struct StoreListing {
    std::string id;
    std::string title;
    double price = 0.0;
};

// How a purchase ends. Sheet: the player decides on the store's sheet; the others skip it.
enum class StoreOutcome { Sheet, Success, Cancel, Failure, Pending };

// Settings of the local store.
struct SimulatedStoreSettings {
    std::filesystem::path folder;         // holds its ledger and its signing key
    std::vector<StoreListing> listing;
    std::vector<std::string> unavailable; // listed but not for sale
    std::string currency = "USD";         // price texts in this currency (USD, EUR, GBP, ...)
    bool initFails = false;               // initialisation answers "purchasing unavailable"
    double initSeconds = 0.5;             // from Initialize to its answer
    double answerSeconds = 0.1;           // from the player's decision to the purchase answer
    StoreOutcome outcome = StoreOutcome::Sheet;
    double pendingSeconds = 10.0;         // a pending payment is approved this long after; < 0: at the next start
    double subscriptionDays = 7.0;        // a subscription is active this long after its payment

    static constexpr const char* LedgerFileName = "ledger.jsonl";
    static constexpr const char* KeyFileName = "signing.key";
};

} // namespace pairwell::platform
