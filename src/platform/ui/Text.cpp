/*
 * Lays text out in whole pixels of the target layer and hands the result back in layout units.
 * Layout compares the current settings with the cached key and calls Rebuild only on a change;
 * Rebuild parses the markup, splits it into words and spaces, breaks these into lines and merges
 * neighbours of one style into segments. Draw then asks the renderer for a texture for each
 * segment. The cache is mutable, so const calls such as Draw and preferredHeight may refill it.
 */
#include "platform/ui/Text.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pairwell::platform {

namespace {

// The unit of line breaking: a word, a stretch of spaces or a line break. Sizes are in pixels, and
// color is set only where the markup gives one.
struct Piece {
    std::string text;
    FontFace face;
    int px;
    std::optional<Color> color;
    bool space = false;
    bool newline = false;
    float width = 0;
};

using Line = std::vector<Piece>;

// Cuts a run where spaces and other characters meet and at each newline: "ab  c" gives "ab", two
// spaces as one piece, and "c".
void SplitRun(const RichText::Run& run, FontFace face, int px, std::vector<Piece>& out)
{
    const std::string& s = run.text;
    size_t i = 0;
    while (i < s.size()) {
        Piece p{{}, face, px, run.style.color};
        if (s[i] == '\n') {
            p.newline = true;
            ++i;
        } else {
            p.space = s[i] == ' ';
            size_t j = i;
            // The first character decides the kind of piece, and the scan goes on while the kind
            // stays the same, so j ends past i and the loop advances.
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == p.space)
                ++j;
            p.text = s.substr(i, j - i);
            p.width = FontLibrary::Width(face, px, p.text);
            i = j;
        }
        out.push_back(std::move(p));
    }
}

// Fills lines greedily. There is at least one line, even for empty text, and a newline at the end
// adds an empty one.
std::vector<Line> BreakLines(const std::vector<Piece>& pieces, bool wrap, float maxWidth)
{
    std::vector<Line> lines(1);
    float width = 0;
    bool wrapped = false;
    for (const Piece& p : pieces) {
        if (p.newline) {
            lines.emplace_back();
            width = 0;
            wrapped = false;
            continue;
        }
        // A word wider than maxWidth stays whole on a line of its own, as an empty line is not
        // broken again. The small tolerance keeps rounding from wrapping a line that just fits.
        if (wrap && !p.space && !lines.back().empty() && width + p.width > maxWidth + 0.01f) {
            // Spaces before a break would count towards the line's width and push centred or
            // right-aligned text to the left.
            while (!lines.back().empty() && lines.back().back().space)
                lines.back().pop_back();
            lines.emplace_back();
            width = 0;
            wrapped = true;
        }
        // Spaces are dropped at the start of a wrapped line, but kept after a newline, where they
        // are indentation.
        if (p.space && lines.back().empty() && wrapped)
            continue;
        lines.back().push_back(p);
        width += p.width;
    }
    return lines;
}

float LineWidth(const Line& line)
{
    float w = 0;
    for (const Piece& p : line)
        w += p.width;
    return w;
}

} // namespace

