#pragma once

#include "platform/core/ComponentBase.h"

namespace pairwell {

namespace platform {
class GameObject;
}

// Starts the game's managers from the loading scene: the persistent app and ads managers live
// on its object, and on its first frame the analytics manager is initialised, the remote
// configuration fetched, the audio and window managers initialised and the music begun.
class StartupManagers : public platform::ComponentBase<StartupManagers> {
public:
    static constexpr const char* Music = "bg_music_1";

    static platform::GameObject* Create();

protected:
    void Start() override;

private:
    static void StartRemoteConfiguration();
};

} // namespace pairwell
