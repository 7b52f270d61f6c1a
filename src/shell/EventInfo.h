#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace pairwell {

// The argument of every event callback: the raised name and either one payload or a list.
class EventInfo {
public:
    EventInfo(std::string name, std::any value) : Name(std::move(name)), Value(std::move(value)) {}
    EventInfo(std::string name, const std::vector<std::any>& values) : Name(std::move(name)), ValueList(std::vector<std::any>(values.begin(), values.end())) {}

    std::string Name;
    std::any Value;                               // empty when absent
    std::optional<std::vector<std::any>> ValueList; // absent for a single-value raise

    bool HasValue() const { return Value.has_value(); }

    template <typename T>
    bool ValueIs() const { return Value.type() == typeid(T); }

    // The payload as T, or nullptr when absent or of another type.
    template <typename T>
    const T* ValueAs() const { return std::any_cast<T>(&Value); }

    // The i-th payload of a multi-value raise as T, or nullptr.
    template <typename T>
    const T* ListValueAs(std::size_t i) const
    {
        if (!ValueList || i >= ValueList->size())
            return nullptr;
        return std::any_cast<T>(&(*ValueList)[i]);
    }
};

} // namespace pairwell
