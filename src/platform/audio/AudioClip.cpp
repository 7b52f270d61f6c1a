#include "platform/audio/AudioClip.h"

#include <system_error>

namespace pairwell::platform {

namespace {

bool IsSafeResourceName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos
        || name.find('\0') != std::string_view::npos)
        return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".")
            return false;
    return true;
}

} // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float length)
    : m_Name(std::move(name)), m_File(std::move(file)), m_Length(length)
{
}

std::optional<std::filesystem::path> AudioClip::FindFile(const std::filesystem::path& assetsRoot,
                                                         std::string_view resourceName)
{
    if (!IsSafeResourceName(resourceName))
        return std::nullopt;
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path candidate = assetsRoot / (std::string(resourceName) + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

std::string AudioClip::NameOf(std::string_view resourceName)
{
    const auto slash = resourceName.rfind('/');
    return std::string(slash == std::string_view::npos ? resourceName : resourceName.substr(slash + 1));
}

} // namespace pairwell::platform
