/*
 * Holds one process-wide list of layer names, where a name's position is its drawing order.
 * Lookups are linear and fall back to "Default", which SetNames keeps in the list.
 */
#include "platform/ui/SortingLayers.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <set>

namespace pairwell::platform {

namespace {

std::vector<std::string> DefaultNames()
{
    return {"Background", "Default", "Game", "UI", "Dialog", "Top"};
}

std::vector<std::string>& Layers()
{
    static std::vector<std::string> names = DefaultNames();
    return names;
}

std::set<std::string, std::less<>>& Warned()
{
    static std::set<std::string, std::less<>> warned;
    return warned;
}

} // namespace

const std::vector<std::string>& SortingLayers::Names()
{
    return Layers();
}

void SortingLayers::SetNames(std::vector<std::string> names)
{
    // IndexOf calls itself with "Default" for an unknown name, so without this entry it would
    // recurse without end.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Layers() = std::move(names);
    // A name warned about under the old list may be reported again under the new one.
    Warned().clear();
}

int SortingLayers::IndexOf(std::string_view name)
{
    const auto& names = Layers();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    // insert reports true only for a name not yet in the set, which limits the warning to the
    // first lookup.
    if (Warned().insert(std::string(name)).second)
        Log::Warning("SortingLayers unknown layer {}, drawn as Default", name);
    return IndexOf("Default");
}

void SortingLayers::Reset()
{
    Layers() = DefaultNames();
    Warned().clear();
}

} // namespace pairwell::platform
