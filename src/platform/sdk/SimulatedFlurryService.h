/*
 * Puts the FlurryService interface over a local log, with two flags beside it: one is read through
 * IsStarted(), the other belongs to IAP reporting. Both begin as false, so a new object reports
 * that it has not started.
 */
#pragma once

#include "platform/sdk/FlurryService.h"
#include "platform/sdk/JsonLinesLog.h"

#include <filesystem>
#include <string>

namespace pairwell::platform {

// The Flurry agent simulated on the device: records to "analytics_flurry.jsonl" once built.
// The key itself is never written out.
class SimulatedFlurryService : public FlurryService {
public:
    // Left out, dataDir is an empty path.
    explicit SimulatedFlurryService(const std::filesystem::path& dataDir = {});

    bool Build(const FlurryAgentSettings& settings) override;
    bool IsStarted() const override { return m_Started; }
    void SetIAPReportingEnabled(bool enabled) override;

    bool LogEvent(const std::string& name, const SdkTextParameters& parameters) override;
    void SetUserId(const std::string& userId) override;
    void AddUserProperty(const std::string& name, const std::string& value) override;
    bool LogPayment(const std::string& productName, const std::string& productId, int quantity, double price,
                    const std::string& currency, const std::string& transactionId,
                    const SdkTextParameters& parameters) override;

private:
    // Const, so asking leaves both flags as they were.
    bool Accepts(const std::string& what) const;

    JsonLinesLog m_Log;
    bool m_Started = false;
    bool m_IAPReporting = false;
};

} // namespace pairwell::platform
