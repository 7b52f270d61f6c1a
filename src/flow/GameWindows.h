#pragma once

namespace pairwell {

// Registers the window templates of the game flow under the window manager's dialog folder:
// PauseDialog, PauseWithoutAnimDialog (the same window without an opening animation),
// ConfirmNewGameDialog, ClassicModeDialog and CantUseHintDialog.
class GameWindows {
public:
    static void RegisterTemplates();
    static void UnregisterTemplates();
};

} // namespace pairwell
