#pragma once

namespace pairwell {

// Registers the window templates of the home screen's windows under the window manager's
// dialog folder: SettingDialog, ModeDataDialog and ModeIntroDialog (the card of a mode).
class ShellWindows {
public:
    static void RegisterTemplates();
    static void UnregisterTemplates();
};

} // namespace pairwell
