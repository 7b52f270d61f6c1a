#include "platform/sdk/StoreReceipt.h"

#include "platform/sdk/ReceiptSignature.h"

#include <nlohmann/json.hpp>

namespace pairwell::platform {

namespace {

using nlohmann::json;

std::optional<json> ParseObject(std::string_view text)
{
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    return value;
}

std::string StringMember(const json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

std::string StoreReceipt::Payload() const
{
    return json{{"store", store}, {"transactionId", transactionId}, {"productId", productId},
                {"purchaseTime", purchaseTime}}
        .dump();
}

std::string StoreReceipt::Sign(std::string_view secretKey) const
{
    const std::string payload = Payload();
    const std::string signature = ReceiptSignature::Sign(payload, secretKey);
    if (signature.empty())
        return {};
    return json{{"Store", store}, {"Payload", payload}, {"Signature", signature}}.dump();
}

std::optional<StoreReceipt> StoreReceipt::ReadPayload(std::string_view payload)
{
    const auto object = ParseObject(payload);
    if (!object)
        return std::nullopt;
    StoreReceipt receipt;
    receipt.store = StringMember(*object, "store");
    receipt.transactionId = StringMember(*object, "transactionId");
    receipt.productId = StringMember(*object, "productId");
    const auto time = object->find("purchaseTime");
    if (time != object->end() && time->is_number_integer())
        receipt.purchaseTime = time->get<std::int64_t>();
    if (receipt.transactionId.empty() || receipt.productId.empty())
        return std::nullopt;
    return receipt;
}

std::optional<StoreReceipt> StoreReceipt::Verify(std::string_view text, std::string_view publicKey)
{
    const auto envelope = ParseObject(text);
    if (!envelope)
        return std::nullopt;
    const std::string payload = StringMember(*envelope, "Payload");
    const std::string signature = StringMember(*envelope, "Signature");
    if (payload.empty() || !ReceiptSignature::Verify(payload, signature, publicKey))
        return std::nullopt;
    auto receipt = ReadPayload(payload);
    if (receipt && receipt->store != StringMember(*envelope, "Store"))
        return std::nullopt;
    return receipt;
}

} // namespace pairwell::platform
