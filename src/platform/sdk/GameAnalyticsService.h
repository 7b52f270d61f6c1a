#pragma once

#include <optional>
#include <string>

namespace pairwell::platform {

enum class GAProgressionStatus { Start, Complete, Fail };
enum class GAResourceFlowType { Source, Sink };
enum class GAErrorSeverity { Debug, Info, Warning, Error, Critical };

// The GameAnalytics SDK. Initialising it starts the fetch of its remote configs; events count
// only once it is initialised.
class GameAnalyticsService {
public:
    virtual ~GameAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetCustomId(const std::string& userId) = 0;

    virtual bool AddDesignEvent(const std::string& eventId) = 0;
    virtual bool AddProgressionEvent(GAProgressionStatus status, const std::string& progression1,
                                     const std::string& progression2, const std::string& progression3,
                                     std::optional<int> score = std::nullopt) = 0;
    virtual bool AddResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    virtual bool AddBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemId, const std::string& cartType) = 0;
    virtual bool AddErrorEvent(GAErrorSeverity severity, const std::string& message) = 0;
};

} // namespace pairwell::platform
