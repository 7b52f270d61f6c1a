#include "FirstGameFixture.h"

#include "board/OffscreenScreen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <functional>
#include <optional>

namespace pairwell {
namespace {

using namespace firstgametest;
using platform::RectF;

struct ScreenSize {
    int width, height;
};

constexpr Color Highlight = Color::FromHex(0xFEEB70FF, true);

float Distance(Color a, Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

float Brightness(Color c)
{
    return (c.r + c.g + c.b) / 3.0f;
}

bool IsWhiteInk(Color c)
{
    return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
}

// The first game drawn for real on an offscreen phone screen, at phone and full size, checked
// by what a player would see where the UI dump says things are.
class FirstGameScreenshotTest : public FirstGameTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override
    {
        FirstGameTest::SetUp();
        m_Offscreen = std::make_unique<boardtest::OffscreenScreen>(GetParam().width, GetParam().height);
        ASSERT_TRUE(m_Offscreen->IsOpen());
    }
    void TearDown() override
    {
        FirstGameTest::TearDown();
        m_Offscreen.reset();
    }

    float Scale() const { return static_cast<float>(GetParam().width) / 1080.0f; }

    void Capture(const char* moment)
    {
        RunFrames(1);
        Refresh();
        m_Frame = m_Offscreen->Capture(fmt::format("first_game_{}_{}x{}.png", moment, GetParam().width, GetParam().height));
    }

    // Pixels of a rectangle (reference units, top left) that pass the test.
    int Count(const RectF& r, const std::function<bool(Color)>& test) const
    {
        int count = 0;
        for (int py = static_cast<int>(r.y * Scale()); py < static_cast<int>((r.y + r.h) * Scale()); ++py)
            for (int px = static_cast<int>(r.x * Scale()); px < static_cast<int>((r.x + r.w) * Scale()); ++px)
                if (test(m_Frame.Get(px, py)))
                    ++count;
        return count;
    }

    float Share(const RectF& r, const std::function<bool(Color)>& test) const
    {
        return static_cast<float>(Count(r, test)) / (r.w * r.h * Scale() * Scale());
    }

    // Rows of the rectangle holding at least one pixel that passes, top to bottom, in pixels.
    int InkHeight(const RectF& r, const std::function<bool(Color)>& test) const
    {
        std::optional<int> top, bottom;
        for (int py = static_cast<int>(r.y * Scale()); py < static_cast<int>((r.y + r.h) * Scale()); ++py)
            for (int px = static_cast<int>(r.x * Scale()); px < static_cast<int>((r.x + r.w) * Scale()); ++px)
                if (test(m_Frame.Get(px, py))) {
                    top = top.value_or(py);
                    bottom = py;
                    break;
                }
        return top ? *bottom - *top + 1 : 0;
    }

    float Brightest(const RectF& r) const
    {
        float best = 0.0f;
        Count(r, [&best](Color c) {
            best = std::max(best, Brightness(c));
            return false;
        });
        return best;
    }

    // Where a drawn piece of the message line stands on screen (reference units, top left).
    RectF OnScreen(const platform::Text& text, const platform::Text::Segment& piece)
    {
        const RectF node = Node("GuideText").rect;
        const RectF local = text.rectTransform()->rect();
        return {node.x + piece.rect.x - local.x, node.y + local.yMax() - piece.rect.yMax(), piece.rect.w, piece.rect.h};
    }

    // The first drawn piece of the message line whose text starts as given.
    std::optional<RectF> Piece(const std::string& start)
    {
        const platform::Text& text = *guide->m_GuideText.Get();
        for (const platform::Text::Segment& piece : text.Layout(Scale()))
            if (piece.text.rfind(start, 0) == 0)
                return OnScreen(text, piece);
        return std::nullopt;
    }

    std::unique_ptr<boardtest::OffscreenScreen> m_Offscreen;
    platform::Bitmap m_Frame;
};

TEST_P(FirstGameScreenshotTest, TheFirstStepShowsScoreTimePairsTheMessageAndTheBoardOnTheNightSky)
{
    EnterFirstGame();
    RunSeconds(1.5f);
    Capture("start");

    EXPECT_GT(Share(Node("ScoreText").rect, IsWhiteInk), 0.02f) << "the score in large white digits";
    EXPECT_GT(Share(Node("TimeText").rect, IsWhiteInk), 0.03f) << "the play time";
    EXPECT_GT(Share(Node("HintTipsText").rect, IsWhiteInk), 0.01f) << "the pairs left";
    EXPECT_GT(Share(Node("BackBtn").rect, IsWhiteInk), 0.015f) << "the back button's arrow";
    EXPECT_GT(Share(Node("GuideText").rect, IsWhiteInk), 0.01f) << "the message above the board";

    // An open cell shows its digit in colour.
    const auto coloured = [](Color c) {
        const float top = std::max({c.r, c.g, c.b});
        return top > 0.6f && top - std::min({c.r, c.g, c.b}) > 0.25f;
    };
    EXPECT_GT(Share(Node(CellName({0, 1})).rect, coloured), 0.03f) << "a digit in its colour";
    EXPECT_EQ(Share(Node(CellName({0, 2})).rect, coloured), 0.0f) << "an empty cell shows no digit";

    // Message and board do not overlap and the board stands above the bar.
    const RectF message = Node("GuideText").rect;
    const RectF board = Node("ShowRect").rect;
    const RectF bar = Node("BottomUI").rect;
    EXPECT_LE(message.y + message.h, board.y + 0.5f);
    EXPECT_LE(board.y + board.h, bar.y + 0.5f);
    EXPECT_GE(message.y, Node("ScoreText").rect.y + Node("ScoreText").rect.h - 0.5f);

    const Color corner = m_Frame.Get(GetParam().width / 2, 2);
    EXPECT_LT(Brightness(corner), 0.35f) << "a night sky";
    EXPECT_GT(corner.b, corner.r) << "deep blue-violet";
}

TEST_P(FirstGameScreenshotTest, TheStepMessageDrawsItsSizesAndColours)
{
    EnterFirstGame();
    RunSeconds(0.5f);
    Capture("message");

    const auto gold = [](Color c) { return Distance(c, Highlight) < 0.2f; };
    EXPECT_GT(Count(Node("GuideText").rect, gold), 40) << "the highlighted words in #FEEB70";
    EXPECT_EQ(Count(Node("ScoreText").rect, gold), 0) << "only the words of the message are gold";

    const std::optional<RectF> title = Piece("Find Pairs of Numbers");
    const std::optional<RectF> ten = Piece("10");
    const std::optional<RectF> body = Piece("Search for");
    ASSERT_TRUE(title && ten && body);
    // The title has no descenders and "10" none either: their ink is their letters' height.
    const int titleInk = InkHeight(*title, IsWhiteInk);
    const int tenInk = InkHeight(*ten, gold);
    ASSERT_GT(tenInk, 0);
    EXPECT_GT(static_cast<float>(titleInk), 1.1f * static_cast<float>(tenInk)) << "size 60 over size 50";
    EXPECT_LT(static_cast<float>(titleInk), 1.45f * static_cast<float>(tenInk));
    // The body is white at 71 % over the sky: it never reaches the title's white.
    EXPECT_GT(Brightest(*title), 0.9f);
    EXPECT_LT(Brightest(*body), 0.85f);
    EXPECT_GT(Brightest(*body), 0.5f);
}

TEST_P(FirstGameScreenshotTest, TheMessageLayerDimsTheSceneAndLiftsThePairsLeftAboveIt)
{
    EnterFirstGame();
    RunSeconds(0.5f);
    const float boardBefore = [this] {
        Capture("before_layer");
        return Brightest(Node(CellName({0, 3})).rect);
    }();
    for (int pair = 0; pair < 6; ++pair) {
        ASSERT_EQ(TapShownPair().size(), 2u);
        RunSeconds(3.0f);
    }
    ASSERT_EQ(StepIndex(), 4);
    RunSeconds(0.8f);
    Capture("layer");
    EXPECT_LT(Brightest(Node(CellName({0, 3})).rect), boardBefore - 0.1f) << "the board lies under the dim";
    EXPECT_GT(Share(Node("GuideMaskText").rect, IsWhiteInk), 0.02f) << "the message on its card";
    EXPECT_GT(Share(Node("HintTipsText").rect, IsWhiteInk), 0.01f) << "the number above the dim";

    Tap("GuideMaskBtn");
    RunSeconds(4.5f);
    Capture("add");
    const Color accent = Theme::Accent::Flat;
    EXPECT_GT(Share(Node("AddBtn").rect, [accent](Color c) { return Distance(c, accent) < 0.35f; }), 0.2f)
        << "Add in the accent colour";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstGameScreenshotTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace pairwell
