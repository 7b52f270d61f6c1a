/*
 * Gives the scene manager a builder for each scene name, which has to happen before the first
 * scene is loaded by name.
 */
#include "app/GameScenes.h"

#include "app/LoadingScreen.h"
#include "app/StartupManagers.h"
#include "flow/GameSceneBuilder.h"
#include "platform/core/SceneManager.h"
#include "shell/BGCanvas.h"
#include "shell/HomeController.h"
#include "shell/Scene.h"
#include "tutorial/FirstGameSceneBuilder.h"
#include "tutorial/GuideSceneBuilder.h"

#include <string>

namespace pairwell {

void GameScenes::Register()
{
    using platform::SceneManager;
    SceneManager::Register(Loading, [](platform::Scene&) {
        LoadingScreen::Build();
        StartupManagers::Create();
        BGCanvas::Build();
    });
    // The name comes from SceneName instead of a literal, so it cannot drift from what other code
    // gets for Scene::Home.
    SceneManager::Register(std::string(SceneName(Scene::Home)), [](platform::Scene&) { HomeController::Build(); });
    GameSceneBuilder::RegisterScenes();
    GuideSceneBuilder::RegisterScene();
    FirstGameSceneBuilder::RegisterScene();
}

} // namespace pairwell
