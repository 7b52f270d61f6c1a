// Remote-configuration documents come from the network or a file; any bytes must parse or be
// refused cleanly, what parses must write out and read back unchanged, and every value must
// survive each typed reader.
#include "platform/sdk/RemoteConfigDocument.h"
#include "platform/sdk/RemoteConfigValue.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pairwell::platform;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = RemoteConfigDocument::Parse(text);
    if (!values) {
        // The same bytes as one value's text must not trouble the readers either.
        const RemoteConfigValue value(std::string(text), RemoteValueSource::Remote);
        (void)value.LongValue();
        (void)value.DoubleValue();
        (void)value.BooleanValue();
        return 0;
    }
    if (RemoteConfigDocument::Parse(RemoteConfigDocument::Write(*values)) != values)
        std::abort();
    for (const auto& [key, text] : *values) {
        const RemoteConfigValue value(text, RemoteValueSource::Remote);
        if (const auto number = value.LongValue(); number && !value.DoubleValue())
            std::abort();
        // A whole number well inside the 64-bit range reads as one however it is written.
        if (const auto number = value.DoubleValue();
            number && std::trunc(*number) == *number && std::fabs(*number) < 9e18 && !value.LongValue())
            std::abort();
        (void)value.BooleanValue();
    }
    return 0;
}
