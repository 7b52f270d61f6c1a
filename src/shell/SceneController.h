#pragma once

#include "platform/core/SceneLoadOperation.h"
#include "platform/tasks/Routine.h"
#include "shell/ComponentSingleton.h"
#include "shell/Scene.h"

#include <memory>

namespace pairwell {

// Every change of scene goes through here. One load at a time: a second request is refused
// from the first call until LoadCooldown seconds after that scene has appeared, so a double
// tap on a mode entry loads only the first mode.
class SceneController : public ComponentSingleton<SceneController> {
public:
    static constexpr float LoadCooldown = 0.5f;
    // The pointer drag threshold is the screen height in pixels divided by this.
    static constexpr int DragThresholdDivisor = 50;

    Scene CurrentScene = Scene::Home;
    // The scene shown before the last completed load.
    Scene LastScene = Scene::Home;
    bool m_IsLoading = false;

    // The load, whose activation the caller may hold back; null while another load is under
    // way (dropped silently) or when the scene cannot be loaded (logged).
    std::shared_ptr<platform::SceneLoadOperation> LoadScene(Scene scene);

private:
    platform::Routine FollowLoad(Scene scene, std::shared_ptr<platform::SceneLoadOperation> operation);
    void OnSceneAppeared(Scene scene);
    // The textures of the scene that went, after the new one's first frame is drawn.
    static void ReleaseUnusedResources();
};

} // namespace pairwell
