#pragma once

#include "platform/sdk/JsonLinesLog.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pairwell::platform {

class GameAnalyticsRemoteConfigs;

enum class GAProgressionStatus { Start, Complete, Fail };
enum class GAResourceFlowType { Source, Sink };
enum class GAErrorSeverity { Debug, Info, Warning, Error, Critical };

// Stand-in of the GameAnalytics SDK. Initialising it starts the fetch of its remote configs;
// events are recorded to "analytics_gameanalytics.jsonl" once initialised.
class GameAnalyticsService {
public:
    GameAnalyticsService(const std::filesystem::path& dataDir, GameAnalyticsRemoteConfigs& remoteConfigs);

    void Initialize();
    bool IsInitialized() const { return m_Initialized; }
    void SetCustomId(const std::string& userId);

    bool AddDesignEvent(const std::string& eventId);
    bool AddProgressionEvent(GAProgressionStatus status, const std::string& progression1,
                             const std::string& progression2, const std::string& progression3,
                             std::optional<int> score = std::nullopt);
    bool AddResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId);
    bool AddBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType);
    bool AddErrorEvent(GAErrorSeverity severity, const std::string& message);

private:
    bool Record(const char* call, const std::string& event, const SdkParameters& parameters);

    JsonLinesLog m_Log;
    GameAnalyticsRemoteConfigs& m_RemoteConfigs;
    bool m_Initialized = false;
};

} // namespace pairwell::platform
