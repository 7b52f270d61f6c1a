#include "platform/sdk/FirebaseAnalyticsService.h"

#include "platform/core/Log.h"

#include <array>

namespace pairwell::platform {

std::string ToString(FirebaseDependencyStatus status)
{
    static constexpr std::array<const char*, 8> names = {
        "Available",          "UnavailableDisabled",       "UnavailableInvalid",  "UnavailableMissing",
        "UnavailablePermission", "UnavailableUpdaterequired", "UnavailableUpdating", "UnavailableOther"};
    const auto index = static_cast<std::size_t>(status);
    return index < names.size() ? names[index] : "UnavailableOther";
}

FirebaseAnalyticsService::FirebaseAnalyticsService(const std::filesystem::path& dataDir,
                                                   FirebaseDependencyStatus dependencies)
    : m_Log(dataDir.empty() ? dataDir : dataDir / "analytics_firebase.jsonl"), m_Configured(dependencies)
{
}

void FirebaseAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(FirebaseDependencyStatus)> done)
{
    m_Queue.Post([this, done = std::move(done)] {
        m_Checked = true;
        m_Log.Append("checkDependencies", "", SdkParameters{{"status", ToString(m_Configured)}});
        if (done)
            done(m_Configured);
    });
}

bool FirebaseAnalyticsService::Ready(const std::string& what) const
{
    if (!m_Checked || m_Configured != FirebaseDependencyStatus::Available) {
        Log::Warning("FirebaseAnalyticsService dependencies are not available; {} dropped", what);
        return false;
    }
    return true;
}

void FirebaseAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled)
{
    if (!Ready("setAnalyticsCollectionEnabled"))
        return;
    m_Collecting = enabled;
    m_Log.Append("setAnalyticsCollectionEnabled", "", SdkParameters{{"enabled", enabled}});
}

void FirebaseAnalyticsService::SetUserProperty(const std::string& name, const std::string& value)
{
    if (Ready("setUserProperty"))
        m_Log.Append("setUserProperty", "", SdkParameters{{"name", name}, {"value", value}});
}

void FirebaseAnalyticsService::SetUserId(const std::string& userId)
{
    if (Ready("setUserId"))
        m_Log.Append("setUserId", "", SdkParameters{{"userId", userId}});
}

bool FirebaseAnalyticsService::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters)
{
    if (!Ready(name))
        return false;
    if (!m_Collecting) {
        Log::Warning("FirebaseAnalyticsService collection is off; event {} dropped", name);
        return false;
    }
    SdkParameters fields;
    for (const auto& parameter : parameters)
        std::visit([&](const auto& v) { fields.emplace_back(parameter.name, v); }, parameter.value);
    m_Log.Append("logEvent", name, fields);
    return true;
}

} // namespace pairwell::platform
