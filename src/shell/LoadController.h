#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/SceneLoadOperation.h"
#include "platform/tasks/Routine.h"
#include "shell/Scene.h"

#include <memory>
#include <optional>
#include <string_view>

namespace pairwell {

// The loading scene's first frame: starts the analytics, audio and window managers in that
// order, then loads home (or the first-game tutorial for a new player), holds the new scene
// back to the end of the frame, starts the music and lets the scene appear.
class LoadController : public platform::ComponentBase<LoadController> {
public:
    static constexpr const char* Music = "bg_music_1";
    static constexpr Scene Scenes[] = {Scene::Home,         Scene::Game,  Scene::DynamicGame,
                                       Scene::SurvivalGame, Scene::Guide, Scene::FirstGame};

    // A scene to load instead of the one the player's progress picks; none: the usual choice.
    static void SetSceneOverride(std::optional<Scene> scene);
    // Home once the first-game tutorial is done ("HasGuided"), FirstGame before.
    static Scene ChooseScene();
    // The scene of that exact name, if the game has one.
    static std::optional<Scene> SceneNamed(std::string_view name);

protected:
    void Start() override;

private:
    static void InitManagers();
    platform::Routine LetSceneAppear(std::shared_ptr<platform::SceneLoadOperation> load);

    static inline std::optional<Scene> s_SceneOverride;
};

} // namespace pairwell
