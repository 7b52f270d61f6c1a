#pragma once

#include "shell/Singleton.h"

#include <string>

namespace pairwell {

// The game's tunables from the GameAnalytics remote configs, read as text with a default.
class GARemoteConfig : public Singleton<GARemoteConfig> {
public:
    static constexpr const char* config_first_sale_common = "f_sale_c";
    static constexpr const char* config_first_sale_purchase = "f_sale_p";
    static constexpr const char* home_button = "home_button";

    void Destroy() override;
    void OnRemoteConfigsUpdate();

    std::string FirstSaleCommon();
    std::string FirstSalePurchase();
    std::string GetFirstSale(bool purchased);
    // "home_button" read as a boolean; text that is not one counts as false.
    bool IsDynamicFirst();

protected:
    void OnInit() override;

private:
    int m_ServiceGeneration = -1; // of the service subscribed to
    int m_ListenerId = 0;
};

} // namespace pairwell
