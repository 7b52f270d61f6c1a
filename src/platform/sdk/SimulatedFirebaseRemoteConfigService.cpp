/*
 * Answers config lookups from a store that holds defaults, fetched values and activated values. A
 * fetch either reuses a recent success or asks the store for a new one; lookups prefer activated
 * values and fall back to defaults.
 */
#include "platform/sdk/SimulatedFirebaseRemoteConfigService.h"

#include "platform/core/Clock.h"

namespace pairwell::platform {

SimulatedFirebaseRemoteConfigService::SimulatedFirebaseRemoteConfigService(RemoteConfigSettings settings,
                                                                           WebRequests& http)
    : m_Store("FirebaseRemoteConfigService", std::move(settings), http)
{
}

void SimulatedFirebaseRemoteConfigService::SetDefaults(
    const std::vector<std::pair<std::string, DefaultValue>>& defaults)
{
    for (const auto& [key, value] : defaults)
        m_Store.SetDefault(key, DefaultText(value));
}

void SimulatedFirebaseRemoteConfigService::FetchAsync(double cacheExpirationSeconds, FetchDone done)
{
    const auto& info = m_Store.Info();
    // With an expiration of 3600, a success 600 seconds ago is reused, and one exactly 3600
    // seconds old is fetched again. An expiration of 0 forces a fetch, as does a last fetch that
    // did not succeed.
    const bool fresh = cacheExpirationSeconds > 0.0 && info.lastFetchStatus == RemoteLastFetchStatus::Success &&
                       Clock::UtcNow().SecondsSince(info.fetchTime) < cacheExpirationSeconds;
    if (fresh) {
        m_Store.Reuse(std::move(done));
        return;
    }
    m_Store.Fetch(std::move(done));
}

bool SimulatedFirebaseRemoteConfigService::ActivateAsync()
{
    // Runs within the call, despite the name, and returns the store's result directly.
    return m_Store.Activate();
}

RemoteConfigValue SimulatedFirebaseRemoteConfigService::GetValue(const std::string& key) const
{
    if (const std::string* active = m_Store.Active(key))
        return {*active, RemoteValueSource::Remote};
    if (const std::string* fallback = m_Store.Default(key))
        return {*fallback, RemoteValueSource::Default};
    // A key with neither an activated value nor a default gives a default-constructed value, not
    // an error.
    return {};
}

std::vector<std::string> SimulatedFirebaseRemoteConfigService::GetKeysByPrefix(const std::string& prefix) const
{
    std::vector<std::string> keys;
    // compare looks at no more than the prefix's length: for "ad_", "ad_rate" matches, while the
    // shorter "ad" differs. An empty prefix matches every key.
    for (auto& key : m_Store.Keys())
        if (key.compare(0, prefix.size(), prefix) == 0)
            keys.push_back(std::move(key));
    return keys;
}

} // namespace pairwell::platform
