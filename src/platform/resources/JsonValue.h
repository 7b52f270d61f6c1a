#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell::platform {

// A read-only view of parsed JSON. Reading never fails: a missing member or an element of the
// wrong kind reads as null, and the typed readers give the caller's fallback.
class JsonValue {
public:
    JsonValue();

    // Absent, with the reason in error, for text that is not JSON or nests too deep.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Has(std::string_view key) const;
    JsonValue operator[](std::string_view key) const;
    JsonValue operator[](std::size_t index) const;
    // Elements of an array or members of an object; 0 otherwise.
    std::size_t Size() const;
    // Member names of an object, sorted.
    std::vector<std::string> Keys() const;

    std::string AsString(std::string_view fallback = {}) const;
    long long AsInt(long long fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    bool AsBool(bool fallback = false) const;
    // Compact JSON text of this value.
    std::string Dump() const;

    static constexpr int MaxDepth = 128;

private:
    JsonValue(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node);

    std::shared_ptr<const nlohmann::json> m_Root;
    const nlohmann::json* m_Node;
};

} // namespace pairwell::platform
