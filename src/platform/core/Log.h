#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace pairwell::platform {

enum class LogLevel { Debug, Info, Warning, Error };

// Process-wide log. Lines go to stderr unless a sink is installed (tests capture them).
// Arguments are outside text more often than not (remote values, keys, file names): their
// control characters are escaped, so a value can neither start a forged line nor cut one
// short. The format text is the caller's own and is kept as written.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    // Installs a sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
    // Whether a line of this level goes anywhere: a sink takes every level. A line nobody
    // takes is not even formatted.
    static bool Wanted(LogLevel level);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args)
    {
        if (Wanted(LogLevel::Debug))
            Write(LogLevel::Debug, Format(format, Argument(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        if (Wanted(LogLevel::Info))
            Write(LogLevel::Info, Format(format, Argument(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        if (Wanted(LogLevel::Warning))
            Write(LogLevel::Warning, Format(format, Argument(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        if (Wanted(LogLevel::Error))
            Write(LogLevel::Error, Format(format, Argument(args)...));
    }

    // Control characters as escapes: \n \r \t \0 by name, the others as \xHH (C1 controls,
    // written in UTF-8, as \u0080 ... \u009F). Everything else is kept byte for byte.
    static std::string EscapeControls(std::string_view text);

    // An argument formatted as it would be on its own, then escaped.
    template <typename T>
    struct Escaped {
        std::conditional_t<std::is_pointer_v<T>, T, const T&> value;
    };

private:
    // Numbers cannot carry control characters and may serve as dynamic widths: as they are.
    template <typename T>
    static constexpr bool IsPlainNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, char>;

    template <typename T>
    static auto Argument(const T& value)
    {
        if constexpr (IsPlainNumber<T>)
            return value;
        else if constexpr (std::is_array_v<T>)
            return Escaped<const std::remove_extent_t<T>*>{value};
        else
            return Escaped<T>{value};
    }

    // The format was checked at compile time against the caller's own argument types.
    template <typename... Arguments>
    static std::string Format(fmt::string_view format, const Arguments&... arguments)
    {
        return fmt::vformat(format, fmt::make_format_args(arguments...));
    }
};

} // namespace pairwell::platform

template <typename T>
struct fmt::formatter<pairwell::platform::Log::Escaped<T>> : fmt::formatter<T> {
    auto format(const pairwell::platform::Log::Escaped<T>& argument, fmt::format_context& ctx) const
        -> decltype(ctx.out())
    {
        fmt::memory_buffer text;
        fmt::format_context inner(fmt::appender(text), ctx.args(), ctx.locale());
        fmt::formatter<T>::format(argument.value, inner);
        const std::string escaped = pairwell::platform::Log::EscapeControls({text.data(), text.size()});
        return std::copy(escaped.begin(), escaped.end(), ctx.out());
    }
};
