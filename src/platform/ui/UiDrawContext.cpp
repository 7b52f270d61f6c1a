/*
 * Takes rectangles from a graphic's local space, where y points up, to output pixels, where y
 * points down. DrawRect keeps rotation by passing the renderer an upright quad and an angle,
 * whereas OutputBounds gives the upright box around the turned rectangle, which Shows compares
 * with the clip.
 */
#include "platform/ui/UiDrawContext.h"

#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace pairwell::platform {

void UiDrawContext::DrawRect(const Texture* texture, const RectF& local, Color color, const RectF& source) const
{
    if (!renderer || !texture || !Shows(local, color))
        return;
    const Vector2 centre = screenFromLocal.Apply(local.center());
    // The transformed edges carry both scale and rotation: their lengths give the drawn size, and
    // the x edge gives the angle.
    const Vector2 xAxis = screenFromLocal.ApplyVector({local.w, 0});
    const Vector2 yAxis = screenFromLocal.ApplyVector({0, local.h});
    const float w = xAxis.Length();
    const float h = yAxis.Length();
    if (w <= 0.0f || h <= 0.0f)
        return;
    Quad q;
    // Flips y and goes from the centre to the upper left corner: on a screen 1920 high, a centre
    // at 300 and a height of 50 give 1920 - 300 - 25 = 1595.
    q.dest = {centre.x - w * 0.5f, (screenHeight - centre.y) - h * 0.5f, w, h};
    // Counter-clockwise on a y-up screen is clockwise-negative in output pixels.
    q.angle = -std::atan2(xAxis.y, xAxis.x) * 180.0f / 3.14159265358979f;
    q.source = source;
    q.tint = color.WithAlpha(color.a * alpha);
    renderer->SetClip(clip);
    renderer->DrawQuad(texture, q);
}

bool UiDrawContext::Shows(const RectF& local, Color color) const
{
    if (local.Empty() || color.a * alpha <= 0.0f)
        return false;
    // No clip lets everything through, while an empty clip hides everything. For a rotated
    // rectangle the test uses its bounding box, so it can pass even if only a corner of that box
    // is inside.
    return !clip || (!clip->Empty() && !RectF::Intersect(*clip, OutputBounds(local)).Empty());
}

RectF UiDrawContext::OutputBounds(const RectF& local) const
{
    // All four corners are needed, as any of them can be the outermost once the rectangle is
    // rotated.
    const Vector2 corners[4] = {screenFromLocal.Apply({local.x, local.y}), screenFromLocal.Apply({local.x, local.yMax()}),
                                screenFromLocal.Apply({local.xMax(), local.yMax()}),
                                screenFromLocal.Apply({local.xMax(), local.y})};
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const auto& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // The highest point on the y-up screen becomes the top edge in output pixels.
    return {lo.x, screenHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace pairwell::platform
