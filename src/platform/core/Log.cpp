#include "platform/core/Log.h"

#include <cstdio>

namespace pairwell::platform {

namespace {

Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}

LogLevel& MinimumLevel()
{
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    if (level < MinimumLevel())
        return;
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink)
{
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level)
{
    MinimumLevel() = level;
}

} // namespace pairwell::platform
