/*
 * Does the rectangle arithmetic behind quads and clipping, from a stored corner and size.
 */
#pragma once

#include "platform/core/Vector2.h"

#include <algorithm>

namespace pairwell::platform {

// An axis-aligned rectangle: x, y its minimum corner.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    // Exact float comparison; the renderers use it to notice an unchanged clip.
    constexpr bool operator==(const RectF&) const = default;

    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + w, y + h}; }
    constexpr Vector2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr Vector2 size() const { return {w, h}; }
    constexpr bool Empty() const { return w <= 0.0f || h <= 0.0f; }
    // All four edges count as inside, so a point on a shared edge is in both neighbours.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }

    // Corners are not reordered: hi left of lo gives a negative width, which Empty reports.
    static constexpr RectF FromMinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static RectF Intersect(const RectF& a, const RectF& b)
    {
        const float x0 = std::max(a.x, b.x);
        const float y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.xMax(), b.xMax());
        const float y1 = std::min(a.yMax(), b.yMax());
        // {0, 0, 10, 10} and {6, 4, 10, 10} give {6, 4, 4, 6}.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

} // namespace pairwell::platform
