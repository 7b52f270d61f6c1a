#pragma once

#include <filesystem>

namespace pairwell::platform {

// The player's data folder: preferences, identifiers and service logs live here.
// $XDG_DATA_HOME/pairwell, else ~/.local/share/pairwell, unless set (--data-dir, tests).
class DataFolder {
public:
    static const std::filesystem::path& Path();
    static void SetPath(std::filesystem::path path);
    // Back to the folder the environment names.
    static void UseDefault();

    // The default for the given environment values (either may be null). A relative
    // XDG_DATA_HOME is ignored, as the XDG rules ask.
    static std::filesystem::path Resolve(const char* xdgDataHome, const char* home);

    // Creates the folder when missing; false (logged) when it cannot be made.
    static bool Ensure();
};

} // namespace pairwell::platform
