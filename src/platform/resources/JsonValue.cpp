#include "platform/resources/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace pairwell::platform {

namespace {

const nlohmann::json& NullNode()
{
    static const nlohmann::json null;
    return null;
}

// Deep nesting would exhaust the stack in the parser's callers; refused before parsing.
bool NestsWithin(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace

JsonValue::JsonValue() : m_Node(&NullNode()) {}

JsonValue::JsonValue(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node)
    : m_Root(std::move(root)), m_Node(node)
{
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error)
{
    if (!NestsWithin(text, MaxDepth)) {
        if (error)
            *error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        auto root = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
        const nlohmann::json* node = root.get();
        return JsonValue(std::move(root), node);
    } catch (const nlohmann::json::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

bool JsonValue::IsNull() const { return m_Node->is_null(); }
bool JsonValue::IsBool() const { return m_Node->is_boolean(); }
bool JsonValue::IsNumber() const { return m_Node->is_number(); }
bool JsonValue::IsString() const { return m_Node->is_string(); }
bool JsonValue::IsArray() const { return m_Node->is_array(); }
bool JsonValue::IsObject() const { return m_Node->is_object(); }

bool JsonValue::Has(std::string_view key) const
{
    return m_Node->is_object() && m_Node->contains(key);
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    if (!m_Node->is_object())
        return {};
    const auto found = m_Node->find(key);
    return found == m_Node->end() ? JsonValue() : JsonValue(m_Root, &*found);
}

JsonValue JsonValue::operator[](std::size_t index) const
{
    if (!m_Node->is_array() || index >= m_Node->size())
        return {};
    return JsonValue(m_Root, &(*m_Node)[index]);
}

std::size_t JsonValue::Size() const
{
    return m_Node->is_array() || m_Node->is_object() ? m_Node->size() : 0;
}

std::vector<std::string> JsonValue::Keys() const
{
    std::vector<std::string> keys;
    if (m_Node->is_object())
        for (const auto& item : m_Node->items())
            keys.push_back(item.key());
    return keys;
}

std::string JsonValue::AsString(std::string_view fallback) const
{
    return m_Node->is_string() ? m_Node->get<std::string>() : std::string(fallback);
}

long long JsonValue::AsInt(long long fallback) const
{
    if (m_Node->is_number_integer())
        return m_Node->get<long long>();
    if (m_Node->is_number_unsigned()) {
        const auto value = m_Node->get<unsigned long long>();
        return value > static_cast<unsigned long long>(std::numeric_limits<long long>::max()) ? fallback
                                                                                              : static_cast<long long>(value);
    }
    if (m_Node->is_number_float()) {
        const double value = m_Node->get<double>();
        constexpr double limit = 9.2e18;
        return std::isfinite(value) && std::fabs(value) < limit ? static_cast<long long>(value) : fallback;
    }
    return fallback;
}

double JsonValue::AsDouble(double fallback) const
{
    return m_Node->is_number() ? m_Node->get<double>() : fallback;
}

bool JsonValue::AsBool(bool fallback) const
{
    return m_Node->is_boolean() ? m_Node->get<bool>() : fallback;
}

std::string JsonValue::Dump() const
{
    return m_Node->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace pairwell::platform
