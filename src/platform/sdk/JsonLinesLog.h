#pragma once

#include "platform/sdk/SdkValue.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace pairwell::platform {

// What a service stand-in received, one JSON object a line:
//   {"time":"2026-12-23T07:30:00.000","call":"logEvent","event":"AdView","parameters":{...}}
// "event" is empty for calls that carry no event name. An empty path writes nothing.
class JsonLinesLog {
public:
    explicit JsonLinesLog(std::filesystem::path file);

    void Append(std::string_view call, std::string_view event, const SdkParameters& parameters = {});
    void Append(std::string_view call, std::string_view event, const SdkTextParameters& parameters);
    const std::filesystem::path& File() const { return m_File; }

private:
    // Nothing is built for a log that writes nowhere.
    bool Writing() const;
    void Write(const std::string& line);

    std::filesystem::path m_File;
    std::ofstream m_Out;
    bool m_Failed = false;
};

} // namespace pairwell::platform
