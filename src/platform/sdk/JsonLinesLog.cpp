#include "platform/sdk/JsonLinesLog.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace pairwell::platform {

namespace {

using json = nlohmann::ordered_json;

struct ToJson {
    json operator()(std::monostate) const { return nullptr; }
    template <typename T>
    json operator()(const T& v) const { return v; }
};

json Line(std::string_view call, std::string_view event, json parameters)
{
    return json{{"time", Clock::UtcNow().ToString()},
                {"call", std::string(call)},
                {"event", std::string(event)},
                {"parameters", std::move(parameters)}};
}

std::string Dump(const json& line)
{
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

JsonLinesLog::JsonLinesLog(std::filesystem::path file) : m_File(std::move(file)) {}

void JsonLinesLog::Append(std::string_view call, std::string_view event, const SdkParameters& parameters)
{
    json object = json::object();
    for (const auto& [key, value] : parameters)
        object[key] = std::visit(ToJson{}, value);
    Write(Dump(Line(call, event, std::move(object))));
}

void JsonLinesLog::Append(std::string_view call, std::string_view event, const SdkTextParameters& parameters)
{
    json object = json::object();
    for (const auto& [key, value] : parameters)
        object[key] = value;
    Write(Dump(Line(call, event, std::move(object))));
}

void JsonLinesLog::Write(const std::string& line)
{
    if (m_File.empty() || m_Failed)
        return;
    if (!m_Out.is_open()) {
        std::error_code error;
        std::filesystem::create_directories(m_File.parent_path(), error);
        m_Out.open(m_File, std::ios::binary | std::ios::app);
    }
    m_Out << line << '\n';
    m_Out.flush();
    if (!m_Out) {
        m_Failed = true; // one line about it, not one per event
        Log::Error("JsonLinesLog could not write to {}", m_File.string());
    }
}

} // namespace pairwell::platform
