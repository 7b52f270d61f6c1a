/*
 * Turns resource names into files below the assets folder and into short clip names, without
 * opening the sound itself.
 */
#include "platform/audio/AudioClip.h"

#include "platform/resources/AssetPath.h"

namespace pairwell::platform {

AudioClip::AudioClip(std::string name, std::filesystem::path file, float length)
    : m_Name(std::move(name)), m_File(std::move(file)), m_Length(length)
{
}

std::optional<std::filesystem::path> AudioClip::FindFile(const std::filesystem::path& assetsRoot,
                                                         std::string_view resourceName)
{
    return AssetPath::Find(assetsRoot, resourceName, {".ogg", ".wav"});
}

std::string AudioClip::NameOf(std::string_view resourceName)
{
    const auto slash = resourceName.rfind('/');
    // In "Sounds/ui/click" the last slash is at 9, so the name is the text from 10, "click"; a
    // name without a slash is kept whole.
    return std::string(slash == std::string_view::npos ? resourceName : resourceName.substr(slash + 1));
}

} // namespace pairwell::platform
