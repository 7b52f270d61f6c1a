// A row text that reads must write back to a text that reads to the same row.
#include "rules/LineData.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto line = pairwell::LineData::Read(text);
    if (!line)
        return 0;
    const std::string written = line->ToString();
    const auto again = pairwell::LineData::Read(written);
    if (!again || again->ToString() != written)
        std::abort();
    return 0;
}
