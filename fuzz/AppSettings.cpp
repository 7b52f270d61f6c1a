// settings.json is edited by hand: any bytes must give settings, never a crash.
#include "app/AppSettings.h"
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
    (void)pairwell::AppSettings::Parse(text);
    return 0;
}
