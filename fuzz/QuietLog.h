#pragma once

// Log lines of bad input are expected by the thousand here; they go nowhere.
#include "platform/core/Log.h"

#include <string_view>

namespace pairwell::fuzz {

inline void QuietLog()
{
    static const bool quiet = [] {
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
}

} // namespace pairwell::fuzz
