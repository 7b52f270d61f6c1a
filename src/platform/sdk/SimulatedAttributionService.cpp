/*
 * Hands out a preset attribution text and logs events. The text stays hidden behind an empty
 * string until a listener has been set and the queued delivery has run, so GetAttribution depends
 * on SetAttributionListener being called first.
 */
#include "platform/sdk/SimulatedAttributionService.h"

namespace pairwell::platform {

// An empty dataDir is passed on as it is; joining the file name to it would give a path in the
// working directory.
SimulatedAttributionService::SimulatedAttributionService(const std::filesystem::path& dataDir,
                                                         AttributionSettings settings)
    : m_Settings(std::move(settings)), m_Log(dataDir.empty() ? dataDir : dataDir / "attribution.jsonl")
{
}

std::string SimulatedAttributionService::GetAttribution() const
{
    return m_Arrived ? m_Settings.attribution : std::string();
}

void SimulatedAttributionService::SetAttributionListener(std::function<void()> listener)
{
    m_Listener = std::move(listener);
    m_Queue.Post([this] {
        m_Arrived = true;
        // Read at delivery, so a listener set again before then replaces the earlier one.
        if (m_Listener)
            m_Listener();
    });
}

void SimulatedAttributionService::SendEvent(AttributionEventType type, const std::string& name,
                                            std::optional<double> price)
{
    Record("sendEvent", ToString(type), name, price);
}

void SimulatedAttributionService::SendCustomEvent(const std::string& name, std::optional<double> price)
{
    Record("sendCustomEvent", name, name, price);
}

void SimulatedAttributionService::Record(const char* call, const std::string& event, const std::string& name,
                                         std::optional<double> price)
{
    SdkParameters fields{{"name", name}};
    if (price)
        fields.emplace_back("price", *price);
    m_Log.Append(call, event, fields);
}

} // namespace pairwell::platform
