#include "app/StartupManagers.h"

#include "ads/AdWindows.h"
#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsStartup.h"
#include "analytics/SessionManager.h"
#include "data/GameManager.h"
#include "flow/GameWindows.h"
#include "pass/PassWindows.h"
#include "platform/core/GameObject.h"
#include "shell/ShellWindows.h"
#include "shop/IapWrapper.h"
#include "shop/ShopWindows.h"

namespace pairwell {

platform::GameObject* StartupManagers::Create()
{
    // Before anything can open a window by name.
    GameWindows::RegisterTemplates();
    ShellWindows::RegisterTemplates();
    AdWindows::RegisterTemplates();
    PassWindows::RegisterTemplates();
    AnalyticsStartup::Register();
    ShopWindows::RegisterTemplates();
    platform::GameObject* managers = platform::GameObject::Create("Managers");
    managers->AddComponent<GameManager>();
    managers->AddComponent<AdsWrapper>();
    managers->AddComponent<IapWrapper>();
    managers->AddComponent<SessionManager>();
    managers->AddComponent<LoadController>();
    return managers;
}

} // namespace pairwell
