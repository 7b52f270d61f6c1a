/*
 * Gates analytics calls behind a dependency check whose answer arrives through a queue. Calls must
 * follow an order: request the check, wait for its answer, switch collection on, then log events.
 * User ids and properties need only the check, not collection. What fails its gate is dropped with
 * a warning and is not kept for later.
 */
#include "platform/sdk/SimulatedFirebaseAnalyticsService.h"

#include "platform/core/Log.h"

namespace pairwell::platform {

SimulatedFirebaseAnalyticsService::SimulatedFirebaseAnalyticsService(const std::filesystem::path& dataDir,
                                                                     FirebaseDependencyStatus dependencies)
    : m_Log(dataDir.empty() ? dataDir : dataDir / "analytics_firebase.jsonl"), m_Configured(dependencies)
{
}

void SimulatedFirebaseAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(FirebaseDependencyStatus)> done)
{
    m_Queue.Post([this, done = std::move(done)] {
        // Set before the callback runs, so the callback can already switch collection on and log
        // events.
        m_Checked = true;
        m_Log.Append("checkDependencies", "", SdkParameters{{"status", ToString(m_Configured)}});
        if (done)
            done(m_Configured);
    });
}

bool SimulatedFirebaseAnalyticsService::Ready(const std::string& what) const
{
    // Both conditions are needed: a configured Available counts only once the check's answer has
    // been delivered, so calls made between the request and the answer are dropped.
    if (!m_Checked || m_Configured != FirebaseDependencyStatus::Available) {
        Log::Warning("FirebaseAnalyticsService dependencies are not available; {} dropped", what);
        return false;
    }
    return true;
}

void SimulatedFirebaseAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled)
{
    if (!Ready("setAnalyticsCollectionEnabled"))
        return;
    // Reached only past the gate, so a call made too early leaves the flag as it was and has to be
    // repeated.
    m_Collecting = enabled;
    m_Log.Append("setAnalyticsCollectionEnabled", "", SdkParameters{{"enabled", enabled}});
}

void SimulatedFirebaseAnalyticsService::SetUserProperty(const std::string& name, const std::string& value)
{
    if (Ready("setUserProperty"))
        m_Log.Append("setUserProperty", "", SdkParameters{{"name", name}, {"value", value}});
}

void SimulatedFirebaseAnalyticsService::SetUserId(const std::string& userId)
{
    if (Ready("setUserId"))
        m_Log.Append("setUserId", "", SdkParameters{{"userId", userId}});
}

bool SimulatedFirebaseAnalyticsService::LogEvent(const std::string& name,
                                                 const std::vector<FirebaseParameter>& parameters)
{
    if (!Ready(name))
        return false;
    if (!m_Collecting) {
        Log::Warning("FirebaseAnalyticsService collection is off; event {} dropped", name);
        return false;
    }
    SdkParameters fields;
    // The generic lambda takes whichever type the variant holds, so parameters keep their order
    // and need no branch per type.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& v) { fields.emplace_back(parameter.name, v); }, parameter.value);
    m_Log.Append("logEvent", name, fields);
    return true;
}

} // namespace pairwell::platform
