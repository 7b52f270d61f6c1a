/*
 * Records analytics calls in a log, with Build as the gate: until a valid key has started the
 * agent, events and payments are dropped and return false. Payments also need in-app purchase
 * reporting switched on. User ids, user properties and the reporting switch are recorded whether
 * or not the agent runs.
 */
#include "platform/sdk/SimulatedFlurryService.h"

#include "platform/core/Log.h"

namespace pairwell::platform {

SimulatedFlurryService::SimulatedFlurryService(const std::filesystem::path& dataDir)
    : m_Log(dataDir.empty() ? dataDir : dataDir / "analytics_flurry.jsonl")
{
}

bool SimulatedFlurryService::Build(const FlurryAgentSettings& settings)
{
    // Checked before anything changes, so a bad key writes no log entry, and an agent started by
    // an earlier call stays started.
    if (!IsValidApiKey(settings.apiKey)) {
        Log::Error("FlurryService: the API key is not 20 upper-case letters and digits; the agent is not started");
        return false;
    }
    m_Started = true;
    // The log level is an enum, so it is cast and recorded as its number.
    m_Log.Append("build", "", SdkParameters{{"crashReporting", settings.crashReporting},
                                            {"logEnabled", settings.logEnabled},
                                            {"logLevel", static_cast<std::int32_t>(settings.logLevel)}});
    return true;
}

void SimulatedFlurryService::SetIAPReportingEnabled(bool enabled)
{
    // May be set before or after Build, because LogPayment reads the flag at each call.
    m_IAPReporting = enabled;
    m_Log.Append("setIAPReportingEnabled", "", SdkParameters{{"enabled", enabled}});
}

// Warns as well as answers, so callers only have to return false themselves.
bool SimulatedFlurryService::Accepts(const std::string& what) const
{
    if (!m_Started)
        Log::Warning("FlurryService is not started; {} dropped", what);
    return m_Started;
}

bool SimulatedFlurryService::LogEvent(const std::string& name, const SdkTextParameters& parameters)
{
    if (!Accepts(name))
        return false;
    m_Log.Append("logEvent", name, parameters);
    return true;
}

void SimulatedFlurryService::SetUserId(const std::string& userId)
{
    m_Log.Append("setUserId", "", SdkParameters{{"userId", userId}});
}

void SimulatedFlurryService::AddUserProperty(const std::string& name, const std::string& value)
{
    m_Log.Append("addUserProperty", "", SdkParameters{{"name", name}, {"value", value}});
}

bool SimulatedFlurryService::LogPayment(const std::string& productName, const std::string& productId, int quantity,
                                        double price, const std::string& currency, const std::string& transactionId,
                                        const SdkTextParameters& parameters)
{
    // The start check comes first and is the only one that warns; with reporting off, a started
    // agent drops the payment silently.
    if (!Accepts("payment") || !m_IAPReporting)
        return false;
    // Price and quantity are recorded as given, not multiplied: 3 items at 0.99 are logged as 3
    // and 0.99, not 2.97.
    SdkParameters fields{{"productName", productName}, {"productId", productId}, {"quantity", quantity},
                         {"price", price},             {"currency", currency},   {"transactionId", transactionId}};
    // Added one by one because the text parameters are a different type from the log's fields;
    // they follow the six fixed fields.
    for (const auto& [key, value] : parameters)
        fields.emplace_back(key, value);
    m_Log.Append("logPayment", "", fields);
    return true;
}

} // namespace pairwell::platform
