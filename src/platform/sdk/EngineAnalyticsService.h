#pragma once

#include "platform/sdk/JsonLinesLog.h"

#include <filesystem>
#include <string>

namespace pairwell::platform {

// Stand-in of the engine's own analytics service. Records to "analytics_engine.jsonl" while
// switched on; reports made while it is off are dropped.
class EngineAnalyticsService {
public:
    explicit EngineAnalyticsService(const std::filesystem::path& dataDir);

    void SetEnabled(bool enabled);
    bool Enabled() const { return m_Enabled; }
    // False when dropped.
    bool CustomEvent(const std::string& name, const SdkParameters& parameters = {});
    void SetUserId(const std::string& userId);

private:
    JsonLinesLog m_Log;
    bool m_Enabled = false;
};

} // namespace pairwell::platform
