// The consent service's answer and the configured address are outside text: any bytes must
// give an answer (or none) and a yes or no for the address, never a crash.
#include "analytics/GDPRConsent.h"
#include "QuietLog.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pairwell::fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)pairwell::GDPRConsent::NeedsChoice(text);
    (void)pairwell::GDPRConsent::IsAllowedUrl(text);
    return 0;
}
