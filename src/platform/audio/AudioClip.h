#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell::platform {

// A sound file found by resource name ("Sounds/click" -> <assets>/Sounds/click.ogg or .wav).
// Decoding is the backend's business; the clip only says where the sound is and what it is called.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file, float length);

    // The last part of the resource name ("click" for "Sounds/click").
    const std::string& Name() const { return m_Name; }
    const std::filesystem::path& File() const { return m_File; }
    // Seconds; 0 when the backend could not tell.
    float Length() const { return m_Length; }

    // The file behind a resource name, absent when there is none. Names that could leave the
    // assets folder ("..", absolute paths) find nothing.
    static std::optional<std::filesystem::path> FindFile(const std::filesystem::path& assetsRoot,
                                                         std::string_view resourceName);
    static std::string NameOf(std::string_view resourceName);

private:
    std::string m_Name;
    std::filesystem::path m_File;
    float m_Length;
};

} // namespace pairwell::platform
