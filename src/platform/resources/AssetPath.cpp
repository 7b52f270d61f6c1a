#include "platform/resources/AssetPath.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <string>
#include <system_error>

namespace pairwell::platform {

namespace {

std::filesystem::path ExecutableFolder()
{
    char* base = SDL_GetBasePath();
    if (base == nullptr)
        return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

// An installed game keeps its assets beside its binary (bin/../share/pairwell/assets); a binary
// in the build tree uses the checkout's.
std::filesystem::path DefaultRoot()
{
    const std::filesystem::path folder = ExecutableFolder();
    if (!folder.empty()) {
        const std::filesystem::path installed = (folder / PAIRWELL_INSTALLED_ASSETS_DIR).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_directory(installed, error))
            return installed;
    }
    return PAIRWELL_ASSETS_DIR;
}

std::filesystem::path& StoredRoot()
{
    static std::filesystem::path root = [] {
        std::filesystem::path found = DefaultRoot();
        Log::Info("AssetPath assets from {}", found.string());
        return found;
    }();
    return root;
}

} // namespace

const std::filesystem::path& AssetPath::Root()
{
    return StoredRoot();
}

void AssetPath::SetRoot(std::filesystem::path root)
{
    StoredRoot() = std::move(root);
}

bool AssetPath::IsSafeName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos
        || name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos
        || name.find("//") != std::string_view::npos)
        return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".")
            return false;
    return name.back() != '/';
}

std::optional<std::filesystem::path> AssetPath::Find(const std::filesystem::path& root, std::string_view name,
                                                     std::initializer_list<std::string_view> extensions)
{
    if (!IsSafeName(name))
        return std::nullopt;
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = root / (std::string(name) + std::string(extension));
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

} // namespace pairwell::platform
