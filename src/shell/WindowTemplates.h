#pragma once

#include "platform/resources/Resources.h"

#include <span>

namespace pairwell {

// A window of the window manager: its resource folder and name, and how it is built.
struct WindowTemplate {
    const char* folder;
    const char* name;
    platform::Resources::Factory factory;
};

// Puts a subsystem's window templates where the window manager opens them by name, and takes
// them away again (tests that build their own).
class WindowTemplates {
public:
    static void Register(std::span<WindowTemplate> templates);
    static void Unregister(std::span<const WindowTemplate> templates);
};

} // namespace pairwell
