#include "platform/render/FramePrefixCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace pairwell::platform {
namespace {

using Draw = FramePrefixCache::Draw;
using Frame = std::vector<Draw>;

constexpr int Cells = 64;

// A one-row screen whose draws blend in an order-dependent way, so a draw missed, doubled or
// moved shows in the pixels.
struct Row {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(Cells, 0);
    int draws = 0;

    void Paint(const Draw& d)
    {
        ++draws;
        if (d.texture == 0) {
            std::fill(pixels.begin(), pixels.end(), static_cast<std::uint32_t>(d.quad.tint.r * 255.0f));
            return;
        }
        const int from = static_cast<int>(d.quad.dest.x);
        const int to = std::min(Cells, from + static_cast<int>(d.quad.dest.w));
        for (int x = std::max(0, from); x < to; ++x)
            pixels[static_cast<std::size_t>(x)] = pixels[static_cast<std::size_t>(x)] * 3u + static_cast<std::uint32_t>(d.texture);
    }
};

Draw Clear()
{
    Draw d;
    d.quad.dest = {0, 0, Cells, 1};
    d.quad.tint = Color(0.2f, 0.0f, 0.0f, 1.0f);
    return d;
}

Draw Strip(std::uint64_t texture, float x, float width)
{
    Draw d;
    d.texture = texture;
    d.quad.dest = {x, 0, width, 1};
    return d;
}

// What the frame shows when every draw is made.
std::vector<std::uint32_t> Expected(const Frame& frame)
{
    Row row;
    for (const Draw& d : frame)
        row.Paint(d);
    return row.pixels;
}

class FramePrefixCacheTest : public ::testing::Test {
protected:
    // Half the row's cells, as the renderer asks half a screen.
    FramePrefixCache cache{{[this](const Draw& d) { row.Paint(d); },
                            [this](std::vector<std::uint32_t>& out) { out = row.pixels; },
                            [this](const std::vector<std::uint32_t>& in) { row.pixels = in; }},
                           Cells * 0.5f};
    Row row;

