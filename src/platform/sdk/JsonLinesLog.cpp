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

// The time of a line; the reports of one moment share its text.
const std::string& TimeText()
{
    static std::int64_t ticks = -1;
    static std::string text;
    const DateTime now = Clock::UtcNow();
    if (now.Ticks() != ticks) {
        ticks = now.Ticks();
        text = now.ToString();
    }
    return text;
}

// Built member by member: an initializer list would copy every value through temporaries.
json Line(std::string_view call, std::string_view event, json parameters)
{
    json line = json::object();
    line.emplace("time", TimeText());
    line.emplace("call", call);
    line.emplace("event", event);
    line.emplace("parameters", std::move(parameters));
    return line;
}

std::string Dump(const json& line)
{
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

JsonLinesLog::JsonLinesLog(std::filesystem::path file) : m_File(std::move(file)) {}

void JsonLinesLog::Append(std::string_view call, std::string_view event, const SdkParameters& parameters)
{
    if (!Writing())
        return;
    json object = json::object();
    for (const auto& [key, value] : parameters)
        object.emplace(key, std::visit(ToJson{}, value));
    Write(Dump(Line(call, event, std::move(object))));
}

void JsonLinesLog::Append(std::string_view call, std::string_view event, const SdkTextParameters& parameters)
{
    if (!Writing())
        return;
    json object = json::object();
    for (const auto& [key, value] : parameters)
        object.emplace(key, value);
    Write(Dump(Line(call, event, std::move(object))));
}

bool JsonLinesLog::Writing() const
{
    return !m_File.empty() && !m_Failed;
}

void JsonLinesLog::Write(const std::string& line)
{
    if (!Writing())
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
