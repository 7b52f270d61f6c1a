/*
 * Draws the selection frame and the swap arc as white bitmaps whose alpha is computed per pixel
 * from signed distances. Each public method sizes its picture from Theme, hands Paint a coverage
 * formula and keeps the resulting sprite in a function-local static, so the drawing cost falls on
 * the first call and later calls return the same shared sprite.
 */
#include "board/CellShapes.h"

#include "platform/render/Bitmap.h"
#include "shell/Theme.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace pairwell {

namespace {

using platform::Bitmap;

// Coverage of one pixel of an edge at signed distance d (pixels, negative inside).
float Cover(float d)
{
    // A one-pixel ramp centred on the edge: d = -0.5 gives 1, d = 0 gives 0.5, d = 0.5 gives 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

Bitmap Paint(int size, const std::function<float(float, float)>& coverage)
{
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at the pixel centre, so a shape centred on size / 2 comes out symmetric for
            // odd and even sizes.
            const float a = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            bitmap.Set(x, y, {1.0f, 1.0f, 1.0f, a});
        }
    return bitmap;
}

// Signed distance to a rounded square of half side h and corner radius r, centred at 0.
float RoundedSquareDistance(float x, float y, float h, float r)
{
    const float qx = std::abs(x) - (h - r);
    const float qy = std::abs(y) - (h - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // With h = 10 and r = 4, the point (10, 0) gives 4 + 0 - 4 = 0, on the edge; the centre gives
    // 0 - 6 - 4 = -10.
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

int PictureSize(float units)
{
    return static_cast<int>(std::lround(units * CellShapes::PxPerUnit));
}

} // namespace

platform::Sprite::Ptr CellShapes::SelectFrame()
{
    static const platform::Sprite::Ptr frame = [] {
        const int size = PictureSize(Theme::Board::CellSize);
        const float half = static_cast<float>(size) / 2.0f;
        const float radius = Theme::Cell::CornerRadius * PxPerUnit;
        const float width = Theme::Cell::SelectFrameWidth * PxPerUnit;
        return platform::Sprite::Picture(Paint(size,
                                               [=](float x, float y) {
                                                   const float d = RoundedSquareDistance(x - half, y - half, half, radius);
                                                   // The product keeps only the band from d = -width to
                                                   // d = 0; deeper inside, the second factor drops to
                                                   // 0.
                                                   return Cover(d) * Cover(-d - width);
                                               }),
                                         "CellSelectFrame");
    }();
    return frame;
}

platform::Sprite::Ptr CellShapes::SwapArc()
{
    static const platform::Sprite::Ptr arc = [] {
        const int size = PictureSize(Theme::CellView::SwapRingDiameter);
        const float half = static_cast<float>(size) / 2.0f;
        const float width = Theme::Cell::SwapRingWidth * PxPerUnit;
        // The one-pixel margin leaves room for the outer edge's soft ramp before the bitmap ends.
        const float outer = half - 1.0f;
        const float middle = outer - width / 2.0f;
        const float sweep = Theme::Cell::SwapRingArc * 2.0f * std::numbers::pi_v<float>;
        return platform::Sprite::Picture(
            Paint(size,
                  [=](float x, float y) {
                      const float dx = x - half;
                      const float dy = y - half;
                      const float r = std::hypot(dx, dy);
                      const float band = Cover(r - outer) * Cover(outer - width - r);
                      // Clockwise from the top, with y running down the rows.
                      float angle = std::atan2(dx, -dy);
                      if (angle < 0.0f)
                          angle += 2.0f * std::numbers::pi_v<float>;
                      // Multiplying by the mid-band radius turns the angle into arc length in
                      // pixels, which Cover expects.
                      const float head = Cover((angle - sweep) * middle);
                      // Alpha climbs from 0.2 at the top to 1 at the sweep's end.
                      const float tail = 0.2f + 0.8f * std::min(angle / sweep, 1.0f);
                      return band * head * tail;
                  }),
            "CellSwapArc");
    }();
    return arc;
}

} // namespace pairwell
