#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pairwell {

// One parameter value of a report. The alternative matters to the services: a 64-bit integer and
// a 32-bit one are sent differently. monostate is a value with no text.
using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// The value as text ("True"/"False" for booleans); nullopt for a value with no text.
std::optional<std::string> AnalyticsValueText(const AnalyticsValue& value);

// The parameters of a report: string keys to values, kept in the order they were first set.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);

    // Replaces the value of an existing key in place, else appends.
    void Set(std::string key, AnalyticsValue value);
    const AnalyticsValue* Find(std::string_view key) const;

    bool empty() const { return m_Entries.empty(); }
    std::size_t size() const { return m_Entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }

    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> m_Entries;
};

} // namespace pairwell
