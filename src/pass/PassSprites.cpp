#include "pass/PassSprites.h"

#include "platform/render/Bitmap.h"
#include "platform/render/ShapeRasterizer.h"
#include "shell/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <tuple>
#include <vector>

namespace pairwell {

namespace {

using platform::Bitmap;
using platform::Color;
using platform::ShapeRasterizer;
using Look = Theme::Pass;

// The density of the picture being drawn.
float g_PxPerUnit = 1.0f;

// A signed distance in pixels.
int Offset(float units)
{
    return static_cast<int>(std::lround(units * g_PxPerUnit));
}

// A length in pixels, at least one.
int Px(float units)
{
    return std::max(1, Offset(units));
}

// Lays a white coverage bitmap tinted by color over dst, its top left corner at (left, top).
void Over(Bitmap& dst, const Bitmap& coverage, int left, int top, Color color)
{
    for (int y = 0; y < coverage.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= dst.height)
            continue;
        for (int x = 0; x < coverage.width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= dst.width)
                continue;
            const float a = coverage.Get(x, y).a * color.a;
            if (a <= 0.0f)
                continue;
            const Color below = dst.Get(tx, ty);
            const float out = a + below.a * (1.0f - a);
            const auto mix = [&](float src, float under) { return (src * a + under * below.a * (1.0f - a)) / out; };
            dst.Set(tx, ty, {mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), out});
        }
    }
}

// A shape of size (w, h) units centred on (cx, cy) units from the picture's centre, y up.
void Stamp(Bitmap& dst, const Bitmap& coverage, float cx, float cy, Color color)
{
    const int left = dst.width / 2 + Offset(cx) - coverage.width / 2;
    const int top = dst.height / 2 - Offset(cy) - coverage.height / 2;
    Over(dst, coverage, left, top, color);
}

Bitmap Glyph(char32_t code, float size)
{
    return platform::Sprite::IconCode(code, size)->Rasterize(Px(size), Px(size), g_PxPerUnit);
}

constexpr std::array<char32_t, 4> PropGlyphs = {Theme::Glyph::Undo, Theme::Glyph::Shuffle, Theme::Glyph::SwapHoriz,
                                                Theme::Glyph::Lightbulb};
constexpr std::array<Color, 4> PropColors = {Look::UndoDisc, Look::ShuffleDisc, Look::SwapDisc, Look::HintDisc};

struct Spot {
    float x, y;
};

// Where the discs of n props stand, and how large they are.
std::vector<Spot> Spots(int n, float& diameter)
{
    switch (n) {
    case 1: diameter = 130.0f; return {{0, 0}};
    case 2: diameter = 100.0f; return {{-56, 0}, {56, 0}};
    case 3: diameter = 90.0f; return {{-62, -24}, {62, -24}, {0, 26}};
    default: diameter = 68.0f; return {{-38, 36}, {38, 36}, {-38, -36}, {38, -36}};
    }
}

// The picture is as large as its discs and their shadow, so no blank pixels are drawn.
platform::Vector2 Bounds(const std::vector<Spot>& spots, float diameter)
{
    float x = 0.0f;
    float y = 0.0f;
    for (const Spot spot : spots) {
        x = std::max(x, std::abs(spot.x));
        y = std::max(y, std::abs(spot.y));
    }
    const float margin = diameter * 0.12f + 2.0f;
    return {2.0f * (x + diameter / 2.0f) + margin, 2.0f * (y + diameter / 2.0f) + 2.0f * margin};
}

platform::Sprite::Ptr DrawPropPicture(int number)
{
    std::vector<int> types;
    for (int type = 0; type < 4; ++type)
        if (((number + 1) >> type) & 1)
            types.push_back(type);
    float diameter = 0.0f;
    const std::vector<Spot> spots = Spots(static_cast<int>(types.size()), diameter);
    const platform::Vector2 size = Bounds(spots, diameter);
    Bitmap picture(Px(size.x), Px(size.y));
    const Bitmap disc = ShapeRasterizer::Ellipse(Px(diameter), Px(diameter));
    const Bitmap rim = ShapeRasterizer::Ring(Px(diameter), Px(diameter), Px(diameter * 0.06f));
    const Bitmap shadow = ShapeRasterizer::Ellipse(Px(diameter), Px(diameter));
    for (std::size_t i = 0; i < types.size(); ++i) {
        const Spot at = spots[i];
        Stamp(picture, shadow, at.x, at.y - diameter * 0.06f, Color(0.0f, 0.0f, 0.0f, 0.35f));
        Stamp(picture, disc, at.x, at.y, PropColors[types[i]]);
        Stamp(picture, rim, at.x, at.y, Color(1.0f, 1.0f, 1.0f, 0.35f));
        Stamp(picture, Glyph(PropGlyphs[types[i]], diameter * 0.62f), at.x, at.y, Color::White());
    }
    return platform::Sprite::Picture(std::move(picture), fmt::format("PassSprites/Props{}@{}", number + 1, g_PxPerUnit));
}

constexpr std::array<Color, 3> BoxColors = {Look::BoxSmall, Look::BoxMedium, Look::BoxLarge};

