#pragma once

#include "platform/sdk/SdkValue.h"

#include <functional>
#include <optional>
#include <string>

namespace pairwell::platform {

struct FacebookSettings {
    std::string appId;
    bool initSucceeds = true;
    // The deferred app link the install came with; an empty target means none.
    std::string deferredTargetUrl;
    std::string deferredUrl;
};

struct FacebookAppLink {
    std::string targetUrl;
    std::string url;
};

// The Facebook SDK's app events. Initialisation answers in a later frame; app events count only
// once initialised, purchases always.
class FacebookService {
public:
    virtual ~FacebookService() = default;

    virtual bool IsInitialized() const = 0;
    virtual const std::string& AppId() const = 0;

    // onHideGame(false) when the SDK covers the game, (true) when it shows it again.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void FetchDeferredAppLink(std::function<void(const FacebookAppLink&)> done) = 0;

    virtual bool LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                             const SdkParameters& parameters = {}) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const SdkParameters& parameters = {}) = 0;

    // The SDK putting its own screen over the game, or taking it away.
    virtual void SetGameShown(bool shown) = 0;
};

} // namespace pairwell::platform
