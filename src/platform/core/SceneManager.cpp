/*
 * Runs scene loads as a queue that Step advances one frame at a time. LoadSceneAsync appends an
 * operation, and Step counts frames on the front one alone. Once that one has its frames and may
 * activate, Activate swaps in a new Scene, tears down the old one and runs the registered builder.
 * An operation held back at the front also holds up the loads behind it.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace pairwell::platform {

struct SceneManager::State {
    std::vector<std::pair<std::string, Builder>> builders;
    std::vector<std::shared_ptr<SceneLoadOperation>> queue;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    int loadFrames = 2;
};

SceneManager::State& SceneManager::S()
{
    static State* state = new State;
    return *state;
}

void SceneManager::Register(std::string name, Builder builder)
{
    auto& builders = S().builders;
    const auto it = std::find_if(builders.begin(), builders.end(), [&](const auto& b) { return b.first == name; });
    if (it != builders.end())
        it->second = std::move(builder);
    else
        builders.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name)
{
    return FindBuilder(name) != nullptr;
}

// The pointer leads into the builders vector, so a later Register that adds a name can invalidate
// it.
const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name)
{
    for (const auto& [registered, builder] : S().builders)
        if (registered == name)
            return &builder;
    return nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name)
{
    if (!IsRegistered(name)) {
        Log::Error("SceneManager: no scene is registered as '{}'", name);
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name));
    S().queue.push_back(operation);
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(std::string_view name)
{
    auto operation = LoadSceneAsync(name);
    if (operation)
        operation->SetAllowSceneActivation(true);
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::ReloadActiveScene()
{
    // Null while the initial scene is active, unless a builder is registered under its name.
    return LoadScene(GetActiveScene().name());
}

// The reference holds until the next activation or Reset, which destroy that Scene.
Scene& SceneManager::GetActiveScene()
{
    auto& active = S().active;
    if (!active)
        active = std::make_unique<Scene>(kInitialSceneName);
    return *active;
}

Scene& SceneManager::dontDestroyOnLoadScene()
{
    auto& persistent = S().persistent;
    if (!persistent)
        persistent = std::make_unique<Scene>(kDontDestroyOnLoadName);
    return *persistent;
}

std::vector<Scene*> SceneManager::loadedScenes()
{
    return {&GetActiveScene(), &dontDestroyOnLoadScene()};
}

void SceneManager::SetLoadFrames(int frames)
{
    // Step divides by this value, so it must not be 0.
    S().loadFrames = std::max(frames, 1);
}

int SceneManager::loadFrames()
{
    return S().loadFrames;
}

bool SceneManager::IsLoading()
{
    return !S().queue.empty();
}

void SceneManager::Step()
{
    State& s = S();
    if (s.queue.empty())
        return;
    // A shared copy keeps the operation alive after the erase below, even if the caller dropped
    // its own.
    const std::shared_ptr<SceneLoadOperation> operation = s.queue.front();
    if (operation->m_FramesLoaded < s.loadFrames) {
        ++operation->m_FramesLoaded;
        // With 2 frames the progress reads 0.45, then 0.9, and that second step may activate
        // within the same call.
        operation->SetProgress(0.9f * static_cast<float>(operation->m_FramesLoaded) / static_cast<float>(s.loadFrames));
        if (operation->m_FramesLoaded < s.loadFrames)
            return;
    }
    if (!operation->allowSceneActivation())
        return;
    s.queue.erase(s.queue.begin());
    Activate(*operation);
}

void SceneManager::Activate(SceneLoadOperation& operation)
{
    State& s = S();
    // The new scene is active before the old one goes, so objects made by a teardown land in it.
    std::unique_ptr<Scene> previous = std::exchange(s.active, std::make_unique<Scene>(operation.sceneName()));
    if (previous)
        previous->DestroyAll();
    previous.reset();
    // An empty function passes the check in LoadSceneAsync but ends in the else branch here.
    if (const Builder* builder = FindBuilder(operation.sceneName()); builder != nullptr && *builder) {
        const Builder build = *builder; // a builder may register scenes
        build(*s.active);
    } else {
        Log::Error("SceneManager: scene '{}' is no longer registered; it stays empty", operation.sceneName());
    }
    // Completed last, so whoever waits on it finds the builder's objects in place.
    operation.Complete();
}

void SceneManager::Reset()
{
    State& s = S();
    s.queue.clear();
    s.builders.clear();
    s.loadFrames = 2;
    // Teardowns may create objects; DestroyAll repeats until the scene is empty.
    if (s.active)
        s.active->DestroyAll();
    if (s.persistent)
        s.persistent->DestroyAll();
    // Released only after both teardowns, so code run by them still reaches the existing scenes.
    s.active.reset();
    s.persistent.reset();
}

} // namespace pairwell::platform
