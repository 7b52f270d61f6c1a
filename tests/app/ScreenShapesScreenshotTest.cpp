// What a player sees on a tall phone and on a tablet, from the built program's screenshots read
// where its dump says things are: the moon whole and bright beside the score, the score's white
// digits on clear sky, the lesson's words above its board, nothing of the bar in the gesture
// bar's strip.

#include "support/LayoutCheck.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"
#include "support/UiDumpReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using pairwell::UiDump;
using pairwell::platform::RectF;
using pairwell::test::TempFolder;
using pairwell::testsupport::LayoutCheck;
using pairwell::testsupport::PngImage;
using pairwell::testsupport::UiDumpReader;

constexpr const char* SceneSettles = "wait 90\n";
// A new player's first Survival game opens on the card that explains the mode; the back key
// puts it away.
constexpr const char* SurvivalSettles = "wait 60\nback\nwait 60\n";

// A screenshot with its dump: reference rectangles read as the pixels under them.
class Shot {
public:
    Shot(UiDump::Node screen, PngImage image) : m_Screen(std::move(screen)), m_Image(std::move(image)) {}

    const UiDump::Node& Screen() const { return m_Screen; }

    RectF Rect(const char* name) const
    {
        const UiDump::Node* node = UiDumpReader::Find(m_Screen, name);
        EXPECT_NE(node, nullptr) << name << " is not on screen";
        return node != nullptr ? node->rect : RectF{};
    }

    // The share of the pixels under a reference rectangle that pass the test.
    double Share(const RectF& r, const std::function<bool(PngImage::Rgb)>& test) const
    {
        const double scale = m_Image.Width() / static_cast<double>(m_Screen.rect.w);
        const int x0 = static_cast<int>((r.x - m_Screen.rect.x) * scale);
        const int y0 = static_cast<int>((r.y - m_Screen.rect.y) * scale);
        const int x1 = static_cast<int>((r.xMax() - m_Screen.rect.x) * scale);
        const int y1 = static_cast<int>((r.yMax() - m_Screen.rect.y) * scale);
        int passed = 0;
        int total = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, m_Image.Height()); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, m_Image.Width()); ++x) {
                passed += test(m_Image.At(x, y)) ? 1 : 0;
                ++total;
            }
        return total > 0 ? static_cast<double>(passed) / total : 0.0;
    }

private:
    UiDump::Node m_Screen;
    PngImage m_Image;
};

bool White(PngImage::Rgb p)
{
    return p.r > 225 && p.g > 225 && p.b > 225;
}

// White text at the bar's softer label tone.
bool Light(PngImage::Rgb p)
{
    return p.r > 180 && p.g > 180 && p.b > 180;
}

// The lit part of the moon: pale cream, red and green well above blue.
bool MoonLight(PngImage::Rgb p)
{
    return p.r > 200 && p.g > 190 && p.b > 130 && p.r > p.b + 25;
}

class ScreenShapesScreenshotTest : public ::testing::TestWithParam<LayoutCheck::Shape> {
protected:
    Shot Take(const std::string& scene)
    {
        const std::string name = scene + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
        const LayoutCheck::Outcome run =
            LayoutCheck::Run({scene, GetParam(), m_Folder / name, scene == "SurvivalGame" ? SurvivalSettles : SceneSettles});
        EXPECT_TRUE(run.screen) << run.error;
        auto image = PngImage::Load(run.screenshot);
        EXPECT_TRUE(image) << run.screenshot;
        // Kept beside the other screenshots of the build for a look by eye.
        const auto kept = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(kept);
        std::filesystem::copy_file(run.screenshot, kept / ("shape_" + name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
        return Shot(run.screen.value_or(UiDump::Node{}), image.value_or(PngImage{}));
    }

    TempFolder m_Folder{"pairwell_shape_shots"};
};

TEST_P(ScreenShapesScreenshotTest, TheMoonHangsWholeBesideTheScoreAboveTheBoard)
{
    for (const char* scene : {"Game", "SurvivalGame"}) {
        SCOPED_TRACE(scene);
        const Shot shot = Take(scene);
        const RectF moon = shot.Rect("GameIcon");
        const RectF score = shot.Rect("ScoreText");
        EXPECT_GT(shot.Share(moon, MoonLight), 0.1) << "the moon's lit side, nothing drawn over it";
        EXPECT_LT(shot.Share(score, MoonLight), 0.001) << "no moon behind the score";
        EXPECT_GT(shot.Share(score, White), 0.02) << "the score's white digits";
        // The row of pixels just above the board is sky, not moon.
        const RectF board = shot.Rect("ShowRect");
        EXPECT_LT(shot.Share({board.x, board.y - 12.0f, board.w, 10.0f}, MoonLight), 0.001);
    }
}

TEST_P(ScreenShapesScreenshotTest, TheBarsNamesStandClearOfTheGestureStrip)
{
    const Shot shot = Take("Game");
    const RectF screen = shot.Screen().rect;
    const RectF strip{screen.x, screen.yMax() - 40.0f, screen.w, 40.0f};
    EXPECT_LT(shot.Share(strip, Light), 0.001) << "no label in the lowest 40 units";
    const UiDump::Node* shuffle = UiDumpReader::Find(shot.Screen(), "ShufflePropBtn");
    const UiDump::Node* name = shuffle != nullptr ? UiDumpReader::Find(*shuffle, "Name") : nullptr;
    ASSERT_NE(name, nullptr);
    EXPECT_GT(shot.Share(name->rect, Light), 0.02) << "the name under a usable prop, drawn whole";
    EXPECT_LE(name->rect.yMax(), strip.y);
}

TEST_P(ScreenShapesScreenshotTest, TheLessonsWordsStandAboveItsBoard)
{
    const Shot shot = Take("Guide");
    const RectF text = shot.Rect("GuideText");
    const RectF board = shot.Rect("ShowRect");
    EXPECT_LE(text.yMax(), board.y);
    EXPECT_GT(shot.Share(text, White), 0.01) << "the message is drawn";
    EXPECT_LT(board.y - text.yMax(), 60.0f) << "the words sit right on the board they explain";
}

TEST_P(ScreenShapesScreenshotTest, HomesMoonCrownsTheTitleClearOfIt)
{
    const Shot shot = Take("Home");
    // The icon's own box: the disc at rest, whatever way the picture is turned.
    const RectF moon = shot.Rect("GameIcon");
    const RectF title = shot.Rect("Title");
    EXPECT_GT(shot.Share(moon, MoonLight), 0.1);
    EXPECT_LE(moon.yMax(), title.y + 1.0f);
    EXPECT_LT(shot.Share(title, MoonLight), 0.001);
}

INSTANTIATE_TEST_SUITE_P(TallAndTablet, ScreenShapesScreenshotTest,
                         ::testing::Values(LayoutCheck::Shape{"9:19.5", 1080, 2340}, LayoutCheck::Shape{"3:4", 900, 1200}),
                         [](const ::testing::TestParamInfo<LayoutCheck::Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
