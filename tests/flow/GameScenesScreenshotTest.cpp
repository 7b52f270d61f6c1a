#include "GameSceneFixture.h"

#include "platform/render/SdlRenderer.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fmt/core.h>

namespace pairwell {
namespace {

using namespace scenetest;

struct ScreenSize {
    int width, height;
};

// Each game scene mid-game on an offscreen phone screen, at phone and full size, checked by
// what a player would see where the UI dump says things are.
class GameScenesScreenshotTest : public GameSceneTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override
    {
        GameSceneTest::SetUp();
        m_Renderer = SdlRenderer::CreateOffscreen(GetParam().width, GetParam().height);
        ASSERT_NE(m_Renderer, nullptr);
        UiSystem::Install(m_Renderer.get());
    }
    void TearDown() override
    {
        GameSceneTest::TearDown();
        m_Renderer.reset();
    }

    // A game with a pair cleared and its animations over.
    void PlayOnePair(pairwell::Scene scene)
    {
        Enter(scene);
        ASSERT_EQ(TapOnePair().size(), 2u);
        LetAnimationsEnd();
    }

    void Capture(pairwell::Scene scene)
    {
        RunFrames(1);
        m_Frame = m_Renderer->ReadPixels();
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        m_Renderer->SaveScreenshot(
            (folder / fmt::format("scene_{}_{}x{}.png", SceneName(scene), GetParam().width, GetParam().height)).string());
    }

    // Pixels of a dumped object's rectangle (reference units) that pass the test.
    template <typename Test>
    int Count(const std::string& name, Test test) const
    {
        const platform::RectF r = Node(name).rect;
        const float scale = static_cast<float>(GetParam().width) / 1080.0f;
        int count = 0;
        for (int py = static_cast<int>(r.y * scale); py < static_cast<int>((r.y + r.h) * scale); ++py)
            for (int px = static_cast<int>(r.x * scale); px < static_cast<int>((r.x + r.w) * scale); ++px)
                if (test(m_Frame.Get(px, py)))
                    ++count;
        return count;
    }

    // A share of the rectangle's pixels, so the thresholds hold at every screen size.
    float Share(const std::string& name, int pixels) const
    {
        const platform::RectF r = Node(name).rect;
        const float scale = static_cast<float>(GetParam().width) / 1080.0f;
        return static_cast<float>(pixels) / (r.w * r.h * scale * scale);
    }

    float WhiteShare(const std::string& name) const
    {
        return Share(name, Count(name, [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }));
    }

    // Bright, saturated pixels: a digit in its colour.
    float ColouredShare(const std::string& name) const
    {
        return Share(name, Count(name, [](Color c) {
                         const float top = std::max({c.r, c.g, c.b});
                         return top > 0.6f && top - std::min({c.r, c.g, c.b}) > 0.25f;
                     }));
    }

    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

    std::unique_ptr<SdlRenderer> m_Renderer;
    Bitmap m_Frame;
};

TEST_P(GameScenesScreenshotTest, EachSceneShowsScoreTimePairsBadgeBoardAndTheBarOnTheNightSky)
{
    PlayerDataModule::Instance().SetTenPassIsGetPass(true);
    for (pairwell::Scene scene : {pairwell::Scene::Game, pairwell::Scene::DynamicGame, pairwell::Scene::SurvivalGame}) {
        SCOPED_TRACE(std::string(SceneName(scene)));
        PlayOnePair(scene);
        Capture(scene);

        EXPECT_GT(WhiteShare("ScoreText"), 0.04f) << "the score in large white digits";
        EXPECT_GT(WhiteShare("TimeText"), 0.03f) << "the play time";
        EXPECT_GT(WhiteShare("HintTipsText"), 0.01f) << "the pairs left";
        for (const char* button : {"PauseBtn", "StoreBtn", "AddBtn"})
            EXPECT_GT(WhiteShare(button), 0.015f) << button << " shows its white icon";
        for (const char* prop : {"UndoPropBtn", "ShufflePropBtn", "SwapPropBtn", "HintPropBtn"})
            EXPECT_GT(WhiteShare(prop), 0.01f) << prop << " shows its icon and name";

        const Color gold = Theme::Hud::MultiplierPill;
        const int badge = Count("ScoreSpeedObj", [gold](Color c) {
            return std::abs(c.r - gold.r) < 0.08f && std::abs(c.g - gold.g) < 0.08f && std::abs(c.b - gold.b) < 0.08f;
        });
        EXPECT_GT(Share("ScoreSpeedObj", badge), 0.4f) << "the pass owner's gold point bonus badge";

        // An open cell shows its digit in colour on a tile brighter than the sky around.
        const std::vector<CellPos> pair = PairingCells();
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_GT(ColouredShare(CellName(pair[0])), 0.03f) << "a digit in its colour";
        const platform::RectF cell = Node(CellName(pair[0])).rect;
        const float scale = static_cast<float>(GetParam().width) / 1080.0f;
        const Color tile = m_Frame.Get(static_cast<int>((cell.x + 12.0f) * scale), static_cast<int>((cell.y + cell.h / 2) * scale));
        EXPECT_GT(Brightness(tile), Brightness(Theme::Sky::Top)) << "the tile lifts the cell off the sky";

        // The sky shows at the top corners, above everything.
        const Color corner = m_Frame.Get(GetParam().width / 2, 2);
        EXPECT_LT(Brightness(corner), 0.35f) << "a night sky";
        EXPECT_GT(corner.b, corner.r) << "deep blue-violet";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameScenesScreenshotTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace pairwell
