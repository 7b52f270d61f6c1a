#pragma once

#include "platform/net/MainThreadQueue.h"
#include "platform/sdk/JsonLinesLog.h"

#include <filesystem>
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

// Stand-in of the Facebook SDK's app events. Initialisation answers in a later frame; app events
// are recorded to "analytics_facebook.jsonl" only once initialised, purchases always.
class FacebookService {
public:
    FacebookService(const std::filesystem::path& dataDir, FacebookSettings settings);

    bool IsInitialized() const { return m_Initialized; }
    const std::string& AppId() const { return m_Settings.appId; }

    // onHideGame(false) when the SDK covers the game, (true) when it shows it again.
    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame);
    void ActivateApp();
    void FetchDeferredAppLink(std::function<void(const FacebookAppLink&)> done);

    bool LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                     const SdkParameters& parameters = {});
    void LogPurchase(double amount, const std::string& currency, const SdkParameters& parameters = {});

    // The SDK putting its own screen over the game, or taking it away.
    void SetGameShown(bool shown);

private:
    FacebookSettings m_Settings;
    JsonLinesLog m_Log;
    bool m_Initialized = false;
    std::function<void(bool)> m_OnHideGame;
    MainThreadQueue m_Queue;
};

} // namespace pairwell::platform
