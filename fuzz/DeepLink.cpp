// A deferred app link comes from the ad network through Facebook: any bytes must give pairs
// (or none), never a crash.
#include "analytics/FacebookPlatform.h"
#include "analytics/QueryText.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)pairwell::QueryText::ParseUrl(text);
    (void)pairwell::FacebookPlatform::DeepLinkParameters(text);
    return 0;
}
