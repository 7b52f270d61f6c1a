#pragma once

#include "shell/LoadController.h"

namespace pairwell {

namespace platform {
class GameObject;
}

// The loading scene's managers: the persistent app and ads managers and the load controller,
// which starts the other managers and the music on its first frame.
class StartupManagers {
public:
    static constexpr const char* Music = LoadController::Music;

    static platform::GameObject* Create();
};

} // namespace pairwell
