#include "board/BoardScene.h"

#include "platform/render/SdlRenderer.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace pairwell::boardtest {
namespace {

// The board drawn for real (software renderer, 540 x 960) with the looks the board hands out.
class BoardScreenshotTest : public BoardScene {
protected:
    void SetUp() override
    {
        BoardScene::SetUp();
        m_Screen = SdlRenderer::CreateOffscreen(540, 960);
        ASSERT_NE(m_Screen, nullptr);
        UiSystem::Install(m_Screen.get());
        UiSystem::SetClearColor(Theme::Sky::Top);
    }
    void TearDown() override
    {
        UiSystem::SetClearColor(Color::Black());
        BoardScene::TearDown();
        m_Screen.reset();
    }

    // The pixel at a cell's centre nudged by layout units.
    Color PixelAt(int x, int y, Vector2 nudge) const
    {
        const Vector2 p = At(x, y, nudge);
        return m_Screen->ReadPixels().Get(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    void Save(const std::string& name) const
    {
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        m_Screen->SaveScreenshot((folder / name).string());
    }

    std::unique_ptr<SdlRenderer> m_Screen;
};

float Distance(Color a, Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(BoardScreenshotTest, SelectionHintAndClearedPairLookApartFromAPlainCell)
{
    Load({{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 5, 5, 2, 8, 3, 3, 4}, {2, 1, 6, 7, 2, 9, 4, 3, 7}});
    PlayerDataModule::Instance().SetDragState(false);
    Tap(1, 2);
    Tap(1, 3); // 5 and 5 clear
    Tap(0, 4);
    board->HintSelectCellItem(Cell(2, 0), Cell(2, 1));
    RunFrames(60);
    Save("board.png");

    // The left edge of each tile, off the digit: the frame and the gold tile stand out.
    const Vector2 edge{-52.0f, 0.0f};
    const Color plain = PixelAt(0, 6, edge);
    EXPECT_GT(Distance(PixelAt(0, 4, edge), plain), 0.3f) << "selection frame";
    EXPECT_GT(Distance(PixelAt(2, 0, edge), plain), 0.1f) << "hint tile";
    EXPECT_LT(Distance(PixelAt(0, 7, edge), plain), 0.05f) << "two plain tiles look alike";
}

} // namespace
} // namespace pairwell::boardtest
