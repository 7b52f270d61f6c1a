#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace pairwell::platform {
namespace {

const Color kBackground = Color::FromHex(0x203040);
const Color kCard = Color::FromHex(0xE04030);

// A small screen drawn by SDL's software renderer and read back pixel by pixel.
class ScreenshotTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        renderer = SdlRenderer::CreateOffscreen(540, 960);
        ASSERT_NE(renderer, nullptr);
        UiSystem::Install(renderer.get());
        UiSystem::SetClearColor(Color::Black());
        canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        Element("Background", canvas, {0, 0}, {1080, 1920})->color = kBackground;
    }
    void TearDown() override
    {
        UiSystem::Uninstall();
        PlatformFixture::TearDown();
        renderer.reset();
    }

    static Image* Element(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size)
    {
        GameObject* go = GameObject::Create<RectTransform>(name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return go->AddComponent<Image>();
    }
    // Output pixel of a layout point of the root layer (0.5 px a unit, origin at the centre).
    Color At(const Bitmap& shot, Vector2 layout) const
    {
        const int x = static_cast<int>(270.0f + layout.x * 0.5f);
        const int y = static_cast<int>(480.0f - layout.y * 0.5f);
        return shot.Get(x, y);
    }
    static bool Near(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f; }

    std::unique_ptr<SdlRenderer> renderer;
    GameObject* canvas = nullptr;
};

TEST_F(ScreenshotTest, RoundedCardIsFilledInsideAndCutAtItsCorners)
{
    Image* card = Element("Card", canvas, {0, 400}, {400, 200});
    card->sprite = Sprite::RoundedRect(60);
    card->color = kCard;
    RunFrames(1);
    const Bitmap shot = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(shot, {0, 400}), kCard));
    EXPECT_TRUE(Near(At(shot, {-190, 400}), kCard)); // middle of the left edge: straight there
    EXPECT_TRUE(Near(At(shot, {-196, 496}), kBackground)); // the cut corner
    EXPECT_TRUE(Near(At(shot, {-260, 400}), kBackground));
}

TEST_F(ScreenshotTest, TextPixelsLieInsideTheTextRectangle)
{
    GameObject* go = GameObject::Create<RectTransform>("Label", canvas);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta({800, 120});
    auto* text = go->AddComponent<Text>();
    text->SetText("Pairwell <color=#FFCC00>123</color>");
    text->fontSize = 80;
    text->alignment = TextAnchor::MiddleCenter;
    RunFrames(1);
    const Bitmap shot = renderer->ReadPixels();
    int inside = 0;
    int yellow = 0;
    int outside = 0;
    for (int y = 400; y < 560; ++y) {
        for (int x = 40; x < 500; ++x) {
            const Color c = shot.Get(x, y);
            const bool lit = c.r > 0.6f && c.g > 0.6f;
            const bool inRect = x >= 70 && x < 470 && y >= 450 && y < 510;
            if (lit && inRect)
                ++inside;
            if (lit && !inRect)
                ++outside;
            if (inRect && c.r > 0.8f && c.g > 0.6f && c.b < 0.3f)
                ++yellow;
        }
    }
    EXPECT_GT(inside, 300);
    EXPECT_GT(yellow, 50); // the tagged digits
    EXPECT_EQ(outside, 0);
}

TEST_F(ScreenshotTest, NothingIsDrawnOutsideAMask)
{
    Image* viewport = Element("Viewport", canvas, {0, -400}, {200, 200});
    viewport->color = Color::FromHex(0x000000);
    viewport->gameObject()->AddComponent<RectMask2D>();
    Image* content = Element("Content", viewport->gameObject(), {0, 0}, {600, 600});
    content->color = Color::FromHex(0x30C050);
    RunFrames(1);
    const Bitmap shot = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(shot, {0, -400}), content->color));
    EXPECT_TRUE(Near(At(shot, {90, -310}), content->color));
    EXPECT_TRUE(Near(At(shot, {120, -400}), kBackground));
    EXPECT_TRUE(Near(At(shot, {0, -250}), kBackground));
}

