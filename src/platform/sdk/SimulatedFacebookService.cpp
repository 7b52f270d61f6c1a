/*
 * Logs app activity and answers initialisation and app-link requests through a queue, so neither
 * callback runs inside the call that asked for it. The answer to Init opens the gate that
 * LogAppEvent tests, while game visibility goes straight to the listener that Init stored.
 */
#include "platform/sdk/SimulatedFacebookService.h"

#include "platform/core/Log.h"

namespace pairwell::platform {

SimulatedFacebookService::SimulatedFacebookService(const std::filesystem::path& dataDir, FacebookSettings settings)
    : m_Settings(std::move(settings)), m_Log(dataDir.empty() ? dataDir : dataDir / "analytics_facebook.jsonl")
{
}

void SimulatedFacebookService::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame)
{
    m_OnHideGame = std::move(onHideGame);
    m_Queue.Post([this, done = std::move(onInitComplete)] {
        // Set before the callback runs, so the callback can log app events at once. It also runs
        // when initSucceeds is false, so callers must check IsInitialized.
        m_Initialized = m_Settings.initSucceeds;
        m_Log.Append("init", "", SdkParameters{{"appId", m_Settings.appId}, {"initialized", m_Initialized}});
        if (done)
            done();
    });
}

void SimulatedFacebookService::ActivateApp()
{
    m_Log.Append("activateApp", "");
}

void SimulatedFacebookService::FetchDeferredAppLink(std::function<void(const FacebookAppLink&)> done)
{
    m_Queue.Post([this, done = std::move(done)] {
        const FacebookAppLink link{m_Settings.deferredTargetUrl, m_Settings.deferredUrl};
        if (done)
            done(link);
    });
}

bool SimulatedFacebookService::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                           const SdkParameters& parameters)
{
    if (!m_Initialized) {
        Log::Warning("FacebookService is not initialised; app event {} dropped", name);
        return false;
    }
    SdkParameters fields = parameters;
    // Tests presence, not size: a value of 0 is still recorded, after the caller's own parameters.
    if (valueToSum)
        fields.emplace_back("_valueToSum", *valueToSum);
    m_Log.Append("logAppEvent", name, fields);
    return true;
}

void SimulatedFacebookService::LogPurchase(double amount, const std::string& currency, const SdkParameters& parameters)
{
    SdkParameters fields{{"_amount", amount}, {"_currency", currency}};
    // Appended behind the amount and currency; a parameter also named _currency becomes a second
    // entry, not a replacement.
    fields.insert(fields.end(), parameters.begin(), parameters.end());
    m_Log.Append("logPurchase", "", fields);
}

void SimulatedFacebookService::SetGameShown(bool shown)
{
    // Runs at once, not through the queue; before Init there is no listener and nothing happens.
    if (m_OnHideGame)
        m_OnHideGame(shown);
}

} // namespace pairwell::platform
