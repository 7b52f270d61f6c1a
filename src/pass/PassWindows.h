#pragma once

namespace pairwell {

// Registers the windows of the season pass: TenPassPanel in the window manager's panel
// folder; TenPassSaleDialog, TenPassStartDialog and TenPassSuccessDialog in its dialog folder.
class PassWindows {
public:
    static void RegisterTemplates();
    static void UnregisterTemplates();
};

} // namespace pairwell
