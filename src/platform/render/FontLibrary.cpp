/*
 * Opens fonts on first use, caches them by face and pixel size, and measures and draws text with
 * them. Requests go through Get, which starts SDL_ttf when needed and remembers failures so that a
 * face is not retried on every call. The state is one static object without a lock, so calls must
 * not run at the same time on different threads. Replacing a path or shutting down also drops
 * remembered failures and widths.
 */
#include "platform/render/FontLibrary.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <unordered_map>

namespace pairwell::platform {

namespace {

struct State {
    ~State()
    {
        // Fonts close before TTF_Quit, which tears down the library they depend on. After Shutdown
        // the map is empty and the flag false, so nothing is released twice.
        for (auto& [key, font] : fonts)
            TTF_CloseFont(font);
        if (ttfReady)
            TTF_Quit();
    }

    bool ttfReady = false;
    std::array<std::string, 3> paths{PAIRWELL_FONT_REGULAR, PAIRWELL_FONT_BOLD, PAIRWELL_FONT_ICONS};
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    std::set<std::pair<int, int>> failed;
    std::unordered_map<std::string, float> widths;
};

State& S()
{
    static State state;
    return state;
}

int Index(FontFace face)
{
    return static_cast<int>(face);
}

void CloseFace(int face)
{
    auto& fonts = S().fonts;
    for (auto it = fonts.begin(); it != fonts.end();) {
        if (it->first.first == face) {
            TTF_CloseFont(it->second);
            it = fonts.erase(it);
        } else {
            ++it;
        }
    }
    // Forgetting failures lets Get try the face again under a new path. Widths are dropped for all
    // faces, because a face that failed to open has left zeros there.
    std::erase_if(S().failed, [face](const auto& key) { return key.first == face; });
    S().widths.clear();
}

Bitmap FromSurface(SDL_Surface* surface)
{
    // Takes ownership of the surface and frees it on every path; a null one, from a failed render,
    // gives an empty bitmap.
    if (!surface)
        return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
        return {};
    Bitmap bmp(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so pitch can exceed w * 4 and each row is copied on its own.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + static_cast<size_t>(rgba->w) * 4, bmp.At(0, y));
    }
    SDL_FreeSurface(rgba);
    return bmp;
}

} // namespace

std::string FontLibrary::PathOf(FontFace face)
{
    return S().paths[Index(face)];
}

void FontLibrary::SetPath(FontFace face, std::string path)
{
    CloseFace(Index(face));
    S().paths[Index(face)] = std::move(path);
}

TTF_Font* FontLibrary::Get(FontFace face, int px)
{
    auto& s = S();
    // Clamped before the key is built, so 0 px and 1 px share one open font.
    px = std::clamp(px, 1, 1000);
    const auto key = std::make_pair(Index(face), px);
    if (auto it = s.fonts.find(key); it != s.fonts.end())
        return it->second;
    if (s.failed.count(key))
        return nullptr;
    if (!s.ttfReady) {
        if (TTF_Init() != 0) {
            Log::Error("FontLibrary TTF_Init failed: {}", TTF_GetError());
            // Only this face and size is marked, so a request for another one tries TTF_Init
            // again.
            s.failed.insert(key);
            return nullptr;
        }
        s.ttfReady = true;
    }
    TTF_Font* font = TTF_OpenFont(s.paths[key.first].c_str(), px);
    if (!font) {
        Log::Error("FontLibrary cannot open {} at {} px: {}", s.paths[key.first], px, TTF_GetError());
        s.failed.insert(key);
        return nullptr;
    }
    s.fonts[key] = font;
    return font;
}

bool FontLibrary::Available(FontFace face, int px)
{
    return Get(face, px) != nullptr;
}

float FontLibrary::Width(FontFace face, int px, std::string_view utf8)
{
    if (utf8.empty())
        return 0.0f;
    std::string key = std::to_string(Index(face)) + '|' + std::to_string(px) + '|';
    key.append(utf8);
    auto& widths = S().widths;
    if (auto it = widths.find(key); it != widths.end())
        return it->second;
    TTF_Font* font = Get(face, px);
    int w = 0;
    int h = 0;
    // The copy supplies the terminating zero that a string_view does not promise.
    if (font)
        TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    // Bounds the memory that changing texts can take; dropped widths are simply measured again.
    if (widths.size() > 20000)
        widths.clear();
    widths.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w);
}

float FontLibrary::LineHeight(FontFace face, int px)
{
    TTF_Font* font = Get(face, px);
    // Without a font the pixel size stands in, so lines still have a height.
    return font ? static_cast<float>(TTF_FontHeight(font)) : static_cast<float>(px);
}

float FontLibrary::Ascent(FontFace face, int px)
{
    TTF_Font* font = Get(face, px);
    return font ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(px);
}

Bitmap FontLibrary::RenderText(FontFace face, int px, std::string_view utf8)
{
    TTF_Font* font = Get(face, px);
    if (!font || utf8.empty())
        return {};
    return FromSurface(TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255}));
}

Bitmap FontLibrary::RenderGlyph(FontFace face, int px, char32_t codePoint)
{
    TTF_Font* font = Get(face, px);
    if (!font || codePoint == 0)
        return {};
    return FromSurface(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255}));
}

void FontLibrary::Shutdown()
{
    for (int face = 0; face < 3; ++face)
        CloseFace(face);
    // Clearing the flag lets a later Get start SDL_ttf again.
    if (S().ttfReady) {
        TTF_Quit();
        S().ttfReady = false;
    }
}

} // namespace pairwell::platform
