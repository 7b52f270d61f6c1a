#include "platform/render/Sprite.h"

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/IconFont.h"
#include "platform/render/ShapeRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace pairwell::platform {

namespace {

// Centres a glyph in a bitmap of the requested size.
Bitmap Centered(const Bitmap& glyph, int w, int h)
{
    Bitmap out(w, h);
    for (size_t i = 0; i < out.pixels.size(); i += 4)
        out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = 255;
    const int ox = (w - glyph.width) / 2;
    const int oy = (h - glyph.height) / 2;
    for (int y = 0; y < glyph.height; ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= h)
            continue;
        for (int x = 0; x < glyph.width; ++x) {
            const int tx = x + ox;
            if (tx >= 0 && tx < w)
                out.At(tx, ty)[3] = glyph.At(x, y)[3];
        }
    }
    return out;
}

} // namespace

Sprite::Ptr Sprite::Solid(Vector2 nativeSize)
{
    return Ptr(new Sprite(SpriteKind::Solid, nativeSize));
}

Sprite::Ptr Sprite::RoundedRect(float radius, Vector2 nativeSize)
{
    auto* s = new Sprite(SpriteKind::RoundedRect, nativeSize);
    s->m_Radius = std::max(0.0f, radius);
    return Ptr(s);
}

Sprite::Ptr Sprite::Circle(float diameter)
{
    return Ellipse({diameter, diameter});
}

Sprite::Ptr Sprite::Ellipse(Vector2 nativeSize)
{
    return Ptr(new Sprite(SpriteKind::Ellipse, nativeSize));
}

Sprite::Ptr Sprite::Ring(float thickness, float diameter)
{
    auto* s = new Sprite(SpriteKind::Ring, {diameter, diameter});
    s->m_Radius = std::max(0.0f, thickness);
    return Ptr(s);
}

Sprite::Ptr Sprite::Gradient(Color from, Color to, bool vertical, Vector2 nativeSize)
{
    auto* s = new Sprite(SpriteKind::Gradient, nativeSize);
    s->m_From = from;
    s->m_To = to;
    s->m_Vertical = vertical;
    return Ptr(s);
}

Sprite::Ptr Sprite::SoftRect(float radius, float softness, Vector2 nativeSize)
{
    auto* s = new Sprite(SpriteKind::SoftRect, nativeSize);
    s->m_Radius = std::max(0.0f, radius);
    s->m_Softness = std::max(0.0f, softness);
    return Ptr(s);
}

Sprite::Ptr Sprite::Glow(float softness, Vector2 nativeSize)
{
    auto* s = new Sprite(SpriteKind::Glow, nativeSize);
    s->m_Radius = std::clamp(softness, 0.0f, 1.0f);
    return Ptr(s);
}

Sprite::Ptr Sprite::Icon(const std::string& name, float size)
{
    auto* s = new Sprite(SpriteKind::Icon, {size, size});
    s->m_CodePoint = IconFont::CodePoint(name);
    s->m_Name = name;
    return Ptr(s);
}

Sprite::Ptr Sprite::IconCode(char32_t codePoint, float size)
{
    auto* s = new Sprite(SpriteKind::Icon, {size, size});
    s->m_CodePoint = codePoint;
    s->m_Name = fmt::format("u{:x}", static_cast<std::uint32_t>(codePoint));
    return Ptr(s);
}

Sprite::Ptr Sprite::Picture(Bitmap bitmap, std::string name)
{
    auto* s = new Sprite(SpriteKind::Picture, {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)});
    s->m_Name = std::move(name);
    s->m_Bitmap = std::make_shared<const Bitmap>(std::move(bitmap));
    return Ptr(s);
}

Sprite::Ptr Sprite::Load(const std::string& path)
{
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Sprite cannot load {}: {}", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        Log::Error("Sprite cannot convert {}: {}", path, SDL_GetError());
        return nullptr;
    }
    Bitmap bmp(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + static_cast<size_t>(rgba->w) * 4, bmp.At(0, y));
    }
    SDL_FreeSurface(rgba);
    return Picture(std::move(bmp), path);
}

