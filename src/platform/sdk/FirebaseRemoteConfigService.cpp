#include "platform/sdk/FirebaseRemoteConfigService.h"

#include "platform/core/Clock.h"

#include <fmt/format.h>

namespace pairwell::platform {

namespace {

struct DefaultTextOf {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::int64_t v) const { return fmt::format("{}", v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
    std::string operator()(const std::string& v) const { return v; }
};

} // namespace

FirebaseRemoteConfigService::FirebaseRemoteConfigService(RemoteConfigSettings settings, WebRequests& http)
    : m_Store("FirebaseRemoteConfigService", std::move(settings), http)
{
}

std::string FirebaseRemoteConfigService::DefaultText(const DefaultValue& value)
{
    return std::visit(DefaultTextOf{}, value);
}

void FirebaseRemoteConfigService::SetDefaults(const std::vector<std::pair<std::string, DefaultValue>>& defaults)
{
    for (const auto& [key, value] : defaults)
        m_Store.SetDefault(key, DefaultText(value));
}

void FirebaseRemoteConfigService::FetchAsync(double cacheExpirationSeconds, RemoteConfigStore::FetchDone done)
{
    const auto& info = m_Store.Info();
    const bool fresh = cacheExpirationSeconds > 0.0 && info.lastFetchStatus == RemoteLastFetchStatus::Success &&
                       Clock::UtcNow().SecondsSince(info.fetchTime) < cacheExpirationSeconds;
    if (fresh) {
        m_Store.Reuse(std::move(done));
        return;
    }
    m_Store.Fetch(std::move(done));
}

bool FirebaseRemoteConfigService::ActivateAsync()
{
    return m_Store.Activate();
}

RemoteConfigValue FirebaseRemoteConfigService::GetValue(const std::string& key) const
{
    if (const std::string* active = m_Store.Active(key))
        return {*active, RemoteValueSource::Remote};
    if (const std::string* fallback = m_Store.Default(key))
        return {*fallback, RemoteValueSource::Default};
    return {};
}

std::vector<std::string> FirebaseRemoteConfigService::GetKeysByPrefix(const std::string& prefix) const
{
    std::vector<std::string> keys;
    for (auto& key : m_Store.Keys())
        if (key.compare(0, prefix.size(), prefix) == 0)
            keys.push_back(std::move(key));
    return keys;
}

} // namespace pairwell::platform
