#pragma once

#include "platform/sdk/StoreTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell::platform {

// One transaction as the store's ledger keeps it.
struct StoreTransaction {
    // Pending: waits for the payment to be approved. Paid: the game has it to grant. Confirmed:
    // the game kept the grant. Failed: the pending payment was refused.
    enum class State { Pending, Paid, Confirmed, Failed };

    std::string id;
    std::string productId;
    ProductType type = ProductType::Consumable;
    State state = State::Pending;
    std::int64_t time = 0;    // Unix milliseconds of the purchase
    std::int64_t readyAt = 0; // a pending payment is approved then; 0: at the next start
    std::string receipt;      // signed once paid

    // One line of JSON, no newline.
    std::string ToLine() const;
    // Nothing for a line that does not read as a transaction.
    static std::optional<StoreTransaction> FromLine(std::string_view line);

    static const char* StateName(State state);
};

} // namespace pairwell::platform