TEST_F(ScreenshotTest, HueMaterialTurnsTheColoursOfItsImageOnly)
{
    Bitmap red(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            red.Set(x, y, Color::FromHex(0xFF0000));
    const auto picture = Sprite::Picture(red, "red");
    Image* tinted = Element("Tinted", canvas, {-250, 0}, {300, 300});
    tinted->sprite = picture;
    tinted->SetSharedMaterial(Material::Create(MaterialEffect::HueShift));
    tinted->material()->SetFloat("_Hue", 1.0f / 3.0f);
    Image* plain = Element("Plain", canvas, {250, 0}, {300, 300});
    plain->sprite = picture;
    RunFrames(1);
    Bitmap shot = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(shot, {-250, 0}), Color::FromHex(0x00FF00)));
    EXPECT_TRUE(Near(At(shot, {250, 0}), Color::FromHex(0xFF0000)));
    tinted->material()->SetFloat("_Hue", -1.0f / 3.0f);
    RunFrames(1);
    shot = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(shot, {-250, 0}), Color::FromHex(0x0000FF)));
}

TEST_F(ScreenshotTest, SavesTheFrameAsPng)
{
    Element("Card", canvas, {0, 0}, {200, 200})->color = kCard;
    RunFrames(1);
    const pairwell::test::TempFolder folder("pairwell_ui_shot");
    const std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    SDL_FreeSurface(loaded);
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-dir/shot.png"));
}

// The software renderer draws tinted quads from copies with the tint baked in; the screen must
// show what modulating the texture gives: the tint's colour over the background by its alpha.
void ExpectTintShown(Color shown, Color tint, int index)
{
    constexpr float Tolerance = 2.5f / 255.0f;
    const auto blend = [&](float t, float b) { return t * tint.a + b * (1.0f - tint.a); };
    EXPECT_NEAR(shown.r, blend(tint.r, kBackground.r), Tolerance) << index;
    EXPECT_NEAR(shown.g, blend(tint.g, kBackground.g), Tolerance) << index;
    EXPECT_NEAR(shown.b, blend(tint.b, kBackground.b), Tolerance) << index;
}

TEST_F(ScreenshotTest, ManyTintsOfOneTextureInOneFrameEachShowTheirColour)
{
    // More tints of one texture than the renderer keeps copies of: the rest are modulated.
    constexpr int Count = 30;
    const auto sprite = Sprite::Solid();
    std::vector<Image*> squares;
    const auto centre = [](int i) { return Vector2{-450.0f + 100.0f * float(i % 10), 600.0f - 100.0f * float(i / 10)}; };
    for (int i = 0; i < Count; ++i) {
        squares.push_back(Element("Square", canvas, centre(i), {80, 80}));
        squares.back()->sprite = sprite;
        squares.back()->color = Color(float(i) / Count, 0.5f, 1.0f - float(i) / Count, 0.4f + 0.02f * float(i));
    }
    RunFrames(1);
    const Bitmap shot = renderer->ReadPixels();
    for (int i = 0; i < Count; ++i)
        ExpectTintShown(At(shot, centre(i)), squares[i]->color, i);
}

TEST_F(ScreenshotTest, FadeGivesANewTintEveryFrameAndStaysExact)
{
    Image* square = Element("Square", canvas, {0, 0}, {200, 200});
    for (int frame = 0; frame <= 40; ++frame) {
        square->color = Color(0.9f, 0.3f, 0.6f, float(frame) / 40.0f);
        RunFrames(1);
        ExpectTintShown(At(renderer->ReadPixels(), {0, 0}), square->color, frame);
    }
    for (const Color tint : {Color(0.9f, 0.3f, 0.6f, 0.5f), Color::White()}) {
        square->color = tint;
        RunFrames(1);
        ExpectTintShown(At(renderer->ReadPixels(), {0, 0}), tint, 0);
    }
}

// Laid out a fraction of a pixel larger than its picture, a picture is still copied pixel for
// pixel (a filtered stretch would blur its columns into each other), and where it was laid out.
TEST_F(ScreenshotTest, APictureAFractionOfAPixelOffItsSizeIsCopiedPixelForPixel)
{
    constexpr int Side = 20;
    Bitmap stripes(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            stripes.Set(x, y, x % 2 == 0 ? kCard : Color::White());
    // 40.8 layout units are 20.4 output pixels, centred on the screen's middle.
    Element("Stripes", canvas, {0, 0}, {40.8f, 40.8f})->sprite = Sprite::Picture(stripes, "stripes");
    RunFrames(1);
    const Bitmap shot = renderer->ReadPixels();
    const int left = 270 - Side / 2;
    const int top = 480 - Side / 2;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            ASSERT_TRUE(std::equal(stripes.At(x, y), stripes.At(x, y) + 4, shot.At(left + x, top + y)))
                << "picture pixel " << x << "," << y;
    EXPECT_TRUE(Near(shot.Get(left - 1, 480), kBackground));
    EXPECT_TRUE(Near(shot.Get(left + Side, 480), kBackground));
}

} // namespace
} // namespace pairwell::platform
