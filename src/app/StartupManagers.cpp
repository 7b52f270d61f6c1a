#include "app/StartupManagers.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "analytics/GARemoteConfig.h"
#include "data/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AnalyticsServices.h"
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
    StartRemoteConfiguration();
    AudioManager::Instance().Init();
    UIManager::Instance().Init();
    AudioManager::Instance().PlayBackgroundMusic(Music);
}

// What the Firebase and GameAnalytics service adapters do once their services are up: fetch the
// configured documents; the outcome is logged and the values apply at their next read.
void StartupManagers::StartRemoteConfiguration()
{
    FirebaseRemoteConfig::Instance().FetchDataAsync();
    GARemoteConfig::Instance();
    platform::AnalyticsServices::GameAnalytics().Initialize();
}

} // namespace pairwell
