#pragma once

#include "platform/sdk/JsonLinesLog.h"

#include <filesystem>
#include <string>

namespace pairwell::platform {

enum class FlurryLogLevel { Verbose, Debug, Info, Warn, Error, Assert };

struct FlurryAgentSettings {
    std::string apiKey;
    bool crashReporting = false;
    bool logEnabled = false;
    FlurryLogLevel logLevel = FlurryLogLevel::Warn;
};

// Stand-in of the Flurry agent. Records to "analytics_flurry.jsonl" once built with a valid
// API key; until then reports are dropped. The key itself is never written out.
class FlurryService {
public:
    explicit FlurryService(const std::filesystem::path& dataDir);

    // False, and the agent stays unbuilt, for a key that is not 20 upper-case letters and digits.
    bool Build(const FlurryAgentSettings& settings);
    bool IsStarted() const { return m_Started; }
    void SetIAPReportingEnabled(bool enabled);

    bool LogEvent(const std::string& name, const SdkTextParameters& parameters = {});
    void SetUserId(const std::string& userId);
    void AddUserProperty(const std::string& name, const std::string& value);
    bool LogPayment(const std::string& productName, const std::string& productId, int quantity, double price,
                    const std::string& currency, const std::string& transactionId,
                    const SdkTextParameters& parameters = {});

    static bool IsValidApiKey(const std::string& key);

private:
    bool Accepts(const std::string& what) const;

    JsonLinesLog m_Log;
    bool m_Started = false;
    bool m_IAPReporting = false;
};

} // namespace pairwell::platform
