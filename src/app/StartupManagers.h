#pragma once

#include "platform/core/ComponentBase.h"

namespace pairwell {

namespace platform {
class GameObject;
}

// Starts the game's managers from the loading scene: the persistent app and ads managers live
// on its object, and on its first frame the analytics, audio and window managers are
// initialised in that order and the music begins.
class StartupManagers : public platform::ComponentBase<StartupManagers> {
public:
    static constexpr const char* Music = "bg_music_1";

    static platform::GameObject* Create();

protected:
    void Start() override;
};

} // namespace pairwell
