#pragma once

namespace pairwell {

// Connects the analytics subsystem at start-up, before the dispatcher is created: the five
// service adapters, the attribution service's delivery, the attribution events of the ads
// facade and the store gateway, and the consent window's template.
class AnalyticsStartup {
public:
    static void Register();
    // Undoes Register (tests).
    static void Unregister();
};

} // namespace pairwell
