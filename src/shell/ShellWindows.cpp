#include "shell/ShellWindows.h"

#include "platform/resources/Resources.h"
#include "shell/ModeDataDialog.h"
#include "shell/ModeIntroDialog.h"
#include "shell/SettingDialog.h"
#include "shell/UIManager.h"

#include <array>
#include <string>
#include <utility>

namespace pairwell {

namespace {

using Factory = platform::Resources::Factory;

std::array<std::pair<const char*, Factory>, 3> Templates()
{
    return {{
        {SettingDialog::Name, [](platform::GameObject* parent) { return SettingDialog::Build(parent); }},
        {ModeDataDialog::Name, [](platform::GameObject* parent) { return ModeDataDialog::Build(parent); }},
        {ModeIntroDialog::Name, [](platform::GameObject* parent) { return ModeIntroDialog::Build(parent); }},
    }};
}

} // namespace

void ShellWindows::RegisterTemplates()
{
    for (auto& [name, factory] : Templates())
        platform::Resources::Register(UIManager::DialogFolder, name, std::move(factory));
}

void ShellWindows::UnregisterTemplates()
{
    for (const auto& entry : Templates())
        platform::Resources::Unregister(std::string(UIManager::DialogFolder) + "/" + entry.first);
}

} // namespace pairwell
