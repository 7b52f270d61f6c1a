/*
 * Serves config values out of a RemoteConfigStore and tells listeners when a fetch has brought new
 * ones. Fetch() hands the store a callback that ends in Fetched(), which activates the values
 * before it calls a listener, so a listener that reads back through the getters finds the new set.
 */
#include "platform/sdk/SimulatedGameAnalyticsRemoteConfigs.h"

#include "platform/core/Log.h"

#include <vector>

namespace pairwell::platform {

SimulatedGameAnalyticsRemoteConfigs::SimulatedGameAnalyticsRemoteConfigs(RemoteConfigSettings settings,
                                                                         WebRequests& http)
    : m_Store("GameAnalyticsRemoteConfigs", std::move(settings), http)
{
}

void SimulatedGameAnalyticsRemoteConfigs::Fetch()
{
    // The callback keeps a bare this, so the object must still exist when it runs.
    m_Store.Fetch([this](RemoteFetchTaskStatus status) { Fetched(status); });
}

void SimulatedGameAnalyticsRemoteConfigs::Fetched(RemoteFetchTaskStatus status)
{
    if (status != RemoteFetchTaskStatus::Completed || !m_Store.Activate()) {
        Log::Info("GameAnalyticsRemoteConfigs: no new remote configs");
        return;
    }
    // Copied because a listener may add or remove listeners, which would disturb a walk over the
    // map itself.
    std::vector<Listener> listeners;
    for (const auto& [id, listener] : m_Listeners)
        listeners.push_back(listener);
    for (const auto& listener : listeners)
        listener();
}

std::string SimulatedGameAnalyticsRemoteConfigs::GetRemoteConfigsValueAsString(const std::string& key,
                                                                               const std::string& defaultValue) const
{
    // An active empty value is returned as it is; only a null pointer gives the default.
    const std::string* value = m_Store.Active(key);
    return value ? *value : defaultValue;
}

std::string SimulatedGameAnalyticsRemoteConfigs::GetRemoteConfigsContentAsString() const
{
    return RemoteConfigDocument::Write(m_Store.ActiveValues());
}

int SimulatedGameAnalyticsRemoteConfigs::AddRemoteConfigsListener(Listener listener)
{
    const int id = m_NextListenerId++;
    m_Listeners.emplace(id, std::move(listener));
    return id;
}

void SimulatedGameAnalyticsRemoteConfigs::RemoveRemoteConfigsListener(int id)
{
    m_Listeners.erase(id);
}

} // namespace pairwell::platform