    // The draws made for the frame.
    int Show(const Frame& frame)
    {
        row.draws = 0;
        for (const Draw& d : frame)
            cache.Submit(d);
        cache.EndFrame();
        EXPECT_EQ(row.pixels, Expected(frame));
        return row.draws;
    }
    void KeepTheStillWindow();
};

// A sky, a dim and a card under a moving badge.
Frame WindowWithBadgeAt(float x)
{
    return {Clear(), Strip(1, 0, 64), Strip(2, 0, 64), Strip(3, 8, 48), Strip(4, x, 4)};
}

void FramePrefixCacheTest::KeepTheStillWindow()
{
    for (int i = 0; i < 4; ++i)
        Show(WindowWithBadgeAt(20));
    ASSERT_EQ(cache.keptDraws(), 5u);
}

TEST_F(FramePrefixCacheTest, FramesThatRepeatTheirOpeningDrawOnlyWhatChanged)
{
    EXPECT_EQ(Show(WindowWithBadgeAt(10)), 5);
    EXPECT_EQ(Show(WindowWithBadgeAt(11)), 5);
    EXPECT_EQ(Show(WindowWithBadgeAt(12)), 5); // the opening four are kept at this one
    EXPECT_EQ(cache.keptDraws(), 4u);
    for (float x = 13; x < 40; ++x)
        EXPECT_EQ(Show(WindowWithBadgeAt(x)), 1) << x;
}

TEST_F(FramePrefixCacheTest, AStillFrameIsOneCopy)
{
    KeepTheStillWindow();
    EXPECT_EQ(Show(WindowWithBadgeAt(20)), 0);
}

// Any change of a kept draw (a sky whose hue turns, a card texture made anew, a new clip, a
// turn) draws the frame whole and forgets the kept pixels.
TEST_F(FramePrefixCacheTest, AChangeUnderTheKeptDrawsDrawsTheFrameWhole)
{
    const std::vector<std::function<void(Frame&)>> changes = {
        [](Frame& f) { f[1].quad.tint = Color(0.9f, 0.9f, 1.0f, 1.0f); },
        [](Frame& f) { f[3].texture = 9; },
        [](Frame& f) { f[3].clip = RectF{0, 0, 30, 1}; },
        [](Frame& f) { f[2].quad.angle = 1.0f; },
        [](Frame& f) { f[2].quad.source = {0, 0, 2, 2}; },
    };
    for (std::size_t c = 0; c < changes.size(); ++c) {
        KeepTheStillWindow();
        Frame changed = WindowWithBadgeAt(20);
        changes[c](changed);
        EXPECT_EQ(Show(changed), 5) << "change " << c;
        EXPECT_EQ(cache.keptDraws(), 0u) << "change " << c;
        EXPECT_EQ(Show(WindowWithBadgeAt(20)), 5) << "change " << c;
    }
}

TEST_F(FramePrefixCacheTest, AFrameEndingInsideTheKeptDrawsShowsThemAll)
{
    KeepTheStillWindow();
    const Frame full = WindowWithBadgeAt(20);
    const Frame closed(full.begin(), full.begin() + 2);
    EXPECT_EQ(Show(closed), 2);
}

TEST_F(FramePrefixCacheTest, FlushPutsTheHeldDrawsOnTheScreenMidFrame)
{
    KeepTheStillWindow();
    const Frame frame = WindowWithBadgeAt(20);
    for (std::size_t i = 0; i < 3; ++i)
        cache.Submit(frame[i]);
    cache.Flush();
    EXPECT_EQ(row.pixels, Expected(Frame(frame.begin(), frame.begin() + 3)));
    for (std::size_t i = 3; i < frame.size(); ++i)
        cache.Submit(frame[i]);
    cache.EndFrame();
    EXPECT_EQ(row.pixels, Expected(frame));
}

TEST_F(FramePrefixCacheTest, SmallOpeningDrawsAreNotWorthKeeping)
{
    const auto frame = [](float x) { return Frame{Clear(), Strip(1, 0, 8), Strip(2, x, 4)}; };
    for (float x = 10; x < 16; ++x)
        EXPECT_EQ(Show(frame(x)), 3);
    EXPECT_EQ(cache.keptDraws(), 0u);
}

TEST_F(FramePrefixCacheTest, ResetForgetsTheKeptPixels)
{
    KeepTheStillWindow();
    cache.Reset();
    EXPECT_EQ(Show(WindowWithBadgeAt(20)), 5);
}

// Frames that keep most of the last one and change a draw anywhere, add one or drop some: the
// pixels are those of the frame drawn whole every time.
TEST_F(FramePrefixCacheTest, RandomChangesAlwaysShowTheirFrame)
{
    std::mt19937 random(7);
    Frame frame = {Clear()};
    for (std::uint64_t t = 1; t <= 12; ++t)
        frame.push_back(Strip(t, static_cast<float>(t * 3 % 40), 30));
    int made = 0;
    for (int f = 0; f < 2000; ++f) {
        switch (random() % 8) {
        case 0: // change one
            frame[1 + random() % (frame.size() - 1)].quad.dest.x = static_cast<float>(random() % 50);
            break;
        case 1: // add one
            frame.push_back(Strip(100 + random() % 5, static_cast<float>(random() % 60), 5));
            break;
        case 2: // drop the last ones
            if (frame.size() > 4)
                frame.resize(frame.size() - 1 - random() % 3);
            break;
        default: // the same again
            break;
        }
        made += Show(frame);
        ASSERT_FALSE(HasFailure()) << "frame " << f;
    }
    // Most frames repeat: most draws come from the kept pixels.
    EXPECT_LT(made, 2000 * 13 / 2);
}

} // namespace
} // namespace pairwell::platform
