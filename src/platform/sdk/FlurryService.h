#pragma once

#include "platform/sdk/SdkValue.h"

#include <string>

namespace pairwell::platform {

enum class FlurryLogLevel { Verbose, Debug, Info, Warn, Error, Assert };

struct FlurryAgentSettings {
    std::string apiKey;
    bool crashReporting = false;
    bool logEnabled = false;
    FlurryLogLevel logLevel = FlurryLogLevel::Warn;
};

// The Flurry agent. Until it is built with a valid API key, reports are dropped.
class FlurryService {
public:
    virtual ~FlurryService() = default;

    // False, and the agent stays unbuilt, for a key that is not 20 upper-case letters and digits.
    virtual bool Build(const FlurryAgentSettings& settings) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetIAPReportingEnabled(bool enabled) = 0;

    virtual bool LogEvent(const std::string& name, const SdkTextParameters& parameters = {}) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void AddUserProperty(const std::string& name, const std::string& value) = 0;
    virtual bool LogPayment(const std::string& productName, const std::string& productId, int quantity, double price,
                            const std::string& currency, const std::string& transactionId,
                            const SdkTextParameters& parameters = {}) = 0;

    static bool IsValidApiKey(const std::string& key);
};

} // namespace pairwell::platform
