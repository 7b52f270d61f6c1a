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

// The byte that follows a UTF-8 lead byte 0xC2 for the C1 controls U+0080 ... U+009F.
bool IsC1Tail(unsigned char c)
{
    return c >= 0x80 && c <= 0x9F;
}

const char* NamedEscape(unsigned char c)
{
    switch (c) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\0': return "\\0";
    default: return nullptr;
    }
}

void AppendHex(std::string& out, const char* prefix, unsigned value)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    out += prefix;
    // Writes exactly two digits, so the value must be below 0x100: 0x1B gives 1, then B.
    out += Digits[(value >> 4) & 0xF];
    out += Digits[value & 0xF];
}

} // namespace

std::string Log::EscapeControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With a signed char, bytes from 0x80 up would be negative and pass the c < 0x20 test.
        const auto c = static_cast<unsigned char>(text[i]);
        if (const char* named = NamedEscape(c)) {
            out += named;
        } else if (c < 0x20 || c == 0x7F) {
            AppendHex(out, "\\x", c);
        } else if (c == 0xC2 && i + 1 < text.size() && IsC1Tail(static_cast<unsigned char>(text[i + 1]))) {
            AppendHex(out, "\\u00", static_cast<unsigned char>(text[++i]));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view message)
{
    // A sink gets messages of every level; the minimum applies only to stderr.
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    if (level < MinimumLevel())
        return;
    // The precision is needed because a string_view may lack a terminating zero.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink)
{
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

bool Log::Wanted(LogLevel level)
{
    return CurrentSink() || level >= MinimumLevel();
}

void Log::SetMinimumLevel(LogLevel level)
{
    MinimumLevel() = level;
}

} // namespace pairwell::platform
