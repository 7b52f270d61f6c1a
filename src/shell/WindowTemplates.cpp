/*
 * Feeds a table of window templates to the resource registry; registering moves each factory out,
 * while folder and name stay usable for Unregister, which joins them into one path.
 */
#include "shell/WindowTemplates.h"

#include <string>
#include <utility>

namespace pairwell {

void WindowTemplates::Register(std::span<WindowTemplate> templates)
{
    for (WindowTemplate& entry : templates)
        platform::Resources::Register(entry.folder, entry.name, std::move(entry.factory));
}

void WindowTemplates::Unregister(std::span<const WindowTemplate> templates)
{
    for (const WindowTemplate& entry : templates)
        platform::Resources::Unregister(std::string(entry.folder) + "/" + entry.name);
}

} // namespace pairwell
