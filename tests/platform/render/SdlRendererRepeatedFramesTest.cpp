#include "platform/render/SdlRenderer.h"
#include "platform/render/Sprite.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pairwell::platform {
namespace {

constexpr int Width = 270;
constexpr int Height = 480;

// A translucent sky and dim, a card, then (unless only the card is asked) a clipped list that
// scrolls and a counter: what a window over the game draws.
void DrawWindow(SdlRenderer& renderer, int frame, bool onlyTheCard = false)
{
    static const Sprite::Ptr card = Sprite::RoundedRect(24.0f);
    const auto draw = [&](float x, float y, float w, float h, Color tint) {
        const Texture* t = renderer.SpriteTexture(*card, static_cast<int>(w), static_cast<int>(h), 1.0f);
        ASSERT_NE(t, nullptr);
        Quad quad;
        quad.dest = {x, y, w, h};
        quad.tint = tint;
        renderer.DrawQuad(t, quad);
    };
    renderer.BeginFrame(Color(0.05f, 0.05f, 0.2f, 1.0f));
    draw(0, 0, Width, Height, Color(0.3f, 0.4f, 0.9f, 0.8f));
    draw(0, 0, Width, Height, Color(0.0f, 0.0f, 0.0f, 0.5f));
    draw(20, 40, 230, 400, Color(1.0f, 1.0f, 1.0f, 0.95f));
    if (onlyTheCard)
        return;
    renderer.SetClip(RectF{30, 100, 210, 300});
    for (int row = 0; row < 6; ++row)
        draw(40, 90.0f + static_cast<float>(row * 60 - frame % 60), 190, 50, Color(0.9f, 0.6f, 0.2f, 0.9f));
    renderer.SetClip(std::nullopt);
    renderer.DrawText(FontFace::Bold, 28, std::to_string(frame / 7), {110, 50}, Color::White());
}

class SdlRendererRepeatedFramesTest : public testsupport::PlatformFixture {};

// A renderer that has drawn the window many times shows each frame as one drawing it for the
// first time does.
TEST_F(SdlRendererRepeatedFramesTest, AFrameShowsWhatItsDrawsMakeWhateverCameBefore)
{
    auto longLived = SdlRenderer::CreateOffscreen(Width, Height);
    ASSERT_NE(longLived, nullptr);
    for (int frame = 0; frame < 40; ++frame) {
        DrawWindow(*longLived, frame);
        longLived->EndFrame();
        const Bitmap shown = longLived->ReadPixels();
        auto fresh = SdlRenderer::CreateOffscreen(Width, Height);
        ASSERT_NE(fresh, nullptr);
        DrawWindow(*fresh, frame);
        fresh->EndFrame();
        ASSERT_EQ(shown.pixels, fresh->ReadPixels().pixels) << "frame " << frame;
    }
}

// Pixels read halfway through a frame that so far repeats the last ones show those draws, not
// the last frame.
TEST_F(SdlRendererRepeatedFramesTest, PixelsReadBeforeTheFrameEndsHoldItsDraws)
{
    auto renderer = SdlRenderer::CreateOffscreen(Width, Height);
    ASSERT_NE(renderer, nullptr);
    for (int frame = 0; frame < 5; ++frame) {
        DrawWindow(*renderer, 5);
        renderer->EndFrame();
    }
    DrawWindow(*renderer, 5, true);
    const Bitmap halfway = renderer->ReadPixels();
    renderer->EndFrame();
    auto fresh = SdlRenderer::CreateOffscreen(Width, Height);
    ASSERT_NE(fresh, nullptr);
    DrawWindow(*fresh, 5, true);
    EXPECT_EQ(halfway.pixels, fresh->ReadPixels().pixels);
}

} // namespace
} // namespace pairwell::platform
