#pragma once

#include "platform/core/Scene.h"
#include "platform/core/SceneLoadOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell::platform {

// Scenes are registered by name as functions that build their objects. A load replaces the
// active scene: its objects are destroyed (those kept with DontDestroyOnLoad survive), the new
// scene becomes active and its builder runs, so objects it creates are roots of the new scene.
// Loads are queued and activate one at a time, at the start of a frame's Update phase.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Replaces a registration with the same name.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);

    // Null (logged) when no scene has that name.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // LoadSceneAsync with activation allowed: the scene replaces this one next frame.
    static std::shared_ptr<SceneLoadOperation> LoadScene(std::string_view name);
    // A fresh load of the active scene.
    static std::shared_ptr<SceneLoadOperation> ReloadActiveScene();

    static Scene& GetActiveScene();
    static const std::string& activeSceneName() { return GetActiveScene().name(); }
    // Where objects kept across loads live.
    static Scene& dontDestroyOnLoadScene();
    // Every loaded scene: the active one, then the one of the objects kept across loads.
    static std::vector<Scene*> loadedScenes();

    // Frames a load takes before it can activate (at least 1).
    static void SetLoadFrames(int frames);
    static int loadFrames();
    static bool IsLoading();

    // Advances the queued loads; the frame loop calls it at the start of the Update phase.
    static void Step();
    // Destroys every object of every scene and forgets registrations and loads (tests).
    static void Reset();

    static constexpr const char* kInitialSceneName = "Untitled";
    static constexpr const char* kDontDestroyOnLoadName = "DontDestroyOnLoad";

private:
    struct State;
    // Never freed: scenes are not torn down at process exit.
    static State& S();
    static void Activate(SceneLoadOperation& operation);
    static const Builder* FindBuilder(std::string_view name);
};

} // namespace pairwell::platform
