#pragma once

#include "platform/audio/AudioClip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell::platform {

class GameObject;

// Prefabs and window templates by name ("UI/Dialog/PauseDialog"): each name maps to a function
// that builds the object tree under a parent (or as a root of the active scene when null).
class Resources {
public:
    using Factory = std::function<GameObject*(GameObject* parent)>;

    // Replaces a registration of the same name.
    static void Register(std::string path, Factory factory);
    static void Register(std::string_view folder, std::string_view name, Factory factory);
    static void Unregister(std::string_view path);
    static bool Has(std::string_view path);
    // Names directly in a folder ("UI/Dialog" -> "UI/Dialog/PauseDialog", ...), sorted.
    static std::vector<std::string> NamesIn(std::string_view folder);

    // The built tree; null, with a log line naming the path, when nothing is registered there
    // or the factory built nothing.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

    // A sound by resource name ("Sounds/click") from the running audio backend; null when absent.
    static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);

    // Forgets every registration (tests).
    static void Clear();

private:
    static std::map<std::string, Factory, std::less<>>& Factories();
};

} // namespace pairwell::platform
