#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell {

// The attribution text of an install, read leniently: a JSON object of fields, or, for text
// that is no JSON object, only the network its raw text names.
class AttributionText {
public:
    static AttributionText Read(std::string_view text);

    // A field's text (a string as it is, any other value as compact JSON); none when absent.
    std::optional<std::string> Field(std::string_view name) const;
    bool Has(std::string_view name) const { return Field(name).has_value(); }
    // The campaign-name prefix of the network the raw text names ("FB-", "Google-", ...).
    const std::string& Prefix() const { return m_Prefix; }
    bool IsJson() const { return m_IsJson; }

    // The first network label found in text that is no JSON; none when it names none.
    static std::optional<std::string> LabelNetwork(std::string_view text);
    static std::string NetworkPrefix(std::string_view text);

private:
    std::map<std::string, std::string, std::less<>> m_Fields;
    std::string m_Prefix;
    bool m_IsJson = false;
};

} // namespace pairwell
