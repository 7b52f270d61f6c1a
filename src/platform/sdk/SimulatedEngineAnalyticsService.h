#pragma once

#include "platform/sdk/EngineAnalyticsService.h"
#include "platform/sdk/JsonLinesLog.h"

#include <filesystem>
#include <string>

namespace pairwell::platform {

// The engine's analytics simulated on the device: records to "analytics_engine.jsonl" while
// switched on.
class SimulatedEngineAnalyticsService : public EngineAnalyticsService {
public:
    explicit SimulatedEngineAnalyticsService(const std::filesystem::path& dataDir = {});

    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return m_Enabled; }
    bool CustomEvent(const std::string& name, const SdkParameters& parameters) override;
    void SetUserId(const std::string& userId) override;

private:
    JsonLinesLog m_Log;
    bool m_Enabled = false;
};

} // namespace pairwell::platform
