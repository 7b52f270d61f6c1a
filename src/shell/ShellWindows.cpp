/*
 * Ties each home screen window's name to the function that builds it, and adds or removes these
 * entries in the window template registry.
 */
#include "shell/ShellWindows.h"

#include "shell/ModeDataDialog.h"
#include "shell/ModeIntroDialog.h"
#include "shell/SettingDialog.h"
#include "shell/UIManager.h"
#include "shell/WindowTemplates.h"

#include <array>

namespace pairwell {

namespace {

// Registering and unregistering both read this table, so the two cannot drift apart. A new window
// needs an entry here and a larger array size.
std::array<WindowTemplate, 3> Templates()
{
    const char* dialogs = UIManager::DialogFolder;
    return {{
        {dialogs, SettingDialog::Name, [](platform::GameObject* parent) { return SettingDialog::Build(parent); }},
        {dialogs, ModeDataDialog::Name, [](platform::GameObject* parent) { return ModeDataDialog::Build(parent); }},
        {dialogs, ModeIntroDialog::Name, [](platform::GameObject* parent) { return ModeIntroDialog::Build(parent); }},
    }};
}

} // namespace

void ShellWindows::RegisterTemplates()
{
    auto templates = Templates();
    WindowTemplates::Register(templates);
}

void ShellWindows::UnregisterTemplates()
{
    WindowTemplates::Unregister(Templates());
}

} // namespace pairwell
