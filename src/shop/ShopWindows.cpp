#include "shop/ShopWindows.h"

#include "shell/UIManager.h"
#include "shell/WindowTemplates.h"
#include "shop/AutoSaleDialog.h"
#include "shop/BundlePurchaseSuccessDialog.h"
#include "shop/DailyBonusDialog.h"
#include "shop/GetPropDialog.h"
#include "shop/PurchaseSuccessDialog.h"
#include "shop/QuickSaleDialog.h"
#include "shop/RewardPropDialog.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelBuilder.h"

#include <array>

namespace pairwell {

namespace {

std::array<WindowTemplate, 8> Templates()
{
    const char* dialogs = UIManager::DialogFolder;
    return {{
        {UIManager::PanelFolder, ShopPanel::Name, &ShopPanelBuilder::Build},
        {dialogs, QuickSaleDialog::Name, &QuickSaleDialog::Build},
        {dialogs, AutoSaleDialog::Name, &AutoSaleDialog::Build},
        {dialogs, PurchaseSuccessDialog::Name, &PurchaseSuccessDialog::Build},
        {dialogs, BundlePurchaseSuccessDialog::Name, &BundlePurchaseSuccessDialog::Build},
        {dialogs, GetPropDialog::Name, &GetPropDialog::Build},
        {dialogs, RewardPropDialog::Name, &RewardPropDialog::Build},
        {dialogs, DailyBonusDialog::Name, &DailyBonusDialog::Build},
    }};
}

} // namespace

void ShopWindows::RegisterTemplates()
{
    auto templates = Templates();
    WindowTemplates::Register(templates);
}

void ShopWindows::UnregisterTemplates()
{
    WindowTemplates::Unregister(Templates());
}

} // namespace pairwell
