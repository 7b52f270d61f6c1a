#include "platform/sdk/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

namespace pairwell::platform {

namespace {

using nlohmann::json;

std::optional<std::string> ValueText(const json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return std::string(value.get<bool>() ? "true" : "false");
    if (value.is_number())
        return value.dump();
    return std::nullopt;
}

std::optional<RemoteConfigDocument::Values> Refuse(std::string* why, std::string reason)
{
    if (why)
        *why = std::move(reason);
    return std::nullopt;
}

} // namespace

std::optional<RemoteConfigDocument::Values> RemoteConfigDocument::Parse(std::string_view text, std::string* why)
{
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded())
        return Refuse(why, "not valid JSON");
    if (!document.is_object())
        return Refuse(why, "not a JSON object");
    if (document.size() > MaxKeys)
        return Refuse(why, "too many keys");
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (key.empty() || key.size() > MaxKeyLength)
            return Refuse(why, "a key is empty or too long");
        auto valueText = ValueText(value);
        if (!valueText)
            return Refuse(why, "the value of \"" + key + "\" is not a text, a number or a boolean");
        if (valueText->size() > MaxValueLength)
            return Refuse(why, "the value of \"" + key + "\" is too long");
        values.emplace(key, std::move(*valueText));
    }
    return values;
}

std::string RemoteConfigDocument::Write(const Values& values)
{
    json document = json::object();
    for (const auto& [key, value] : values)
        document[key] = value;
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace pairwell::platform
