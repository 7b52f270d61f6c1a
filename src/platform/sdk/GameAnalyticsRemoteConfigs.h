#pragma once

#include <functional>
#include <string>

namespace pairwell::platform {

// The GameAnalytics remote configs: fetched when the GameAnalytics service starts, active as soon
// as they arrive, with a notification to the listeners. Values an earlier run received are in
// force until then. Main thread only.
class GameAnalyticsRemoteConfigs {
public:
    using Listener = std::function<void()>;

    virtual ~GameAnalyticsRemoteConfigs() = default;

    virtual void Fetch() = 0;
    virtual bool IsRemoteConfigsReady() const = 0;
    virtual std::string GetRemoteConfigsValueAsString(const std::string& key,
                                                      const std::string& defaultValue) const = 0;
    // The active configs as one JSON object.
    virtual std::string GetRemoteConfigsContentAsString() const = 0;

    virtual int AddRemoteConfigsListener(Listener listener) = 0;
    virtual void RemoveRemoteConfigsListener(int id) = 0;
};

} // namespace pairwell::platform
