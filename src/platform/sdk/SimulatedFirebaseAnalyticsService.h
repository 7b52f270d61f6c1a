#pragma once

#include "platform/net/MainThreadQueue.h"
#include "platform/sdk/FirebaseAnalyticsService.h"
#include "platform/sdk/JsonLinesLog.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pairwell::platform {

// Firebase Analytics simulated on the device: the dependency check answers the configured status
// in the Tasks phase of a later frame; events are recorded to "analytics_firebase.jsonl".
class SimulatedFirebaseAnalyticsService : public FirebaseAnalyticsService {
public:
    explicit SimulatedFirebaseAnalyticsService(
        const std::filesystem::path& dataDir = {},
        FirebaseDependencyStatus dependencies = FirebaseDependencyStatus::Available);

    void CheckAndFixDependenciesAsync(std::function<void(FirebaseDependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    bool LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;

private:
    bool Ready(const std::string& what) const;

    JsonLinesLog m_Log;
    FirebaseDependencyStatus m_Configured;
    bool m_Checked = false;
    bool m_Collecting = false;
    MainThreadQueue m_Queue;
};

} // namespace pairwell::platform
