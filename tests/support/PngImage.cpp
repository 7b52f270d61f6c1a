#include "support/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace pairwell::testsupport {

std::optional<PngImage> PngImage::Load(const std::filesystem::path& file)
{
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        return std::nullopt;
    PngImage image;
    image.m_Width = rgba->w;
    image.m_Height = rgba->h;
    image.m_Pixels.reserve(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            image.m_Pixels.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2]});
    }
    SDL_FreeSurface(rgba);
    return image;
}

PngImage::Rgb PngImage::At(int x, int y) const
{
    if (m_Pixels.empty())
        return {};
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    return m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)];
}

} // namespace pairwell::testsupport
