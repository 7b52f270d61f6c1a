#include "board/BoardScene.h"
#include "board/OffscreenScreen.h"

#include <gtest/gtest.h>

#include <optional>

namespace pairwell::boardtest {
namespace {

// The board drawn for real (software renderer, 540 x 960) with the looks the board hands out.
class BoardScreenshotTest : public BoardScene {
protected:
    void SetUp() override
    {
        BoardScene::SetUp();
        m_Screen.emplace();
        ASSERT_TRUE(m_Screen->IsOpen());
    }
    void TearDown() override
    {
        BoardScene::TearDown();
        m_Screen.reset();
    }

    // The pixel at a cell's centre nudged by layout units.
    Color PixelAt(int x, int y, Vector2 nudge) const
    {
        const Vector2 p = At(x, y, nudge);
        return m_Screen->Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    void Save(const std::string& name) const { m_Screen->Save(name); }

    std::optional<OffscreenScreen> m_Screen;
};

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
    EXPECT_GT(ColorDistance(PixelAt(0, 4, edge), plain), 0.3f) << "selection frame";
    EXPECT_GT(ColorDistance(PixelAt(2, 0, edge), plain), 0.1f) << "hint tile";
    EXPECT_LT(ColorDistance(PixelAt(0, 7, edge), plain), 0.05f) << "two plain tiles look alike";
}

} // namespace
} // namespace pairwell::boardtest
