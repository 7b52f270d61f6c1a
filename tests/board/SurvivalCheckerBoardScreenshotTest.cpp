#include "board/SurvivalBoardScene.h"

#include "board/OffscreenScreen.h"
#include "data/GameDefine.h"

#include <gtest/gtest.h>

#include <memory>

namespace pairwell::boardtest {
namespace {

// The well drawn for real (software renderer, 540 x 960).
class SurvivalScreenshotTest : public SurvivalBoardScene {
protected:
    void SetUp() override
    {
        SurvivalBoardScene::SetUp();
        m_Screen = std::make_unique<OffscreenScreen>();
        ASSERT_TRUE(m_Screen->IsOpen());
    }
    void TearDown() override
    {
        SurvivalBoardScene::TearDown();
        m_Screen.reset();
    }

    // Whether some pixel of the cell's tile shows the colour, near enough.
    bool TileShows(const Bitmap& frame, int x, int y, Color colour) const
    {
        const Vector2 centre = At(x, y);
        for (int dy = -24; dy <= 24; ++dy)
            for (int dx = -24; dx <= 24; ++dx) {
                const Color c = frame.Get(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
                if (ColorDistance(c, colour) < 0.12f)
                    return true;
            }
        return false;
    }

    std::unique_ptr<OffscreenScreen> m_Screen;
};

TEST_F(SurvivalScreenshotTest, TheWellShowsItsNumbersInTheirDigitColoursFromTheBottomUp)
{
    LoadWell({{1, 2, 3, 4, 5, 6, 7, 8, 9},
              {9, 8, 7, 6, 5, 4, 3, 2, 1},
              {3, 6, 9, 2, 5, 8, 1, 4, 7},
              {7, 4, 1, 8, 5, 2, 9, 6, 3},
              {2, 4, 6, 8, 1, 3, 5, 7, 9},
              {5, 1, 9, 3},
              {8, 2}});
    PlayerDataModule::Instance().SetDragState(false);
    Tap(6, 1); // selected
    board->HintSelectCellItem(Cell(5, 1), Cell(5, 2));
    RunFrames(60);
    m_Screen->Save("survival_well.png");
    const Bitmap frame = m_Screen->Frame();

    for (const CellPos pos : {CellPos{0, 0}, CellPos{0, 8}, CellPos{3, 4}, CellPos{6, 0}, CellPos{5, 3}})
        EXPECT_TRUE(TileShows(frame, pos.x, pos.y, GameDefine::GetNumColor(Cell(pos.x, pos.y)->m_Value)))
            << "the digit of " << pos.x << "-" << pos.y;
    for (int digit = 1; digit <= 9; ++digit)
        EXPECT_FALSE(TileShows(frame, 10, 4, GameDefine::GetNumColor(digit))) << "the top row is empty";
    EXPECT_GT(At(0, 0).y, At(10, 0).y) << "row 0 stands at the bottom";

    const Vector2 edge{-52.0f, 0.0f};
    const auto pixel = [&](int x, int y) {
        const Vector2 p = At(x, y, edge);
        return frame.Get(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_GT(ColorDistance(pixel(6, 1), pixel(4, 4)), 0.3f) << "selection frame";
    EXPECT_GT(ColorDistance(pixel(5, 2), pixel(4, 4)), 0.1f) << "hint tile";
}

} // namespace
} // namespace pairwell::boardtest
