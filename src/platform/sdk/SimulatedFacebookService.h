/*
 * Puts configured answers, a log and a callback queue behind the Facebook interface. App events
 * are accepted only after Init has been answered with success; activation and app links do not
 * wait for it.
 */
#pragma once

#include "platform/net/MainThreadQueue.h"
#include "platform/sdk/FacebookService.h"
#include "platform/sdk/JsonLinesLog.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pairwell::platform {

// The Facebook SDK simulated on the device: records to "analytics_facebook.jsonl"; its answers
// come in the Tasks phase of a later frame.
class SimulatedFacebookService : public FacebookService {
public:
    explicit SimulatedFacebookService(const std::filesystem::path& dataDir = {}, FacebookSettings settings = {});

    bool IsInitialized() const override { return m_Initialized; }
    const std::string& AppId() const override { return m_Settings.appId; }

    // onHideGame is stored at once, but IsInitialized changes only when the queue delivers the
    // answer. Despite the callback's name, its argument is true when the game is visible.
    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) override;
    void ActivateApp() override;
    void FetchDeferredAppLink(std::function<void(const FacebookAppLink&)> done) override;

    // False means the event was dropped without a log entry.
    bool LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const SdkParameters& parameters) override;
    void LogPurchase(double amount, const std::string& currency, const SdkParameters& parameters) override;

    void SetGameShown(bool shown) override;

private:
    FacebookSettings m_Settings;
    JsonLinesLog m_Log;
    bool m_Initialized = false;
    std::function<void(bool)> m_OnHideGame;
    // Declared last and so destroyed first, before the settings, log and flag that its queued
    // callbacks use.
    MainThreadQueue m_Queue;
};

} // namespace pairwell::platform
