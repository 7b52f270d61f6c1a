#include "app/StartupManagers.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "data/GameManager.h"
#include "platform/core/GameObject.h"
#include "shell/AudioManager.h"
#include "shell/UIManager.h"

namespace pairwell {

platform::GameObject* StartupManagers::Create()
{
    platform::GameObject* managers = platform::GameObject::Create("Managers");
    managers->AddComponent<GameManager>();
    managers->AddComponent<AdsWrapper>();
    managers->AddComponent<StartupManagers>();
    return managers;
}

void StartupManagers::Start()
{
    AnalyticsManager::Instance().Init();
    AudioManager::Instance().Init();
    UIManager::Instance().Init();
    AudioManager::Instance().PlayBackgroundMusic(Music);
}

} // namespace pairwell
