#pragma once

#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pairwell::testsupport {

// Records log lines while it exists, then puts the previous sink back.
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    LogCapture()
        : m_Previous(platform::Log::SetSink(
              [this](platform::LogLevel level, std::string_view text) { m_Lines.push_back({level, std::string(text)}); }))
    {
    }
    ~LogCapture() { platform::Log::SetSink(std::move(m_Previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return m_Lines; }
    bool Contains(std::string_view part, platform::LogLevel level) const
    {
        for (const auto& line : m_Lines)
            if (line.level == level && line.text.find(part) != std::string::npos)
                return true;
        return false;
    }
    void Clear() { m_Lines.clear(); }

private:
    std::vector<Line> m_Lines;
    platform::Log::Sink m_Previous;
};

} // namespace pairwell::testsupport
