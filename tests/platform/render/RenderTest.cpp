#include "platform/render/IconFont.h"
#include "platform/render/Material.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ShapeRasterizer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pairwell::platform {
namespace {

int Alpha(const Bitmap& b, int x, int y)
{
    return b.At(x, y)[3];
}

TEST(ShapeRasterizer, RoundedRectIsOpaqueInsideClearInCornersSoftOnEdges)
{
    const Bitmap b = ShapeRasterizer::RoundedRect(100, 60, 20);
    EXPECT_EQ(Alpha(b, 50, 30), 255);
    EXPECT_EQ(Alpha(b, 0, 0), 0);
    EXPECT_EQ(Alpha(b, 50, 0), 255); // straight edges fall on pixel borders: crisp
    EXPECT_EQ(Alpha(b, 0, 30), 255);
    EXPECT_GT(Alpha(b, 5, 6), 100); // on the corner's curve: partly covered
    EXPECT_LT(Alpha(b, 5, 6), 230);
}

TEST(ShapeRasterizer, SoftRectIsOpaqueInsideAndFadesSteadilyToNothingAtItsBorder)
{
    const Bitmap b = ShapeRasterizer::SoftRect(200, 120, 30, 40);
    EXPECT_EQ(Alpha(b, 100, 60), 255);
    EXPECT_EQ(Alpha(b, 100, 40), 255); // the fade is only the outer 40 pixels
    EXPECT_LE(Alpha(b, 100, 0), 2);
    EXPECT_LE(Alpha(b, 0, 60), 2);
    EXPECT_EQ(Alpha(b, 0, 0), 0);
    int previous = -1;
    for (int y = 0; y <= 40; ++y) {
        EXPECT_GE(Alpha(b, 100, y), previous) << y;
        previous = Alpha(b, 100, y);
    }
    EXPECT_GT(Alpha(b, 100, 20), 80);
    EXPECT_LT(Alpha(b, 100, 20), 180);
}

TEST(Sprite, ASoftRectOfAnotherSizeOrSoftnessIsAnotherTexture)
{
    NullRenderer r;
    r.BeginFrame(Color::Black());
    const Texture* shadow = r.SpriteTexture(*Sprite::SoftRect(20, 36), 300, 200, 0.5f);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(r.SpriteTexture(*Sprite::SoftRect(20, 36), 300, 200, 0.5f), shadow);
    EXPECT_NE(r.SpriteTexture(*Sprite::SoftRect(20, 36), 310, 200, 0.5f), shadow);
    EXPECT_NE(r.SpriteTexture(*Sprite::SoftRect(20, 12), 300, 200, 0.5f), shadow);
}

TEST(ShapeRasterizer, EllipseRingAndGradient)
{
    const Bitmap circle = ShapeRasterizer::Ellipse(64, 64);
    EXPECT_EQ(Alpha(circle, 32, 32), 255);
    EXPECT_EQ(Alpha(circle, 2, 2), 0);
    const Bitmap ring = ShapeRasterizer::Ring(64, 64, 8);
    EXPECT_EQ(Alpha(ring, 32, 32), 0);
    EXPECT_EQ(Alpha(ring, 32, 3), 255);
    const Bitmap grad = ShapeRasterizer::Gradient(4, 11, Color::Black(), Color::White(), true);
    EXPECT_EQ(grad.At(0, 0)[0], 0);
    EXPECT_EQ(grad.At(0, 10)[0], 255);
    EXPECT_EQ(grad.At(3, 5)[1], 128);
}

Bitmap Filled(Color c, int size = 16)
{
    Bitmap b(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            b.Set(x, y, c);
    return b;
}

TEST(Material, HueShiftTurnsTheColourWheel)
{
    Material m(MaterialEffect::HueShift);
    m.SetFloat("_Hue", 1.0f / 3.0f);
    Bitmap red = Filled(Color::FromHex(0xFF0000));
    m.Apply(red);
    EXPECT_EQ(red.Get(3, 3), Color::FromHex(0x00FF00));
    m.SetFloat("_Hue", -1.0f / 3.0f); // the other way round
    Bitmap again = Filled(Color::FromHex(0xFF0000));
    m.Apply(again);
    EXPECT_EQ(again.Get(3, 3), Color::FromHex(0x0000FF));
    // A hue of 0 draws the plain picture, with no texture of its own.
    m.SetFloat("_Hue", 0);
    EXPECT_EQ(m.Key(), "");
    m.SetFloat("_Hue", 0.25f);
    const std::string quarter = m.Key();
    m.SetFloat("_Hue", 0.26f);
    EXPECT_NE(m.Key(), quarter);
}

// A white square of the given size under the moon's phase at that range.
Bitmap ShadedMoon(float range, int size)
{
    Material m(MaterialEffect::MoonPhase);
    m.SetFloat("_Range", range);
    Bitmap b = Filled(Color::White(), size);
    m.Apply(b);
    return b;
}

TEST(Material, MoonShadowSlidesAcrossWithRange)
{
    auto shade = [](float range) { return ShadedMoon(range, 40); };
    const Bitmap fresh = shade(0.0f); // the shadow covers the disc
    EXPECT_LT(fresh.Get(20, 20).r, 0.3f);
    const Bitmap full = shade(1.0f); // the shadow has slid off
    EXPECT_EQ(full.Get(20, 20).r, 1.0f);
    const Bitmap half = shade(0.5f); // shadow centred on the right edge
    EXPECT_EQ(half.Get(2, 20).r, 1.0f);
    EXPECT_LT(half.Get(30, 20).r, 0.3f);
    const Bitmap other = shade(-0.5f);
    EXPECT_LT(other.Get(8, 20).r, 0.3f);
    EXPECT_EQ(other.Get(37, 20).r, 1.0f);
}

// Near full the shadow disc only grazes the rim: the lens it cuts is a pixel deep and reads as a
// jagged notch, so it waits until it is deeper and then darkens gradually.
TEST(Material, AShadowThatOnlyGrazesTheFullMoonLeavesNoNotch)
{
    auto darkest = [](float range) {
        const Bitmap b = ShadedMoon(range, 256);
        float least = 1.0f;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                least = std::min(least, b.Get(x, y).r);
        return least;
    };
    EXPECT_EQ(darkest(1.0f), 1.0f);
    EXPECT_EQ(darkest(-0.995f), 1.0f) << "a lens about a pixel deep is not drawn";
    const float thin = darkest(0.97f);
    const float deep = darkest(0.8f);
    EXPECT_LT(thin, 1.0f) << "a thin crescent of shadow starts to show";
    EXPECT_GT(thin, deep + 0.2f) << "and darkens as it deepens";
    EXPECT_LT(deep, 0.3f);
}

TEST(Material, MoonShadowCanFadeTheDarkPartToo)
{
    Material m(MaterialEffect::MoonPhase);
    m.SetFloat("_Range", 0.5f);
    m.SetFloat("_ShadowAlpha", 0.25f);
    Bitmap b = Filled(Color::White(), 40);
    m.Apply(b);
    EXPECT_EQ(b.At(2, 20)[3], 255); // lit: as it was
    EXPECT_NEAR(b.At(30, 20)[3], 64, 1);
    const std::string faded = m.Key();
    m.SetFloat("_ShadowAlpha", 1.0f);
    EXPECT_NE(m.Key(), faded);
}

TEST(Material, NearbyHuesShareOneTextureAndVisibleStepsMakeANewOne)
{
    NullRenderer r;
    const auto picture = Sprite::Picture(Filled(Color::FromHex(0x3050C0), 8), "sky");
    Material m(MaterialEffect::HueShift);
    r.BeginFrame(Color::Black());
    m.SetFloat("_Hue", 0.2f);
    const Texture* first = r.SpriteTexture(*picture, 8, 8, 1.0f, &m);
    m.SetFloat("_Hue", 0.2f + 1.0f / 4000.0f);
    EXPECT_EQ(r.SpriteTexture(*picture, 8, 8, 1.0f, &m), first);
    m.SetFloat("_Hue", 0.21f);
    EXPECT_NE(r.SpriteTexture(*picture, 8, 8, 1.0f, &m), first);
    // Half a turn either way is the same colour.
    m.SetFloat("_Hue", 0.5f);
    const Texture* half = r.SpriteTexture(*picture, 8, 8, 1.0f, &m);
    m.SetFloat("_Hue", -0.5f);
    EXPECT_EQ(r.SpriteTexture(*picture, 8, 8, 1.0f, &m), half);
    EXPECT_EQ(r.texturesCreated(), 3);
}

TEST(Material, ImageGetsItsOwnCopyOnFirstUse)
{
    auto shared = Material::Create(MaterialEffect::HueShift);
    Image a;
    Image b;
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    a.material()->SetFloat("_Hue", 0.2f);
    EXPECT_FLOAT_EQ(a.material()->GetFloat("_Hue"), 0.2f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Hue"), 0.0f);
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(a.material(), a.material()); // one copy, not one per call
}

TEST(TextureCache, ReleasesLeastRecentlyUsedOverBudgetButNotThisFramesTextures)
{
    TextureCache cache(3 * 16 * 16 * 4);
    for (int i = 0; i < 3; ++i)
        cache.Put("t" + std::to_string(i), std::make_shared<Texture>(16, 16));
    cache.BeginFrame();
    cache.BeginFrame();
    cache.Find("t2");
    cache.Put("t3", std::make_shared<Texture>(16, 16));
    cache.BeginFrame();
    EXPECT_EQ(cache.Find("t0"), nullptr);
    EXPECT_NE(cache.Find("t2"), nullptr);
    EXPECT_NE(cache.Find("t3"), nullptr);
    EXPECT_LE(cache.bytes(), 3u * 16 * 16 * 4);
}

TEST(TextureCache, ReleasingUnusedKeepsOnlyWhatTheLastFrameUsed)
{
    TextureCache cache;
    cache.Put("old", std::make_shared<Texture>(16, 16));
    cache.Put("shared", std::make_shared<Texture>(16, 16));
    cache.BeginFrame();
    Texture* shared = cache.Find("shared");
    cache.Put("new", std::make_shared<Texture>(8, 8));
    cache.ReleaseUnused();
    EXPECT_EQ(cache.Find("old"), nullptr);
    EXPECT_EQ(cache.Find("shared"), shared);
    EXPECT_NE(cache.Find("new"), nullptr);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.bytes(), 16u * 16 * 4 + 8u * 8 * 4);
}

TEST(TextureCache, ReleasingUnusedKeepsTheNewestLastingTexturesWithinTheirBudget)
{
    TextureCache cache;
    cache.SetLastingBudget(2 * 16 * 16 * 4);
    cache.Put("oldest shape", std::make_shared<Texture>(16, 16), true);
    cache.BeginFrame();
    cache.Put("older shape", std::make_shared<Texture>(16, 16), true);
    cache.Put("text", std::make_shared<Texture>(16, 16));
    cache.BeginFrame();
    cache.Put("newest shape", std::make_shared<Texture>(16, 16), true);
    cache.BeginFrame();
    cache.Put("drawn now", std::make_shared<Texture>(32, 32), true);
    cache.ReleaseUnused();
    EXPECT_EQ(cache.Find("oldest shape"), nullptr);
    EXPECT_EQ(cache.Find("text"), nullptr);
    EXPECT_NE(cache.Find("older shape"), nullptr);
    EXPECT_NE(cache.Find("newest shape"), nullptr);
    EXPECT_NE(cache.Find("drawn now"), nullptr); // in use: never counted against the budget
    EXPECT_EQ(cache.bytes(), 2u * 16 * 16 * 4 + 32u * 32 * 4);
}

TEST(NullRenderer, KeepsSmallShapeTexturesButNotPicturesOverASceneChange)
{
    NullRenderer r;
    auto shape = Sprite::Circle(40);
    auto picture = Sprite::Picture(Bitmap(8, 8), "dot");
    r.BeginFrame(Color::Black());
    const Texture* disc = r.SpriteTexture(*shape, 40, 40, 1.0f);
    ASSERT_NE(r.SpriteTexture(*picture, 8, 8, 1.0f), nullptr);
    r.BeginFrame(Color::Black());
    r.textures().ReleaseUnused();
    EXPECT_EQ(r.textures().size(), 1u);
    EXPECT_EQ(r.SpriteTexture(*shape, 40, 40, 1.0f), disc);
}

TEST(NullRenderer, ReusesCachedShapeTexturesAcrossFrames)
{
    NullRenderer r;
    auto sprite = Sprite::RoundedRect(10);
    r.BeginFrame(Color::Black());
    const Texture* first = r.SpriteTexture(*sprite, 50, 50, 0.5f);
    const Texture* again = r.SpriteTexture(*sprite, 50, 50, 0.5f);
    r.EndFrame();
    EXPECT_EQ(first, again);
    EXPECT_EQ(r.texturesCreated(), 1);
    r.BeginFrame(Color::Black());
    EXPECT_NE(r.SpriteTexture(*sprite, 60, 50, 0.5f), first); // another size, another texture
    EXPECT_EQ(r.texturesCreated(), 2);
}

TEST(ShapeRasterizer, GlowFadesSmoothlyFromTheCentreToNothingAtTheEdge)
{
    const Bitmap glow = ShapeRasterizer::Glow(64, 32, 1.0f);
    EXPECT_GT(Alpha(glow, 32, 16), 240);
    EXPECT_EQ(Alpha(glow, 0, 16), 0);
    EXPECT_EQ(Alpha(glow, 2, 2), 0);
    for (int x = 1; x < 32; ++x)
        EXPECT_LE(Alpha(glow, x - 1, 16), Alpha(glow, x, 16)) << x;
    const Bitmap firm = ShapeRasterizer::Glow(64, 64, 0.25f);
    EXPECT_EQ(Alpha(firm, 32 + 20, 32), 255); // within the firm core
    EXPECT_EQ(glow.At(10, 16)[0], 255);       // white, to be tinted
}

TEST(Sprite, GlowIsDrawnAtTheSizeShownAndReused)
{
    // Drawn unscaled, large soft glows cost the software renderer a plain copy each frame.
    NullRenderer r;
    const auto glow = Sprite::Glow(0.5f, {300, 100});
    r.BeginFrame(Color::Black());
    const Texture* small = r.SpriteTexture(*glow, 30, 10, 0.1f);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width(), 30);
    EXPECT_EQ(r.SpriteTexture(*glow, 30, 10, 0.1f), small);
    EXPECT_NE(r.SpriteTexture(*glow, 600, 200, 2.0f), small);
    EXPECT_NE(r.SpriteTexture(*Sprite::Glow(0.9f), 30, 10, 0.1f), small);
    EXPECT_EQ(r.texturesCreated(), 3);
}

TEST(IconFont, ReadsNamesAndCodePoints)
{
    const auto table = IconFont::ParseList("$map: (\n\t\"close\": e5cd,\n\t\"undo\": e166,\n\tbroken\n\t\"bad\": zz,\n);");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("close"), 0xe5cdu);
    EXPECT_EQ(table.at("undo"), 0xe166u);
    EXPECT_EQ(IconFont::CodePoint("close"), 0xe5cdu); // from the installed list
    EXPECT_EQ(IconFont::CodePoint("no_such_icon_name"), 0u);
}

TEST(Sprite, IconIsDrawnFromTheIconFont)
{
    auto icon = Sprite::Icon("star", 80);
    const Bitmap b = icon->Rasterize(64, 64, 1);
    int covered = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            covered += b.At(x, y)[3] > 128;
    EXPECT_GT(covered, 300);
    EXPECT_EQ(icon->nativeSize(), Vector2(80, 80));
}

} // namespace
} // namespace pairwell::platform
