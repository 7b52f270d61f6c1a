#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pairwell::platform {

// Ed25519 signatures of store receipts (libsodium), keys and signatures as base64 text.
class ReceiptSignature {
public:
    struct KeyPair {
        std::string publicKey;
        std::string secretKey; // never logged
    };

    static KeyPair Generate();
    // The public half of a secret key; nothing for text that is no secret key.
    static std::optional<std::string> PublicKeyOf(std::string_view secretKey);
    // Empty when the secret key does not read.
    static std::string Sign(std::string_view message, std::string_view secretKey);
    // False for anything that does not read or does not match.
    static bool Verify(std::string_view message, std::string_view signature, std::string_view publicKey);

private:
    static bool Ready();
};

} // namespace pairwell::platform