float Text::CurrentPxPerUnit() const
{
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

const std::vector<Text::Segment>& Text::Layout(float pxPerUnit) const
{
    const RectTransform* rt = rectTransform();
    return Layout(pxPerUnit, rt ? rt->rect() : RectF{});
}

const std::vector<Text::Segment>& Text::Layout(float pxPerUnit, const RectF& rect) const
{
    // Everything that affects positions belongs in this key, or a change to it would leave the old
    // layout in place. The graphic's colour is left out because Draw applies it.
    LayoutKey key{m_Text, font, fontSize, lineSpacing, pxPerUnit, rect, alignment, horizontalOverflow,
                  verticalOverflow, supportRichText};
    if (!m_HasLayout || !(key == m_Key)) {
        m_Key = std::move(key);
        m_HasLayout = true;
        const bool wrap = horizontalOverflow == HorizontalWrap::Wrap;
        // An infinite width tells Rebuild not to wrap.
        Rebuild(pxPerUnit, wrap ? rect.w * pxPerUnit : std::numeric_limits<float>::infinity());
    }
    return m_Segments;
}

void Text::Rebuild(float ppu, float maxWidth) const
{
    m_Segments.clear();
    ppu = ppu > 0.0f ? ppu : 1.0f;
    // Rounded to whole pixels and at least 1: a size of 40 at 1.5 pixels per unit gives 60.
    const int basePx = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
    std::vector<RichText::Run> runs =
        supportRichText ? RichText::Parse(m_Text) : std::vector<RichText::Run>{RichText::Run{m_Text, {}}};
    std::vector<Piece> pieces;
    for (const auto& run : runs) {
        const int px = run.style.size ? std::max(1, static_cast<int>(std::lround(*run.style.size * ppu))) : basePx;
        // Bold markup swaps only the Regular face; text set in another face keeps it.
        const FontFace face = run.style.bold && font == FontFace::Regular ? FontFace::Bold : font;
        SplitRun(run, face, px, pieces);
    }
    const std::vector<Line> lines = BreakLines(pieces, std::isfinite(maxWidth), maxWidth);

    // Read from the key, so the caller has to store the rectangle there before calling Rebuild.
    const RectF rect = m_Key.rect;
    std::vector<float> heights, ascents;
    float total = 0;
    float widest = 0;
    for (const Line& line : lines) {
        // A blank line has no pieces to measure, so it takes its height from the base font.
        float h = line.empty() ? FontLibrary::LineHeight(font, basePx) : 0.0f;
        float asc = line.empty() ? FontLibrary::Ascent(font, basePx) : 0.0f;
        for (const Piece& p : line) {
            h = std::max(h, FontLibrary::LineHeight(p.face, p.px));
            asc = std::max(asc, FontLibrary::Ascent(p.face, p.px));
        }
        heights.push_back(h * lineSpacing);
        ascents.push_back(asc);
        total += h * lineSpacing;
        widest = std::max(widest, LineWidth(line));
    }
    m_LaidOutSize = {widest / ppu, total / ppu};

    const float rectW = rect.w * ppu;
    const float rectH = rect.h * ppu;
    // y points up, so the text starts at the upper edge and moves down by a share of the spare
    // height: with 100 pixels of room, 60 of text and middle alignment, it starts 20 lower. If the
    // text is taller than the rectangle, the spare height is negative and it sticks out at the
    // top.
    float top = rect.yMax() * ppu - (rectH - total) * AnchorDown(alignment);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Stops at the first line that would pass the lower edge by more than half a pixel. The
        // first line is kept even when it does not fit.
        if (verticalOverflow == VerticalWrap::Truncate && top - heights[i] < rect.y * ppu - 0.5f && i > 0)
            break;
        float x = rect.x * ppu + (rectW - LineWidth(line)) * AnchorX(alignment);
        // All segments of a line hang from this baseline, so large and small text on one line
        // stand level.
        const float baseline = top - ascents[i];
        for (size_t k = 0; k < line.size();) {
            // Pieces of one style make one texture.
            Segment seg;
            seg.face = line[k].face;
            seg.px = line[k].px;
            seg.ownColor = line[k].color.has_value();
            seg.color = line[k].color.value_or(Color::White());
            float w = 0;
            while (k < line.size() && line[k].face == seg.face && line[k].px == seg.px &&
                   line[k].color.has_value() == seg.ownColor && line[k].color.value_or(Color::White()) == seg.color) {
                seg.text += line[k].text;
                w += line[k].width;
                ++k;
            }
            const float segTop = baseline + FontLibrary::Ascent(seg.face, seg.px);
            const float segH = FontLibrary::LineHeight(seg.face, seg.px);
            seg.rect = {x / ppu, (segTop - segH) / ppu, w / ppu, segH / ppu};
            // x moves on even for a segment of spaces, which is not stored but still separates its
            // neighbours.
            x += w;
            if (seg.text.find_first_not_of(' ') != std::string::npos)
                m_Segments.push_back(std::move(seg));
        }
        top -= heights[i];
    }
}

void Text::Draw(const UiDrawContext& context) const
{
    const Color base = drawnColor();
    const auto& segments = context.rect ? Layout(context.pxPerUnit, *context.rect) : Layout(context.pxPerUnit);
    for (const Segment& seg : segments) {
        const Texture* t = context.renderer->TextTexture(seg.face, seg.px, seg.text);
        if (!t)
            continue;
        // A colour from the markup replaces the graphic's own but is still multiplied by its
        // alpha, so fading the graphic fades all of its text.
        const Color c = seg.ownColor ? seg.color.WithAlpha(seg.color.a * base.a) : base;
        context.DrawRect(t, seg.rect, c);
    }
}

Vector2 Text::PreferredSize() const
{
    return {preferredWidth(), preferredHeight()};
}

float Text::preferredWidth() const
{
    // Measured unwrapped: a copy of the settings without wrapping.
    Text probe;
    // Measuring on a separate object leaves this text's cached segments as they are. The rectangle
    // can stay empty, since only the laid-out size is read.
    probe.m_Text = m_Text;
    probe.font = font;
    probe.fontSize = fontSize;
    probe.lineSpacing = lineSpacing;
    probe.supportRichText = supportRichText;
    probe.horizontalOverflow = HorizontalWrap::Overflow;
    probe.m_Key.rect = {};
    probe.Rebuild(CurrentPxPerUnit(), std::numeric_limits<float>::infinity());
    return probe.m_LaidOutSize.x;
}

float Text::preferredHeight() const
{
    // Called for its side effect: it brings m_LaidOutSize up to date.
    Layout(CurrentPxPerUnit());
    return m_LaidOutSize.y;
}

} // namespace pairwell::platform
