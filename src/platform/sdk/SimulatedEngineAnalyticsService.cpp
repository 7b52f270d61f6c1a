/*
 * Writes switch changes, user ids and accepted custom events to one log, and refuses custom
 * events, with a warning, while the switch is off.
 */
#include "platform/sdk/SimulatedEngineAnalyticsService.h"

#include "platform/core/Log.h"

namespace pairwell::platform {

// An empty directory stays an empty path, since joining it would give a bare file name in the
// working directory.
SimulatedEngineAnalyticsService::SimulatedEngineAnalyticsService(const std::filesystem::path& dataDir)
    : m_Log(dataDir.empty() ? dataDir : dataDir / "analytics_engine.jsonl")
{
}

void SimulatedEngineAnalyticsService::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    // Written when switching off too, so the log shows where events stop.
    m_Log.Append("setEnabled", "", SdkParameters{{"enabled", enabled}});
}

bool SimulatedEngineAnalyticsService::CustomEvent(const std::string& name, const SdkParameters& parameters)
{
    if (!m_Enabled) {
        Log::Warning("EngineAnalyticsService is off; event {} dropped", name);
        return false;
    }
    m_Log.Append("customEvent", name, parameters);
    return true;
}

void SimulatedEngineAnalyticsService::SetUserId(const std::string& userId)
{
    m_Log.Append("setUserId", "", SdkParameters{{"userId", userId}});
}

} // namespace pairwell::platform
