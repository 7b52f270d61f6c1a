#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace pairwell::platform {

// Files of the game's assets by resource name ("Sounds/click", "store_sales").
class AssetPath {
public:
    // The installed assets beside the binary, else the checkout's PAIRWELL_ASSETS_DIR, unless set
    // (tests point it at a folder of their own).
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    // Relative, no "." or ".." parts, no backslashes: a name can never reach outside the root.
    static bool IsSafeName(std::string_view name);
    // The first existing file root/name + extension, trying the extensions in order.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& root, std::string_view name,
                                                     std::initializer_list<std::string_view> extensions);
};

} // namespace pairwell::platform
