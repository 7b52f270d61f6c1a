#include "board/CheckerBoardTest.h"
#include "board/OffscreenScreen.h"

#include "data/GameDefine.h"
#include "shell/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace pairwell::checkertest {
namespace {

using boardtest::ColorDistance;

// The board drawn for real (software renderer, 540 x 960).
class CheckerBoardScreenshotTest : public CheckerBoardTest {
protected:
    void SetUp() override
    {
        CheckerBoardTest::SetUp();
        m_Screen.emplace();
        ASSERT_TRUE(m_Screen->IsOpen());
    }
    void TearDown() override
    {
        CheckerBoardTest::TearDown();
        m_Screen.reset();
    }

    Color Pixel(Vector2 p) const { return m_Pixels.Get(static_cast<int>(p.x), static_cast<int>(p.y)); }

    // The pixel nearest to the colour among those around a cell's centre (the digit's strokes).
    float NearestInDigit(CellPos pos, Color colour) const
    {
        const Vector2 centre = At(pos);
        float best = 3.0f;
        for (int dy = -14; dy <= 14; ++dy)
            for (int dx = -10; dx <= 10; ++dx)
                best = std::min(best, ColorDistance(Pixel({centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)}), colour));
        return best;
    }

    void Capture(const std::string& name)
    {
        RunFrames(2);
        m_Screen->Save(name);
        m_Pixels = m_Screen->Frame();
    }

    std::optional<boardtest::OffscreenScreen> m_Screen;
    Bitmap m_Pixels;
};

TEST_F(CheckerBoardScreenshotTest, ThousandRowBoardScrolledToTheMiddleLooksFinished)
{
    // A thousand full rows, every third number cleared.
    Random::Seed(11);
    std::vector<std::vector<int>> rows;
    const std::vector<std::int32_t> numbers = HistoryBase::RandomNumList(1000);
    for (std::size_t i = 0; i < numbers.size(); i += LineData::CellCount) {
        std::vector<int>& row = rows.emplace_back();
        for (std::size_t k = i; k < i + LineData::CellCount; ++k)
            row.push_back(k % 3 == 1 ? -numbers[k] : numbers[k]);
    }
    Load(Record(rows));
    board->RefreshLineItemShow(500);
    RunFrames(30);
    Capture("checkerboard_1000_rows_middle.png");
    ExpectBoardShowsRecord(true, "in the middle");

    const Color sky = Pixel({270.0f, 40.0f});
    for (int x = 500; x < 500 + static_cast<int>(ShownRows); ++x) {
        SCOPED_TRACE("row " + std::to_string(x));
        const Color digit = GameDefine::GetClassicColor(x);
        for (int y = 0; y < LineData::CellCount; ++y) {
            const bool cleared = Cell(x, y)->m_IsFind;
            EXPECT_GT(ColorDistance(Pixel(At({x, y}) + Vector2{-23.0f, -23.0f}), sky), 0.05f) << "tile of column " << y;
            if (cleared)
                EXPECT_GT(NearestInDigit({x, y}, digit), 0.35f) << "a cleared number is faint, column " << y;
            else
                EXPECT_LT(NearestInDigit({x, y}, digit), 0.25f) << "an open number is bright, column " << y;
        }
    }
    // The rows kept built above the view are clipped away: sky just above the view's top.
    const Vector2 top = At({500, 4});
    EXPECT_LT(ColorDistance(Pixel({top.x, top.y - 40.0f}), sky), 0.02f);
}

} // namespace
} // namespace pairwell::checkertest
