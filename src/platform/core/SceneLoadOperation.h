#pragma once

#include "platform/core/AsyncOperation.h"

#include <string>

namespace pairwell::platform {

// A scene load under way. Progress climbs to 0.9 while the scene loads; with
// allowSceneActivation false it stops there until it is set true, then the scene replaces the
// previous one at the start of a frame's Update phase and the operation completes.
class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

    const std::string& sceneName() const { return m_SceneName; }
    bool allowSceneActivation() const { return m_AllowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowSceneActivation = allow; }

private:
    friend class SceneManager;

    std::string m_SceneName;
    bool m_AllowSceneActivation = true;
    int m_FramesLoaded = 0;
};

} // namespace pairwell::platform
