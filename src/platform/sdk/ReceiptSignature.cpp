/*
 * Signs and verifies messages with libsodium's detached signatures, taking and returning keys and
 * signatures as base64 text. Every public method first makes sure the library is initialised, then
 * decodes its inputs to their exact sizes. A failure on the way gives an empty result or false,
 * not an exception.
 */
#include "platform/sdk/ReceiptSignature.h"

#include <sodium.h>

#include <vector>

namespace pairwell::platform {

namespace {

constexpr int Variant = sodium_base64_VARIANT_ORIGINAL;

std::string ToBase64(const unsigned char* bytes, std::size_t size)
{
    // The encoded length counts the terminating zero: 32 bytes need 44 characters, so the buffer
    // starts at 45 and is cut back to 44 below.
    std::string text(sodium_base64_encoded_len(size, Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, Variant);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

// Exactly size bytes, or nothing.
std::optional<std::vector<unsigned char>> FromBase64(std::string_view text, std::size_t size)
{
    std::vector<unsigned char> bytes(size);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder stops at the first foreign character without failing, so
    // the end must be compared to refuse trailing text. The length check refuses text that is too
    // short.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end, Variant) != 0 ||
        length != size || end != text.data() + text.size())
        return std::nullopt;
    return bytes;
}

} // namespace

bool ReceiptSignature::Ready()
{
    // sodium_init gives 0 the first time, 1 when already done and -1 on failure. The static keeps
    // the first answer, so a failed start is not tried again.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

ReceiptSignature::KeyPair ReceiptSignature::Generate()
{
    if (!Ready())
        return {};
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    KeyPair pair{ToBase64(publicKey, sizeof publicKey), ToBase64(secretKey, sizeof secretKey)};
    // Wiped with sodium_memzero because a plain memset on a buffer about to go out of scope may be
    // optimised away.
    sodium_memzero(secretKey, sizeof secretKey);
    return pair;
}

std::optional<std::string> ReceiptSignature::PublicKeyOf(std::string_view secretKey)
{
    auto secret = Ready() ? FromBase64(secretKey, crypto_sign_SECRETKEYBYTES) : std::nullopt;
    if (!secret)
        return std::nullopt;
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    // An Ed25519 secret key in libsodium's form carries the public key in its second half, so this
    // only copies it out.
    crypto_sign_ed25519_sk_to_pk(publicKey, secret->data());
    sodium_memzero(secret->data(), secret->size());
    return ToBase64(publicKey, sizeof publicKey);
}

std::string ReceiptSignature::Sign(std::string_view message, std::string_view secretKey)
{
    auto secret = Ready() ? FromBase64(secretKey, crypto_sign_SECRETKEYBYTES) : std::nullopt;
    if (!secret)
        return {};
    unsigned char signature[crypto_sign_BYTES];
    // The length output can be null, as a detached signature has a fixed size.
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         secret->data());
    sodium_memzero(secret->data(), secret->size());
    return ToBase64(signature, sizeof signature);
}

bool ReceiptSignature::Verify(std::string_view message, std::string_view signature, std::string_view publicKey)
{
    if (!Ready())
        return false;
    const auto key = FromBase64(publicKey, crypto_sign_PUBLICKEYBYTES);
    const auto sig = FromBase64(signature, crypto_sign_BYTES);
    // Both must have decoded before either is dereferenced, and the library answers 0 for a match.
    return key && sig &&
           crypto_sign_verify_detached(sig->data(), reinterpret_cast<const unsigned char*>(message.data()),
                                       message.size(), key->data()) == 0;
}

} // namespace pairwell::platform
