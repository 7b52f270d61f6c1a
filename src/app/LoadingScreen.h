#pragma once

namespace pairwell::platform {
class GameObject;
}

namespace pairwell {

// What the player sees while the app starts: a full-screen background and the game's name.
class LoadingScreen {
public:
    // Builds the screen as a root of the active scene and returns its layer's object.
    static platform::GameObject* Build();

    static constexpr const char* Title = "Pairwell";
};

} // namespace pairwell
