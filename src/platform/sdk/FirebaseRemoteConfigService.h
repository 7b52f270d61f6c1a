#pragma once

#include "platform/sdk/RemoteConfigStore.h"
#include "platform/sdk/RemoteConfigValue.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pairwell::platform {

// The Firebase remote-config service: defaults registered by the game, values fetched from the
// service, made active on request and kept for the next run. Main thread only.
class FirebaseRemoteConfigService {
public:
    using DefaultValue = std::variant<bool, std::int64_t, double, std::string>;
    using FetchDone = RemoteConfigStore::FetchDone;

    virtual ~FirebaseRemoteConfigService() = default;

    virtual void SetDefaults(const std::vector<std::pair<std::string, DefaultValue>>& defaults) = 0;

    // A cache expiration of zero always fetches anew; otherwise a success younger than that is
    // reused without asking. The continuation runs on the main thread in a later frame.
    virtual void FetchAsync(double cacheExpirationSeconds, FetchDone done) = 0;
    virtual bool ActivateAsync() = 0;
    virtual const RemoteFetchInfo& Info() const = 0;

    // The active value, else the default, else an empty static value.
    virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const = 0;

    // The text a default is held as ("true", "50", "0.5").
    static std::string DefaultText(const DefaultValue& value);
};

} // namespace pairwell::platform
