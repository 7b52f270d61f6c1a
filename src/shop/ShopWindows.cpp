#include "shop/ShopWindows.h"

#include "platform/resources/Resources.h"
#include "shell/UIManager.h"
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
#include <string>

namespace pairwell {

namespace {

using Factory = platform::Resources::Factory;

struct Template {
    const char* folder;
    const char* name;
    Factory factory;
};

std::array<Template, 8> Templates()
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
    for (Template& entry : Templates())
        platform::Resources::Register(entry.folder, entry.name, std::move(entry.factory));
}

void ShopWindows::UnregisterTemplates()
{
    for (const Template& entry : Templates())
        platform::Resources::Unregister(std::string(entry.folder) + "/" + entry.name);
}

} // namespace pairwell
