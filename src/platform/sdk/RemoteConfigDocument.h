#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell::platform {

// The document a remote-configuration service is served: one JSON object of keys to texts,
// numbers or booleans, e.g. {"tp_aeo_troas": 0.05, "home_button": "true"}. Every value is kept
// as its text. Anything else is refused as a whole, so a bad or cut-off document changes nothing.
class RemoteConfigDocument {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr std::size_t MaxKeys = 1000;
    static constexpr std::size_t MaxKeyLength = 256;
    static constexpr std::size_t MaxValueLength = 64 * 1024;

    // The values, or nothing with the reason in *why.
    static std::optional<Values> Parse(std::string_view text, std::string* why = nullptr);
    // The values as a document that Parse reads back unchanged.
    static std::string Write(const Values& values);
};

} // namespace pairwell::platform
