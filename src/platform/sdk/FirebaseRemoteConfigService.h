#pragma once

#include "platform/sdk/RemoteConfigStore.h"
#include "platform/sdk/RemoteConfigValue.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pairwell::platform {

// Stand-in of the Firebase remote-config service: defaults registered by the game, values
// fetched from the document at the configured URL, made active on request and kept for the next
// run. Main thread only.
class FirebaseRemoteConfigService {
public:
    using DefaultValue = std::variant<bool, std::int64_t, double, std::string>;

    FirebaseRemoteConfigService(RemoteConfigSettings settings, WebRequests& http);

    void SetDefaults(const std::vector<std::pair<std::string, DefaultValue>>& defaults);

    // A cache expiration of zero always fetches anew; otherwise a success younger than that is
    // reused without asking. The continuation runs on the main thread in a later frame.
    void FetchAsync(double cacheExpirationSeconds, RemoteConfigStore::FetchDone done);
    bool ActivateAsync();
    const RemoteFetchInfo& Info() const { return m_Store.Info(); }

    // The active value, else the default, else an empty static value.
    RemoteConfigValue GetValue(const std::string& key) const;
    std::vector<std::string> Keys() const { return m_Store.Keys(); }
    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const;

    // The text a default is held as ("true", "50", "0.5").
    static std::string DefaultText(const DefaultValue& value);

private:
    RemoteConfigStore m_Store;
};

} // namespace pairwell::platform