Color Darker(Color c, float k)
{
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A gift box; larger boxes stand taller and wider in the same picture.
platform::Sprite::Ptr DrawBox(int box, bool opened)
{
    constexpr platform::Vector2 Size{220.0f, 170.0f};
    Bitmap picture(Px(Size.x), Px(Size.y));
    const float k = 0.78f + 0.11f * static_cast<float>(box);
    const Color body = BoxColors[box];
    const float bodyW = 150.0f * k;
    const float bodyH = 96.0f * k;
    const float bodyY = -70.0f + bodyH / 2.0f;
    const float lidW = bodyW + 20.0f;
    const float lidH = 32.0f * k;
    const float lidY = bodyY + bodyH / 2.0f + lidH / 2.0f - 4.0f + (opened ? 30.0f : 0.0f);
    if (opened) {
        Stamp(picture, ShapeRasterizer::Glow(Px(170.0f * k), Px(130.0f * k), 1.0f), 0.0f, bodyY + bodyH / 2.0f,
              Color::FromHex(0xFFE6A0C0, true));
        for (const Spot star : {Spot{-40, 58}, Spot{8, 72}, Spot{46, 50}})
            Stamp(picture, Glyph(Theme::Pass::StarGlyph, 30.0f), star.x * k, star.y * k, Look::BoxRibbon);
    }
    Stamp(picture, ShapeRasterizer::RoundedRect(Px(bodyW), Px(bodyH), Px(14.0f)), 0.0f, bodyY, body);
    Stamp(picture, ShapeRasterizer::Solid(Px(24.0f * k), Px(bodyH)), 0.0f, bodyY, Look::BoxRibbon);
    Stamp(picture, ShapeRasterizer::RoundedRect(Px(lidW), Px(lidH), Px(10.0f)), 0.0f, lidY, Darker(body, 0.82f));
    Stamp(picture, ShapeRasterizer::Solid(Px(26.0f * k), Px(lidH)), 0.0f, lidY, Look::BoxRibbon);
    if (!opened) {
        const Bitmap loop = ShapeRasterizer::Ring(Px(40.0f * k), Px(30.0f * k), Px(9.0f));
        Stamp(picture, loop, -20.0f * k, lidY + lidH / 2.0f + 10.0f * k, Look::BoxRibbon);
        Stamp(picture, loop, 20.0f * k, lidY + lidH / 2.0f + 10.0f * k, Look::BoxRibbon);
    }
    return platform::Sprite::Picture(std::move(picture),
                                     fmt::format("PassSprites/Box{}{}@{}", box, opened ? "Opened" : "Closed", g_PxPerUnit));
}

platform::Sprite::Ptr DrawStar(bool reached)
{
    const float size = Look::StarSize;
    Bitmap picture(Px(size), Px(size));
    if (reached) {
        Stamp(picture, ShapeRasterizer::Glow(Px(size), Px(size), 1.0f), 0.0f, 0.0f, Color::FromHex(0xFFD16670, true));
        Stamp(picture, Glyph(Look::StarGlyph, size * 0.92f), 0.0f, 0.0f, Look::StarReached);
    } else {
        Stamp(picture, Glyph(Look::StarGlyph, size * 0.86f), 0.0f, 0.0f, Look::StarAhead);
    }
    return platform::Sprite::Picture(std::move(picture), fmt::format("PassSprites/Star{}@{}", reached ? "Reached" : "Ahead", g_PxPerUnit));
}


// One picture per kind, index and density, drawn on first use.
platform::Sprite::Ptr Cached(int kind, int index, float pxPerUnit, platform::Sprite::Ptr (*draw)(int))
{
    static std::map<std::tuple<int, int, long>, platform::Sprite::Ptr> pictures;
    const float density = std::clamp(pxPerUnit, 0.25f, 4.0f);
    const auto key = std::make_tuple(kind, index, std::lround(density * 1000.0f));
    auto found = pictures.find(key);
    if (found != pictures.end())
        return found->second;
    g_PxPerUnit = density;
    return pictures.emplace(key, draw(index)).first->second;
}

platform::Sprite::Ptr DrawBoxPicture(int index)
{
    return DrawBox(index / 2, index % 2 == 1);
}

platform::Sprite::Ptr DrawStarPicture(int index)
{
    return DrawStar(index == 1);
}

} // namespace

platform::Sprite::Ptr PassSprites::PropPicture(int number, float pxPerUnit)
{
    return Cached(0, number >= 0 && number < PropPictureCount ? number : 0, pxPerUnit, DrawPropPicture);
}

platform::Sprite::Ptr PassSprites::BoxPicture(int box, bool opened, float pxPerUnit)
{
    return Cached(1, std::clamp(box, 0, BoxCount - 1) * 2 + (opened ? 1 : 0), pxPerUnit, DrawBoxPicture);
}

platform::Sprite::Ptr PassSprites::Star(bool reached, float pxPerUnit)
{
    return Cached(2, reached ? 1 : 0, pxPerUnit, DrawStarPicture);
}

} // namespace pairwell
