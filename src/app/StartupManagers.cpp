#include "app/StartupManagers.h"

#include "ads/AdsWrapper.h"
#include "data/GameManager.h"
#include "flow/GameWindows.h"
#include "platform/core/GameObject.h"
#include "shop/IapWrapper.h"
#include "shop/ShopWindows.h"

namespace pairwell {

platform::GameObject* StartupManagers::Create()
{
    // Before anything can open a window by name.
    GameWindows::RegisterTemplates();
    ShopWindows::RegisterTemplates();
    platform::GameObject* managers = platform::GameObject::Create("Managers");
    managers->AddComponent<GameManager>();
    managers->AddComponent<AdsWrapper>();
    managers->AddComponent<IapWrapper>();
    managers->AddComponent<LoadController>();
    return managers;
}

} // namespace pairwell
