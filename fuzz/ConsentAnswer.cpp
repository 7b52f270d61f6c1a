// The consent service's answer and the configured address are outside text: any bytes must
// give an answer (or none) and a yes or no for the address, never a crash.
#include "analytics/GDPRConsent.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        pairwell::platform::Log::SetSink([](pairwell::platform::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)pairwell::GDPRConsent::NeedsChoice(text);
    (void)pairwell::GDPRConsent::IsAllowedUrl(text);
    return 0;
}
