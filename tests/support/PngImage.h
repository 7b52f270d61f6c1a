#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace pairwell::testsupport {

// A screenshot read back as plain RGB pixels, for tests that check what a player would see.
class PngImage {
public:
    struct Rgb {
        std::uint8_t r = 0, g = 0, b = 0;
    };

    // None when the file is missing or not an image.
    static std::optional<PngImage> Load(const std::filesystem::path& file);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Clamped to the picture, so a rectangle at its edge may be sampled whole.
    Rgb At(int x, int y) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Rgb> m_Pixels;
};

} // namespace pairwell::testsupport
