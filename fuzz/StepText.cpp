// A step text that reads must write back to a text that reads to the same step.
#include "rules/Step.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto step = pairwell::Step::Read(text);
    if (!step)
        return 0;
    const std::string written = step->ToString();
    const auto again = pairwell::Step::Read(written);
    if (!again || again->ToString() != written)
        std::abort();
    return 0;
}
