#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell::platform {

// The receipt of one transaction: what was bought, signed by the store.
//   {"Store":"TestStore","Payload":"{...}","Signature":"<base64>"}
// The payload names the transaction, the product and the time of payment.
class StoreReceipt {
public:
    std::string store;
    std::string transactionId;
    std::string productId;
    std::int64_t purchaseTime = 0; // Unix milliseconds, UTC

    // The signed receipt text; empty when the secret key does not read.
    std::string Sign(std::string_view secretKey) const;
    // The receipt when its text reads and its signature matches the public key; nothing
    // otherwise. The text is outside input: nothing of it is ever logged.
    static std::optional<StoreReceipt> Verify(std::string_view text, std::string_view publicKey);

private:
    std::string Payload() const;
    static std::optional<StoreReceipt> ReadPayload(std::string_view payload);
};

} // namespace pairwell::platform
