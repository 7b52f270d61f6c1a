/*
 * Checks the theme's constants against each other, the game's column count and the icon font, so
 * that a changed size, glyph or colour which breaks a layout rule fails here. The tests are plain
 * comparisons that need no fixture and no frames.
 */
#include "data/GameDefine.h"
#include "platform/render/IconFont.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

#include <utility>

namespace pairwell {
namespace {

TEST(Theme, EveryTapTargetIsAtLeastTheMinimum)
{
    for (const float size : {Theme::Button::RoundSize, Theme::Button::PropSize, Theme::Button::AddSize,
                             Theme::Window::ActionHeight})
        EXPECT_GE(size, Theme::Button::MinTarget);
    // The floor itself is held at 120; without this, lowering MinTarget would let smaller buttons
    // pass the loop above.
    EXPECT_GE(Theme::Button::MinTarget, 120.0f);
}

// A row of n columns has n - 1 gaps, so the width is n cells plus n - 1 spacings. Changing a cell
// size or a spacing alone breaks the sum, and the pitch has to follow the cell and row spacing
// too.
TEST(Theme, NineTilesFillTheBoardWidth)
{
    EXPECT_EQ(GameDefine::ColumnNum, Theme::Board::Columns);
    EXPECT_FLOAT_EQ(Theme::Board::Columns * Theme::Board::CellSize +
                        (Theme::Board::Columns - 1) * Theme::Board::ColumnSpacing,
                    Theme::Board::Width);
    EXPECT_FLOAT_EQ(Theme::Board::CellSize + Theme::Board::RowSpacing, Theme::Board::CellPitch);
}

TEST(Theme, GlyphsAreTheIconFontsOwnCodePoints)
{
    // The names are looked up in the font itself, so a code point mistyped in the theme shows up
    // as a mismatch under its name.
    const std::pair<const char*, char32_t> glyphs[] = {
        {"undo", Theme::Glyph::Undo},         {"shuffle", Theme::Glyph::Shuffle},
        {"swap_horiz", Theme::Glyph::SwapHoriz}, {"lightbulb", Theme::Glyph::Lightbulb},
        {"add", Theme::Glyph::Add},           {"pause", Theme::Glyph::Pause},
        {"shopping_cart", Theme::Glyph::ShoppingCart}, {"settings", Theme::Glyph::Settings},
        {"bar_chart", Theme::Glyph::BarChart}, {"play_arrow", Theme::Glyph::PlayArrow},
        {"block", Theme::Glyph::Block},       {"close", Theme::Glyph::Close},
        {"home", Theme::Glyph::Home},         {"replay", Theme::Glyph::Replay},
        {"egg", Theme::Glyph::Egg},           {"star", Theme::Glyph::Star},
    };
    for (const auto& [name, code] : glyphs)
        EXPECT_EQ(platform::IconFont::CodePoint(name), code) << name;
}

TEST(Theme, TheSkyIsADeepBlueVioletDarkerAtTheTop)
{
    for (const auto c : {Theme::Sky::Top, Theme::Sky::Bottom}) {
        EXPECT_GT(c.b, c.r);
        EXPECT_GT(c.b, c.g);
        // The three channels together may reach 3, so a sum below 1 keeps the colour dark; the
        // same sum ranks the top against the bottom.
        EXPECT_LT(c.r + c.g + c.b, 1.0f);
    }
    EXPECT_LT(Theme::Sky::Top.r + Theme::Sky::Top.g + Theme::Sky::Top.b,
              Theme::Sky::Bottom.r + Theme::Sky::Bottom.g + Theme::Sky::Bottom.b);
}

} // namespace
} // namespace pairwell
