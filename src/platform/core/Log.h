#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace pairwell::platform {

enum class LogLevel { Debug, Info, Warning, Error };

// Process-wide log. Lines go to stderr unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    // Installs a sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

} // namespace pairwell::platform
