#include "platform/resources/Resources.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"

namespace pairwell::platform {

std::map<std::string, Resources::Factory, std::less<>>& Resources::Factories()
{
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

void Resources::Register(std::string path, Factory factory)
{
    if (path.empty() || !factory) {
        Log::Error("Resources cannot register an empty name or factory \"{}\"", path);
        return;
    }
    Factories()[std::move(path)] = std::move(factory);
}

void Resources::Register(std::string_view folder, std::string_view name, Factory factory)
{
    std::string path(folder);
    if (!path.empty() && path.back() != '/')
        path += '/';
    Register(path + std::string(name), std::move(factory));
}

void Resources::Unregister(std::string_view path)
{
    const auto found = Factories().find(path);
    if (found != Factories().end())
        Factories().erase(found);
}

bool Resources::Has(std::string_view path)
{
    return Factories().find(path) != Factories().end();
}

std::vector<std::string> Resources::NamesIn(std::string_view folder)
{
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    std::vector<std::string> names;
    for (auto it = Factories().lower_bound(prefix); it != Factories().end(); ++it) {
        const std::string& path = it->first;
        if (path.compare(0, prefix.size(), prefix) != 0)
            break;
        if (path.find('/', prefix.size()) == std::string::npos)
            names.push_back(path);
    }
    return names;
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent)
{
    const auto found = Factories().find(path);
    if (found == Factories().end()) {
        Log::Error("Resources has no prefab named \"{}\"", path);
        return nullptr;
    }
    // Copied first: a factory may register or unregister others while it builds.
    const Factory factory = found->second;
    GameObject* built = factory(parent);
    if (!built)
        Log::Error("Resources prefab \"{}\" built nothing", path);
    return built;
}

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(std::string_view path)
{
    return Audio::Backend().LoadClip(path);
}

void Resources::Clear()
{
    Factories().clear();
}

} // namespace pairwell::platform
