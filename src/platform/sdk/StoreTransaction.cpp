#include "platform/sdk/StoreTransaction.h"

#include <nlohmann/json.hpp>

#include <array>

namespace pairwell::platform {

namespace {

using nlohmann::json;

constexpr std::array States = {StoreTransaction::State::Pending, StoreTransaction::State::Paid,
                               StoreTransaction::State::Confirmed, StoreTransaction::State::Failed};

std::optional<StoreTransaction::State> StateNamed(const std::string& name)
{
    for (StoreTransaction::State state : States)
        if (name == StoreTransaction::StateName(state))
            return state;
    return std::nullopt;
}

template <typename T>
std::optional<T> Member(const json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end())
        return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string())
            return std::nullopt;
    } else if (!it->is_number_integer()) {
        return std::nullopt;
    }
    return it->get<T>();
}

} // namespace

const char* StoreTransaction::StateName(State state)
{
    switch (state) {
    case State::Pending: return "Pending";
    case State::Paid: return "Paid";
    case State::Confirmed: return "Confirmed";
    case State::Failed: return "Failed";
    }
    return "Pending";
}

std::string StoreTransaction::ToLine() const
{
    return json{{"id", id},         {"product", productId}, {"type", static_cast<int>(type)}, {"state", StateName(state)},
                {"time", time},     {"readyAt", readyAt},   {"receipt", receipt}}
        .dump();
}

std::optional<StoreTransaction> StoreTransaction::FromLine(std::string_view line)
{
    const json object = json::parse(line, nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return std::nullopt;
    const auto id = Member<std::string>(object, "id");
    const auto product = Member<std::string>(object, "product");
    const auto type = Member<int>(object, "type");
    const auto state = Member<std::string>(object, "state");
    if (!id || id->empty() || !product || product->empty() || !type || *type < 0 || *type > 2 || !state ||
        !StateNamed(*state))
        return std::nullopt;
    StoreTransaction transaction;
    transaction.id = *id;
    transaction.productId = *product;
    transaction.type = static_cast<ProductType>(*type);
    transaction.state = *StateNamed(*state);
    transaction.time = Member<std::int64_t>(object, "time").value_or(0);
    transaction.readyAt = Member<std::int64_t>(object, "readyAt").value_or(0);
    transaction.receipt = Member<std::string>(object, "receipt").value_or("");
    return transaction;
}

} // namespace pairwell::platform
