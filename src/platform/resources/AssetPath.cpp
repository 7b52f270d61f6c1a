#include "platform/resources/AssetPath.h"

#include <string>
#include <system_error>

namespace pairwell::platform {

namespace {

std::filesystem::path& StoredRoot()
{
    static std::filesystem::path root = PAIRWELL_ASSETS_DIR;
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
