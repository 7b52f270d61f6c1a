/*
 * Keeps one list of the season pass windows, each with its folder, name and builder, and hands it
 * to WindowTemplates for registering and unregistering alike, so a window added to the list is
 * covered both ways.
 */
#include "pass/PassWindows.h"

#include "pass/TenPassPanel.h"
#include "pass/TenPassSaleDialog.h"
#include "pass/TenPassStartDialog.h"
#include "pass/TenPassSuccessDialog.h"
#include "shell/UIManager.h"
#include "shell/WindowTemplates.h"

#include <array>

namespace pairwell {

namespace {

// Built afresh at each call, so no state links the two calls.
std::array<WindowTemplate, 4> Templates()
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
    auto templates = Templates();
    WindowTemplates::Register(templates);
}

void PassWindows::UnregisterTemplates()
{
    WindowTemplates::Unregister(Templates());
}

} // namespace pairwell
