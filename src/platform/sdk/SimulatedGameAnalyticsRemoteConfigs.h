#pragma once

#include "platform/sdk/GameAnalyticsRemoteConfigs.h"
#include "platform/sdk/RemoteConfigStore.h"

#include <map>
#include <string>

namespace pairwell::platform {

// The GameAnalytics remote configs simulated on the device: fetched from the document at the
// configured URL, activated values kept in the configured file.
class SimulatedGameAnalyticsRemoteConfigs : public GameAnalyticsRemoteConfigs {
public:
    SimulatedGameAnalyticsRemoteConfigs(RemoteConfigSettings settings, WebRequests& http);

    void Fetch() override;
    bool IsRemoteConfigsReady() const override { return m_Store.HasActivated(); }
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) const override;
    std::string GetRemoteConfigsContentAsString() const override;

    int AddRemoteConfigsListener(Listener listener) override;
    void RemoveRemoteConfigsListener(int id) override;

private:
    void Fetched(RemoteFetchTaskStatus status);

    RemoteConfigStore m_Store;
    std::map<int, Listener> m_Listeners;
    int m_NextListenerId = 1;
};

} // namespace pairwell::platform
