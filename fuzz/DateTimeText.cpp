// Stored date texts come back from the preference store; any bytes must parse or fail cleanly,
// and whatever parses must print to a text that reads back as the same value.
#include "platform/core/DateTime.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using pairwell::platform::DateTime;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto parsed = DateTime::Parse(text)) {
        const auto back = DateTime::Parse(parsed->ToString());
        if (!back || back->Ticks() != parsed->Ticks())
            std::abort();
    }
    if (const auto binary = DateTime::ParseBinary(text)) {
        if (DateTime::FromBinary(binary->ToBinary())->Ticks() != binary->Ticks())
            std::abort();
    }
    return 0;
}
