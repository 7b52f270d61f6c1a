#pragma once

namespace pairwell {

// Registers the window templates of the ads under the window manager's dialog folder:
// InterstitialDialog.
class AdWindows {
public:
    static void RegisterTemplates();
    static void UnregisterTemplates();
};

} // namespace pairwell
