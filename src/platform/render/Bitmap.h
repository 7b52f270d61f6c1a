/*
 * Keeps an image as one flat byte array and converts between its bytes and float colours; font
 * rendering, material effects and texture upload all work on this layout.
 */
#pragma once

#include "platform/core/Color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pairwell::platform {

// CPU pixels, 4 bytes a pixel in R, G, B, A order, rows top to bottom. Not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    // Members initialise in declaration order, so the buffer size uses the clamped width and
    // height. Negative sizes become 0.
    Bitmap(int w, int h) : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<std::size_t>(width) * height * 4, 0) {}

    bool Empty() const { return width == 0 || height == 0; }
    // No bounds check: in a picture 10 wide, (2, 1) is byte (1 * 10 + 2) * 4 = 48.
    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }

    Color Get(int x, int y) const
    {
        const auto* p = At(x, y);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    void Set(int x, int y, Color c)
    {
        auto* p = At(x, y);
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = ToByte(c.a);
    }
    std::size_t ByteSize() const { return pixels.size(); }

    static std::uint8_t ToByte(float v)
    {
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        // Adding 0.5 rounds to nearest: 0.5 gives 128.
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
};

} // namespace pairwell::platform
