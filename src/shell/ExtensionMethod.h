#pragma once

#include "platform/tasks/TaskHandle.h"
#include "shell/ListShuffle.h"

#include <functional>
#include <vector>

namespace pairwell {

namespace platform {
class Component;
class GameObject;
} // namespace platform

class Timer;

// Small helpers every screen uses.
class ExtensionMethod {
public:
    // Shows or hides the object; one already in that state is left untouched.
    static void SafeSetActive(platform::GameObject* gameObject, bool active);

    // Calls back after the given seconds of game time, from a task of the component: the call
    // never comes once the component is gone. An empty callback only waits.
    static platform::TaskHandle DelayInvoke(platform::Component* component, std::function<void()> callback,
                                            float seconds);

    // A game clock added to the object.
    static Timer* CreateTimer(platform::GameObject* gameObject);

    // The game's one list shuffle: every element changes place.
    template <typename T>
    static void Shuffle(std::vector<T>& list)
    {
        pairwell::Shuffle(list);
    }
};

} // namespace pairwell
