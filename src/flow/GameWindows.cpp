#include "flow/GameWindows.h"

#include "flow/CantUseHintDialog.h"
#include "flow/ClassicModeDialog.h"
#include "flow/ConfirmNewGameDialog.h"
#include "flow/PauseDialog.h"
#include "platform/resources/Resources.h"
#include "shell/UIManager.h"

#include <array>
#include <utility>

namespace pairwell {

namespace {

using platform::GameObject;
using Factory = platform::Resources::Factory;

std::array<std::pair<const char*, Factory>, 5> Templates()
{
    return {{
        {PauseDialog::Name, [](GameObject* parent) { return PauseDialog::Build(parent, PanelShowType::Largen); }},
        {PauseDialog::WithoutAnimName,
         [](GameObject* parent) { return PauseDialog::Build(parent, PanelShowType::None); }},
        {ConfirmNewGameDialog::Name, [](GameObject* parent) { return ConfirmNewGameDialog::Build(parent); }},
        {ClassicModeDialog::Name, [](GameObject* parent) { return ClassicModeDialog::Build(parent); }},
        {CantUseHintDialog::Name, [](GameObject* parent) { return CantUseHintDialog::Build(parent); }},
    }};
}

} // namespace

void GameWindows::RegisterTemplates()
{
    for (auto& [name, factory] : Templates())
        platform::Resources::Register(UIManager::DialogFolder, name, std::move(factory));
}

void GameWindows::UnregisterTemplates()
{
    for (const auto& entry : Templates())
        platform::Resources::Unregister(std::string(UIManager::DialogFolder) + "/" + entry.first);
}

} // namespace pairwell
