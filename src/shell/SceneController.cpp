#include "shell/SceneController.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/tasks/Wait.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"
#include "shell/UIManager.h"

namespace pairwell {

using platform::Wait;

std::shared_ptr<platform::SceneLoadOperation> SceneController::LoadScene(Scene scene)
{
    if (m_IsLoading)
        return nullptr;
    const std::string_view name = SceneName(scene);
    if (name.empty()) {
        platform::Log::Error("SceneController LoadScene: no scene for the value {}", static_cast<int>(scene));
        return nullptr;
    }
    auto operation = platform::SceneManager::LoadSceneAsync(name);
    if (!operation)
        return nullptr;
    StartTask(FollowLoad(scene, operation));
    return operation;
}

platform::Routine SceneController::FollowLoad(Scene scene, std::shared_ptr<platform::SceneLoadOperation> operation)
{
    m_IsLoading = true;
    co_await Wait::For(operation);
    OnSceneAppeared(scene);
    co_await Wait::EndOfFrame();
    ReleaseUnusedResources();
    // Real time: a game held at time scale 0 must not lock the player out of every scene.
    co_await Wait::Realtime(LoadCooldown);
    m_IsLoading = false;
}

void SceneController::OnSceneAppeared(Scene scene)
{
    LastScene = CurrentScene;
    CurrentScene = scene;
    if (UIManager::CheckInstance())
        UIManager::Instance().SceneChanged();
    platform::EventSystem::current().pixelDragThreshold = platform::Device::ScreenHeight() / DragThresholdDivisor;
}

void SceneController::ReleaseUnusedResources()
{
    // Once the new scene has been drawn, what its first frame did not draw belongs to the
    // scene that went: releasing it sooner would make the new scene draw everything afresh.
    // Small shapes stay (the cache keeps them within a budget): the next scene draws them again.
    if (platform::Renderer* renderer = platform::UiSystem::renderer())
        renderer->textures().ReleaseUnused();
}

} // namespace pairwell
