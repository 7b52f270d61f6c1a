// Rich-text markup from outside (remote texts, translations): parsing never crashes, and the
// runs always give back exactly the text the markup leaves to read.
#include "platform/ui/RichText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using pairwell::platform::RichText;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = RichText::Parse(text);
    std::string joined;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].text.empty() || (i > 0 && runs[i].style == runs[i - 1].style))
            std::abort();
        joined += runs[i].text;
    }
    if (joined.size() > text.size() || joined != RichText::Strip(text))
        std::abort();
    return 0;
}
