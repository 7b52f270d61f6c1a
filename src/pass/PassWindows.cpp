#include "pass/PassWindows.h"

#include "pass/TenPassPanel.h"
#include "pass/TenPassSaleDialog.h"
#include "pass/TenPassStartDialog.h"
#include "pass/TenPassSuccessDialog.h"
#include "platform/resources/Resources.h"
#include "shell/UIManager.h"

#include <array>
#include <string>

namespace pairwell {

namespace {

using Factory = platform::Resources::Factory;

struct Template {
    const char* folder;
    const char* name;
    Factory factory;
};

std::array<Template, 4> Templates()
{
    return {{
        {UIManager::PanelFolder, TenPassPanel::Name, TenPassPanel::Build},
        {UIManager::DialogFolder, TenPassSaleDialog::Name, TenPassSaleDialog::Build},
        {UIManager::DialogFolder, TenPassStartDialog::Name, TenPassStartDialog::Build},
        {UIManager::DialogFolder, TenPassSuccessDialog::Name, TenPassSuccessDialog::Build},
    }};
}

} // namespace

void PassWindows::RegisterTemplates()
{
    for (Template& entry : Templates())
        platform::Resources::Register(entry.folder, entry.name, std::move(entry.factory));
}

void PassWindows::UnregisterTemplates()
{
    for (const Template& entry : Templates())
        platform::Resources::Unregister(std::string(entry.folder) + "/" + entry.name);
}

} // namespace pairwell
