#include "platform/render/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pairwell::platform {

namespace {

// Signed distance from a pixel centre to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius)
{
    // q is the offset from the inner box that remains once the radius is taken off each side. With
    // half sizes of 10 and radius 4, the point (10, 0) gives qx = 4 and qy = -6, so the distance
    // is 4 + 0 - 4 = 0, on the edge; the centre gives -6 - 4 = -10.
    const float qx = std::abs(px) - (halfW - radius);
    const float qy = std::abs(py) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Approximate signed distance to an ellipse: exact for circles, good to a pixel elsewhere.
float EllipseDistance(float px, float py, float rx, float ry)
{
    // An ellipse without area counts as one pixel away everywhere, so it covers nothing. Ring
    // depends on this when its thickness uses up the whole radius and no hole is left.
    if (rx <= 0.0f || ry <= 0.0f)
        return 1.0f;
    const float k0 = std::hypot(px / rx, py / ry);
    const float k1 = std::hypot(px / (rx * rx), py / (ry * ry));
    // Only the exact centre gives zero here; the formula below would divide by it.
    if (k1 == 0.0f)
        return -std::min(rx, ry);
    return k0 * (k0 - 1.0f) / k1;
}

// Alpha falls from 1 to 0 across `edge` pixels centred on the shape's outline.
template <typename Fn>
Bitmap Fill(int w, int h, Fn signedDistance, float edge = 1.0f)
{
    Bitmap bmp(w, h);
    const float cx = static_cast<float>(bmp.width) * 0.5f;
    const float cy = static_cast<float>(bmp.height) * 0.5f;
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            auto* p = bmp.At(x, y);
            p[0] = p[1] = p[2] = 255;
            const float d = signedDistance(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            const float t = std::clamp(0.5f - d / edge, 0.0f, 1.0f);
            // Smoothstep over a soft edge, so it shows no step; a one-pixel edge stays linear.
            p[3] = Bitmap::ToByte(edge > 1.0f ? t * t * (3.0f - 2.0f * t) : t);
        }
    }
    return bmp;
}

} // namespace

Bitmap ShapeRasterizer::Solid(int w, int h)
{
    Bitmap bmp(w, h);
    std::fill(bmp.pixels.begin(), bmp.pixels.end(), 255);
    return bmp;
}

Bitmap ShapeRasterizer::SoftRect(int w, int h, float radius, float softness)
{
    const float edge = std::max(1.0f, softness);
    // The outline runs half the edge inside the bitmap, so the fade ends at its border.
    const float halfW = std::max(0.0f, static_cast<float>(w) * 0.5f - edge * 0.5f);
    const float halfH = std::max(0.0f, static_cast<float>(h) * 0.5f - edge * 0.5f);
    const float r = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    return Fill(w, h, [=](float x, float y) { return RoundedBoxDistance(x, y, halfW, halfH, r); }, edge);
}

Bitmap ShapeRasterizer::RoundedRect(int w, int h, float radius)
{
    const float halfW = static_cast<float>(w) * 0.5f;
    const float halfH = static_cast<float>(h) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    return Fill(w, h, [=](float x, float y) { return RoundedBoxDistance(x, y, halfW, halfH, r); });
}

Bitmap ShapeRasterizer::Ellipse(int w, int h)
{
    const float rx = static_cast<float>(w) * 0.5f;
    const float ry = static_cast<float>(h) * 0.5f;
    return Fill(w, h, [=](float x, float y) { return EllipseDistance(x, y, rx, ry); });
}

Bitmap ShapeRasterizer::Ring(int w, int h, float thickness)
{
    const float rx = static_cast<float>(w) * 0.5f;
    const float ry = static_cast<float>(h) * 0.5f;
    const float t = std::clamp(thickness, 0.0f, std::min(rx, ry));
    return Fill(w, h, [=](float x, float y) {
        const float outer = EllipseDistance(x, y, rx, ry);
        const float inner = EllipseDistance(x, y, rx - t, ry - t);
        // Inside the outer ellipse and outside the inner one. For a 20x20 ring of thickness 3, a
        // point 8.5 from the centre gives max(-1.5, -1.5), inside; at 5 it gives max(-5, 2), in
        // the hole.
        return std::max(outer, -inner);
    });
}

Bitmap ShapeRasterizer::Glow(int w, int h, float softness)
{
    Bitmap bmp(w, h);
    // The floor keeps the division by soft below away from zero.
    const float soft = std::clamp(softness, 0.01f, 1.0f);
    const float rx = static_cast<float>(bmp.width) * 0.5f;
    const float ry = static_cast<float>(bmp.height) * 0.5f;
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            const float r = std::hypot((static_cast<float>(x) + 0.5f - rx) / rx, (static_cast<float>(y) + 0.5f - ry) / ry);
            // r is 0 at the centre and 1 on the ellipse's edge. With softness 0.5, r = 0.5 is
            // still fully opaque and r = 0.75 gives t = 0.5, half alpha.
            const float t = std::clamp((1.0f - r) / soft, 0.0f, 1.0f);
            auto* p = bmp.At(x, y);
            p[0] = p[1] = p[2] = 255;
            // Smoothstep, so the edge has no visible ring.
            p[3] = Bitmap::ToByte(t * t * (3.0f - 2.0f * t));
        }
    }
    return bmp;
}

Bitmap ShapeRasterizer::Gradient(int w, int h, Color from, Color to, bool vertical)
{
    Bitmap bmp(w, h);
    const int steps = vertical ? bmp.height : bmp.width;
    // One colour per step, copied along the other axis: full-screen skies are drawn often.
    std::vector<std::uint8_t> colors(static_cast<std::size_t>(steps) * 4);
    Bitmap step(1, 1);
    for (int i = 0; i < steps; ++i) {
        // Dividing by steps - 1 makes the first and last steps exactly `from` and `to`: five steps
        // give 0, 0.25, 0.5, 0.75 and 1. A single step has nothing to divide by and takes `from`.
        const float t = steps > 1 ? static_cast<float>(i) / static_cast<float>(steps - 1) : 0.0f;
        // The 1x1 bitmap lets Bitmap do the conversion from colour to bytes.
        step.Set(0, 0, Color::Lerp(from, to, t));
        std::copy(step.pixels.begin(), step.pixels.end(), colors.begin() + static_cast<std::ptrdiff_t>(i) * 4);
    }
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            const auto* c = &colors[static_cast<std::size_t>(vertical ? y : x) * 4];
            std::copy(c, c + 4, bmp.At(x, y));
        }
    }
    return bmp;
}

} // namespace pairwell::platform
