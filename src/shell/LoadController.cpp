#include "shell/LoadController.h"

#include "analytics/AnalyticsManager.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tasks/Wait.h"
#include "shell/AudioManager.h"
#include "shell/SceneController.h"
#include "shell/UIManager.h"

namespace pairwell {

void LoadController::SetSceneOverride(std::optional<Scene> scene)
{
    static const bool clearedOnReset = [] {
        platform::Engine::AddResetHandler([] { s_SceneOverride.reset(); });
        return true;
    }();
    (void)clearedOnReset;
    s_SceneOverride = scene;
}

Scene LoadController::ChooseScene()
{
    if (s_SceneOverride)
        return *s_SceneOverride;
    return PlayerPrefsUtil::GetBool(GameDefine::HasGuidedKey, false) ? Scene::Home : Scene::FirstGame;
}

std::optional<Scene> LoadController::SceneNamed(std::string_view name)
{
    for (Scene scene : Scenes)
        if (SceneName(scene) == name)
            return scene;
    return std::nullopt;
}

void LoadController::Start()
{
    InitManagers();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Load_Scene_Show);
    const Scene scene = ChooseScene();
    auto load = SceneController::Instance().LoadScene(scene);
    if (load)
        load->SetAllowSceneActivation(false);
    else
        platform::Log::Error("LoadController: the scene {} could not be loaded", SceneName(scene));
    StartTask(LetSceneAppear(std::move(load)));
}

void LoadController::InitManagers()
{
    AnalyticsManager::Instance().Init();
    AudioManager::Instance().Init();
    UIManager::Instance().Init();
}

platform::Routine LoadController::LetSceneAppear(std::shared_ptr<platform::SceneLoadOperation> load)
{
    co_await platform::Wait::EndOfFrame();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Load_Scene_End);
    AudioManager::Instance().PlayBackgroundMusic(Music);
    if (load)
        load->SetAllowSceneActivation(true);
}

} // namespace pairwell
