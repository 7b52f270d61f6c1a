#pragma once

#include "platform/net/MainThreadQueue.h"
#include "platform/sdk/JsonLinesLog.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace pairwell::platform {

enum class FirebaseDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string ToString(FirebaseDependencyStatus status);

// A typed event parameter.
struct FirebaseParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// Stand-in of Firebase Analytics. The dependency check answers the configured status in a later
// frame; events are recorded to "analytics_firebase.jsonl" only when the dependencies are
// available and collection is on.
class FirebaseAnalyticsService {
public:
    FirebaseAnalyticsService(const std::filesystem::path& dataDir, FirebaseDependencyStatus dependencies);

    void CheckAndFixDependenciesAsync(std::function<void(FirebaseDependencyStatus)> done);
    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& userId);
    // False when dropped.
    bool LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters = {});

    // The service's standard names.
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* EventPurchase = "purchase";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterItemId = "item_id";
    static constexpr const char* ParameterItemName = "item_name";
    static constexpr const char* ParameterPrice = "price";
    static constexpr const char* ParameterTransactionId = "transaction_id";
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";

private:
    bool Ready(const std::string& what) const;

    JsonLinesLog m_Log;
    FirebaseDependencyStatus m_Configured;
    bool m_Checked = false;
    bool m_Collecting = false;
    MainThreadQueue m_Queue;
};

} // namespace pairwell::platform
