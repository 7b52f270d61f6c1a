#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pairwell::platform {

// Where a remote-configuration value came from.
enum class RemoteValueSource { Static, Default, Remote };

// One value of a remote-configuration service, held as text. The readers answer nothing when the
// text does not read as that type, so callers can fall back to a default they trust.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteValueSource source) : m_Text(std::move(text)), m_Source(source) {}

    const std::string& StringValue() const { return m_Text; }
    RemoteValueSource Source() const { return m_Source; }

    // A whole number in the 64-bit range, also written with a fraction or exponent ("1e3",
    // "1000.0"); blanks around it allowed.
    std::optional<std::int64_t> LongValue() const;
    // A finite decimal number.
    std::optional<double> DoubleValue() const;
    // "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", "" in any case.
    std::optional<bool> BooleanValue() const;

private:
    std::string m_Text;
    RemoteValueSource m_Source = RemoteValueSource::Static;
};

} // namespace pairwell::platform
