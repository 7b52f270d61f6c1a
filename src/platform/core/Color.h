/*
 * A plain value of four floats, usable in constant expressions. No channel is clamped, so values
 * outside the range pass through unchanged.
 */
#pragma once

#include <cstdint>

namespace pairwell::platform {

// A colour with channels from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    // From 0xRRGGBB (opaque) or, with withAlpha, 0xRRGGBBAA.
    static constexpr Color FromHex(std::uint32_t hex, bool withAlpha = false)
    {
        // Moves an opaque colour into the eight-digit layout so that one unpacking serves both:
        // 0xFF8000 becomes 0xFF8000FF, giving 1, about 0.502, 0 and 1.
        if (!withAlpha)
            hex = (hex << 8) | 0xFFu;
        return {static_cast<float>((hex >> 24) & 0xFF) / 255.0f, static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
                static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f};
    }
    static constexpr Color Lerp(Color x, Color y, float t)
    {
        // From 0.2 to 0.6 with t = 0.25 gives 0.3. t is not clamped, so 1.5 goes past y to 0.8.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

} // namespace pairwell::platform
