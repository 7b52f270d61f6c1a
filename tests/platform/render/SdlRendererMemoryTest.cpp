#include "platform/render/SdlRenderer.h"
#include "platform/render/Sprite.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pairwell::platform {
namespace {

constexpr int Width = 540;
constexpr int Height = 960;
// What the cache may hold at the end of a frame: its budget (8 MB on a small screen) and what
// that frame added.
constexpr std::size_t MostBytes = 10u * 1024u * 1024u;

// A long session on the software renderer: new texts and new sizes of cards every frame, each
// drawn once and never again, with a tint that fades.
class SdlRendererMemoryTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        renderer = SdlRenderer::CreateOffscreen(Width, Height);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override
    {
        renderer.reset();
        PlatformFixture::TearDown();
    }

    void DrawCard(int frame, Color tint)
    {
        const Texture* card = renderer->SpriteTexture(*m_Card, 200 + frame % 300, 150 + frame % 200, 1.0f);
        ASSERT_NE(card, nullptr);
        Quad quad;
        quad.dest = {10, 10, static_cast<float>(card->width()), static_cast<float>(card->height())};
        quad.tint = tint;
        renderer->DrawQuad(card, quad);
    }

    std::unique_ptr<SdlRenderer> renderer;
    Sprite::Ptr m_Card = Sprite::RoundedRect(24.0f);
};

TEST_F(SdlRendererMemoryTest, TexturesNoLongerDrawnGoOnceTheBudgetIsFull)
{
    for (int frame = 0; frame < 900; ++frame) {
        renderer->BeginFrame(Color::Black());
        renderer->DrawText(FontFace::Bold, 96, std::to_string(100000 + frame), {20, 400}, Color::White());
        DrawCard(frame, Color(1.0f, 1.0f, 1.0f, static_cast<float>(frame % 60) / 60.0f + 0.01f));
        renderer->EndFrame();
        ASSERT_LE(renderer->textures().bytes(), MostBytes) << "frame " << frame;
    }
}

TEST_F(SdlRendererMemoryTest, ATintedDrawIsRightAfterItsCopiesWereGivenUp)
{
    // Hundreds of textures each faded through many tints exhaust every copy budget.
    for (int frame = 0; frame < 600; ++frame) {
        renderer->BeginFrame(Color::Black());
        for (int fade = 1; fade <= 4; ++fade)
            DrawCard(frame, Color(1.0f, 0.5f, 0.25f, static_cast<float>(fade) / 4.0f));
        renderer->EndFrame();
    }
    renderer->BeginFrame(Color::Black());
    DrawCard(599, Color(1.0f, 0.5f, 0.25f, 1.0f));
    const Bitmap shot = renderer->ReadPixels();
    const std::uint8_t* centre = shot.At(10 + 100, 10 + 75);
    EXPECT_NEAR(centre[0], 255, 2);
    EXPECT_NEAR(centre[1], 128, 2);
    EXPECT_NEAR(centre[2], 64, 2);
}

// A tinted draw comes from a copy with the tint baked in; it must blend as the modulated texture
// would: half of 255 x (1, 0.5, 0.25) over a grey of 100.
TEST_F(SdlRendererMemoryTest, ATranslucentTintedDrawBlendsItsTintOverWhatIsUnder)
{
    for (int frame = 0; frame < 3; ++frame) {
        renderer->BeginFrame(Color(100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f));
        DrawCard(0, Color(1.0f, 0.5f, 0.25f, 0.5f));
        renderer->EndFrame();
        const Bitmap shot = renderer->ReadPixels();
        const std::uint8_t* centre = shot.At(10 + 100, 10 + 75);
        EXPECT_NEAR(centre[0], 178, 2) << "frame " << frame;
        EXPECT_NEAR(centre[1], 114, 2) << "frame " << frame;
        EXPECT_NEAR(centre[2], 82, 2) << "frame " << frame;
        const std::uint8_t* outside = shot.At(300, 500);
        EXPECT_EQ(outside[0], 100);
    }
}

} // namespace
} // namespace pairwell::platform
