/*
 * Stores report parameters as a small ordered list with unique keys and turns single values into
 * text. Construction goes through Set, so the uniqueness rule holds from the start.
 */
#include "analytics/AnalyticsParameters.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

struct TextOf {
    std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
    // Without this overload the template would take booleans and fmt would write "true" and
    // "false" in lower case.
    std::optional<std::string> operator()(bool v) const { return std::string(v ? "True" : "False"); }
    std::optional<std::string> operator()(const std::string& v) const { return v; }
    template <typename Number>
    std::optional<std::string> operator()(Number v) const { return fmt::format("{}", v); }
};

} // namespace

std::optional<std::string> AnalyticsValueText(const AnalyticsValue& value)
{
    return std::visit(TextOf{}, value);
}

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries)
{
    // A repeated key keeps its first position but takes its last value: {a:1, b:2, a:3} becomes
    // a:3, b:2.
    for (const auto& [key, value] : entries)
        Set(key, value);
}

void AnalyticsParameters::Set(std::string key, AnalyticsValue value)
{
    for (auto& entry : m_Entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_Entries.emplace_back(std::move(key), std::move(value));
}

const AnalyticsValue* AnalyticsParameters::Find(std::string_view key) const
{
    // The returned pointer refers into the vector, so a later Set that appends can invalidate it.
    for (const auto& entry : m_Entries)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

} // namespace pairwell
