/*
 * Declares a GameAnalyticsService that keeps a local log and starts a remote config fetch when
 * initialised. The Add methods share the private Record(), whose result they return, and it turns
 * events away until Initialize() has run. SetCustomId() has no such condition.
 */
#pragma once

#include "platform/sdk/GameAnalyticsService.h"
#include "platform/sdk/JsonLinesLog.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pairwell::platform {

// A forward declaration is enough for a reference member; the .cpp includes the full type to call
// Fetch().
class GameAnalyticsRemoteConfigs;

// The GameAnalytics SDK simulated on the device: records to "analytics_gameanalytics.jsonl";
// its remote configs must outlive it.
class SimulatedGameAnalyticsService : public GameAnalyticsService {
public:
    SimulatedGameAnalyticsService(const std::filesystem::path& dataDir, GameAnalyticsRemoteConfigs& remoteConfigs);

    void Initialize() override;
    bool IsInitialized() const override { return m_Initialized; }
    void SetCustomId(const std::string& userId) override;

    bool AddDesignEvent(const std::string& eventId) override;
    bool AddProgressionEvent(GAProgressionStatus status, const std::string& progression1,
                             const std::string& progression2, const std::string& progression3,
                             std::optional<int> score) override;
    bool AddResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    bool AddBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) override;
    bool AddErrorEvent(GAErrorSeverity severity, const std::string& message) override;

private:
    bool Record(const char* call, const std::string& event, const SdkParameters& parameters);

    JsonLinesLog m_Log;
    // Not owned; used to start the fetch in Initialize().
    GameAnalyticsRemoteConfigs& m_RemoteConfigs;
    // Goes from false to true once and is not reset, so a second Initialize() neither logs nor
    // fetches again.
    bool m_Initialized = false;
};

} // namespace pairwell::platform
