#pragma once

#include "platform/core/Color.h"
#include "platform/render/Bitmap.h"

namespace pairwell::platform {

// Anti-aliased shapes drawn once into white-with-coverage bitmaps (tinted when drawn).
// Sizes and radii are in pixels.
class ShapeRasterizer {
public:
    static Bitmap Solid(int w, int h);
    // radius is clamped to half the shorter side; a radius of half the side gives a pill or circle.
    static Bitmap RoundedRect(int w, int h, float radius);
    // Opaque inside, fading to nothing over `softness` pixels up to the bitmap's edge.
    static Bitmap SoftRect(int w, int h, float radius, float softness);
    // The ellipse inscribed in the rectangle.
    static Bitmap Ellipse(int w, int h);
    // An elliptic ring of the given thickness inside the rectangle.
    static Bitmap Ring(int w, int h, float thickness);
    // A soft spot: white, opaque at the centre of the inscribed ellipse and fading to nothing at
    // its edge; softness (0 .. 1) is the outer share of the radius over which it fades.
    static Bitmap Glow(int w, int h, float softness);
    // A linear blend from `from` to `to`: top to bottom when vertical, else left to right.
    static Bitmap Gradient(int w, int h, Color from, Color to, bool vertical);
};

} // namespace pairwell::platform
