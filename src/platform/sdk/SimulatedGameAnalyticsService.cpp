/*
 * Turns analytics calls into entries of a local log. Initialize() opens the way for events and
 * starts the remote config fetch; after that the Add methods build their named fields and pass
 * through Record(), which refuses events while the service is not initialised. Enum arguments are
 * written as readable names taken from small tables.
 */
#include "platform/sdk/SimulatedGameAnalyticsService.h"

#include "platform/core/Log.h"
#include "platform/sdk/GameAnalyticsRemoteConfigs.h"

#include <array>

namespace pairwell::platform {

namespace {

// Finds the name by position. The cast to an unsigned type makes a negative value huge, so one
// comparison covers both ends: with three names, 3 and -1 both give "Undefined".
template <typename Enum, std::size_t N>
std::string NameOf(Enum value, const std::array<const char*, N>& names)
{
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : "Undefined";
}

// The numeric value of the enum is the index, so the order here decides the name: value 1 is
// written as "Complete".
constexpr std::array<const char*, 3> kProgressionNames = {"Start", "Complete", "Fail"};
constexpr std::array<const char*, 2> kFlowNames = {"Source", "Sink"};
constexpr std::array<const char*, 5> kSeverityNames = {"Debug", "Info", "Warning", "Error", "Critical"};

} // namespace

// An empty dataDir is passed on empty, because joining it would give a bare file name relative to
// the working directory.
SimulatedGameAnalyticsService::SimulatedGameAnalyticsService(const std::filesystem::path& dataDir,
                                                             GameAnalyticsRemoteConfigs& remoteConfigs)
    : m_Log(dataDir.empty() ? dataDir : dataDir / "analytics_gameanalytics.jsonl"), m_RemoteConfigs(remoteConfigs)
{
}

void SimulatedGameAnalyticsService::Initialize()
{
    if (m_Initialized)
        return;
    // Set before the fetch, so a listener that runs during it can already record events, and a
    // nested Initialize() returns at once.
    m_Initialized = true;
    m_Log.Append("initialize", "");
    m_RemoteConfigs.Fetch();
}

void SimulatedGameAnalyticsService::SetCustomId(const std::string& userId)
{
    // Goes straight to the log instead of through Record(), so an id can be set before
    // Initialize().
    m_Log.Append("setCustomId", "", SdkParameters{{"userId", userId}});
}

// An event that comes too early is dropped, not queued, and the caller learns it from the false
// result.
bool SimulatedGameAnalyticsService::Record(const char* call, const std::string& event, const SdkParameters& parameters)
{
    if (!m_Initialized) {
        Log::Warning("GameAnalyticsService is not initialised; {} dropped", call);
        return false;
    }
    m_Log.Append(call, event, parameters);
    return true;
}

bool SimulatedGameAnalyticsService::AddDesignEvent(const std::string& eventId)
{
    return Record("addDesignEvent", eventId, {});
}

bool SimulatedGameAnalyticsService::AddProgressionEvent(GAProgressionStatus status, const std::string& progression1,
                                                        const std::string& progression2, const std::string& progression3,
                                                        std::optional<int> score)
{
    SdkParameters fields{{"status", NameOf(status, kProgressionNames)},
                         {"progression01", progression1},
                         {"progression02", progression2},
                         {"progression03", progression3}};
    // Without a score the field is absent, which keeps a real score of 0 distinct from none.
    if (score)
        fields.emplace_back("score", *score);
    return Record("addProgressionEvent", "", fields);
}

bool SimulatedGameAnalyticsService::AddResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount,
                                                     const std::string& itemType, const std::string& itemId)
{
    // The amount is recorded with the sign it came with; the direction is in flowType.
    return Record("addResourceEvent", "",
                  {{"flowType", NameOf(flow, kFlowNames)},
                   {"currency", currency},
                   {"amount", amount},
                   {"itemType", itemType},
                   {"itemId", itemId}});
}

bool SimulatedGameAnalyticsService::AddBusinessEvent(const std::string& currency, int amount,
                                                     const std::string& itemType, const std::string& itemId,
                                                     const std::string& cartType)
{
    return Record("addBusinessEvent", "",
                  {{"currency", currency},
                   {"amount", amount},
                   {"itemType", itemType},
                   {"itemId", itemId},
                   {"cartType", cartType}});
}

bool SimulatedGameAnalyticsService::AddErrorEvent(GAErrorSeverity severity, const std::string& message)
{
    return Record("addErrorEvent", "", {{"severity", NameOf(severity, kSeverityNames)}, {"message", message}});
}

} // namespace pairwell::platform
