#pragma once

#include "platform/sdk/RemoteConfigStore.h"

#include <functional>
#include <map>
#include <string>

namespace pairwell::platform {

// Stand-in of the GameAnalytics remote configs: fetched when the GameAnalytics service starts,
// active as soon as they arrive, with a notification to the listeners. Values an earlier run
// received are in force until then. Main thread only.
class GameAnalyticsRemoteConfigs {
public:
    using Listener = std::function<void()>;

    GameAnalyticsRemoteConfigs(RemoteConfigSettings settings, WebRequests& http);

    void Fetch();
    bool IsRemoteConfigsReady() const { return m_Store.HasActivated(); }
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) const;
    // The active configs as one JSON object.
    std::string GetRemoteConfigsContentAsString() const;

    int AddRemoteConfigsListener(Listener listener);
    void RemoveRemoteConfigsListener(int id);

private:
    void Fetched(RemoteFetchTaskStatus status);

    RemoteConfigStore m_Store;
    std::map<int, Listener> m_Listeners;
    int m_NextListenerId = 1;
};

} // namespace pairwell::platform