const std::string& Sprite::Key(int pxWidth, int pxHeight, float pxPerUnit) const
{
    KeyMemo& memo = m_KeyMemo;
    if (memo.pxWidth != pxWidth || memo.pxHeight != pxHeight || memo.pxPerUnit != pxPerUnit) {
        memo.key = MakeKey(pxWidth, pxHeight, pxPerUnit);
        memo.pxWidth = pxWidth;
        memo.pxHeight = pxHeight;
        memo.pxPerUnit = pxPerUnit;
    }
    return memo.key;
}

std::string Sprite::MakeKey(int pxWidth, int pxHeight, float pxPerUnit) const
{
    if (m_Kind == SpriteKind::Gradient)
        (m_Vertical ? pxWidth : pxHeight) = GradientStrip;
    switch (m_Kind) {
    case SpriteKind::Solid: return "solid";
    case SpriteKind::Picture: return fmt::format("pic:{}:{}", m_Name, static_cast<const void*>(m_Bitmap.get()));
    case SpriteKind::RoundedRect:
    case SpriteKind::Ring:
        return fmt::format("{}:{}x{}:{}", static_cast<int>(m_Kind), pxWidth, pxHeight,
                           std::lround(m_Radius * pxPerUnit * 4.0f));
    case SpriteKind::Ellipse: return fmt::format("ell:{}x{}", pxWidth, pxHeight);
    case SpriteKind::Gradient:
        return fmt::format("grad:{}x{}:{}:{},{},{},{}:{},{},{},{}", pxWidth, pxHeight, m_Vertical, m_From.r, m_From.g,
                           m_From.b, m_From.a, m_To.r, m_To.g, m_To.b, m_To.a);
    case SpriteKind::SoftRect:
        return fmt::format("soft:{}x{}:{}:{}", pxWidth, pxHeight, std::lround(m_Radius * pxPerUnit * 4.0f),
                           std::lround(m_Softness * pxPerUnit * 4.0f));
    case SpriteKind::Glow: return fmt::format("glow:{}x{}:{}", pxWidth, pxHeight, std::lround(m_Radius * 256.0f));
    case SpriteKind::Icon: return fmt::format("icon:{:x}:{}x{}", static_cast<std::uint32_t>(m_CodePoint), pxWidth, pxHeight);
    }
    return {};
}

Bitmap Sprite::Rasterize(int pxWidth, int pxHeight, float pxPerUnit) const
{
    const int w = std::clamp(pxWidth, 1, 4096);
    const int h = std::clamp(pxHeight, 1, 4096);
    switch (m_Kind) {
    case SpriteKind::Solid: return ShapeRasterizer::Solid(4, 4);
    case SpriteKind::Picture: return m_Bitmap ? *m_Bitmap : Bitmap();
    case SpriteKind::RoundedRect: return ShapeRasterizer::RoundedRect(w, h, m_Radius * pxPerUnit);
    case SpriteKind::Ellipse: return ShapeRasterizer::Ellipse(w, h);
    case SpriteKind::Ring: return ShapeRasterizer::Ring(w, h, m_Radius * pxPerUnit);
    // A gradient changes along one axis only: a strip of it, stretched when drawn, looks the same
    // and a full-screen sky costs kilobytes instead of megabytes.
    case SpriteKind::Gradient:
        return ShapeRasterizer::Gradient(m_Vertical ? GradientStrip : w, m_Vertical ? h : GradientStrip, m_From, m_To,
                                         m_Vertical);
    case SpriteKind::Glow: return ShapeRasterizer::Glow(w, h, m_Radius);
    case SpriteKind::SoftRect: return ShapeRasterizer::SoftRect(w, h, m_Radius * pxPerUnit, m_Softness * pxPerUnit);
    case SpriteKind::Icon: return Centered(FontLibrary::RenderGlyph(FontFace::Icons, std::min(w, h), m_CodePoint), w, h);
    }
    return {};
}

} // namespace pairwell::platform
