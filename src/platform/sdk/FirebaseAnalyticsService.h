#pragma once

#include <cstdint>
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

// Firebase Analytics. The dependency check answers in a later frame; events count only when the
// dependencies are available and collection is on.
class FirebaseAnalyticsService {
public:
    virtual ~FirebaseAnalyticsService() = default;

    virtual void CheckAndFixDependenciesAsync(std::function<void(FirebaseDependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // False when dropped.
    virtual bool LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters = {}) = 0;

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
};

} // namespace pairwell::platform
