#include "flow/GameWindows.h"

#include "flow/CantUseHintDialog.h"
#include "flow/ClassicModeDialog.h"
#include "flow/ConfirmNewGameDialog.h"
#include "flow/PauseDialog.h"
#include "shell/UIManager.h"
#include "shell/WindowTemplates.h"

#include <array>

namespace pairwell {

namespace {

using platform::GameObject;

std::array<WindowTemplate, 5> Templates()
{
    const char* dialogs = UIManager::DialogFolder;
    return {{
        {dialogs, PauseDialog::Name, [](GameObject* parent) { return PauseDialog::Build(parent, PanelShowType::Largen); }},
        {dialogs, PauseDialog::WithoutAnimName,
         [](GameObject* parent) { return PauseDialog::Build(parent, PanelShowType::None); }},
        {dialogs, ConfirmNewGameDialog::Name, [](GameObject* parent) { return ConfirmNewGameDialog::Build(parent); }},
        {dialogs, ClassicModeDialog::Name, [](GameObject* parent) { return ClassicModeDialog::Build(parent); }},
        {dialogs, CantUseHintDialog::Name, [](GameObject* parent) { return CantUseHintDialog::Build(parent); }},
    }};
}

} // namespace

void GameWindows::RegisterTemplates()
{
    auto templates = Templates();
    WindowTemplates::Register(templates);
}

void GameWindows::UnregisterTemplates()
{
    WindowTemplates::Unregister(Templates());
}

} // namespace pairwell
