#pragma once

#include "platform/sdk/FirebaseRemoteConfigService.h"
#include "platform/sdk/RemoteConfigStore.h"

#include <string>
#include <utility>
#include <vector>

namespace pairwell::platform {

// The Firebase remote config simulated on the device: values fetched from the document at the
// configured URL, activated values kept in the configured file.
class SimulatedFirebaseRemoteConfigService : public FirebaseRemoteConfigService {
public:
    SimulatedFirebaseRemoteConfigService(RemoteConfigSettings settings, WebRequests& http);

    void SetDefaults(const std::vector<std::pair<std::string, DefaultValue>>& defaults) override;
    void FetchAsync(double cacheExpirationSeconds, FetchDone done) override;
    bool ActivateAsync() override;
    const RemoteFetchInfo& Info() const override { return m_Store.Info(); }

    RemoteConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override { return m_Store.Keys(); }
    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const override;

private:
    RemoteConfigStore m_Store;
};

} // namespace pairwell::platform
