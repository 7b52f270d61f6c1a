#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Bitmap.h"
#include "platform/render/FontFace.h"

#include <memory>
#include <string>

namespace pairwell::platform {

enum class SpriteKind { Solid, RoundedRect, Ellipse, Ring, Gradient, Glow, Icon, Picture, SoftRect };

// What an image shows. Shapes are drawn procedurally at the size they are shown at; an icon is
// a glyph of the icon font; a picture is a bitmap (loaded from a file or made in code).
// Lengths (native size, radius, thickness) are in layout units.
class Sprite {
public:
    using Ptr = std::shared_ptr<const Sprite>;

    static Ptr Solid(Vector2 nativeSize = {100, 100});
    static Ptr RoundedRect(float radius, Vector2 nativeSize = {100, 100});
    static Ptr Circle(float diameter = 100);
    static Ptr Ellipse(Vector2 nativeSize);
    static Ptr Ring(float thickness, float diameter = 100);
    static Ptr Gradient(Color from, Color to, bool vertical = true, Vector2 nativeSize = {100, 100});
    // A rounded rectangle whose edge fades out over its outer `softness` units: a soft shadow
    // in one picture.
    static Ptr SoftRect(float radius, float softness, Vector2 nativeSize = {100, 100});
    // A soft spot fading out over the outer `softness` share of its radius (0 .. 1).
    static Ptr Glow(float softness = 1.0f, Vector2 nativeSize = {100, 100});
    // By the icon font's name ("close"); an unknown name gives an icon that draws nothing.
    static Ptr Icon(const std::string& name, float size = 100);
    static Ptr IconCode(char32_t codePoint, float size = 100);
    static Ptr Picture(Bitmap bitmap, std::string name);
    // PNG (or any format SDL2_image reads); absent with a log line when it cannot be read.
    static Ptr Load(const std::string& path);

    SpriteKind kind() const { return m_Kind; }
    Vector2 nativeSize() const { return m_NativeSize; }
    float radius() const { return m_Radius; }
    char32_t codePoint() const { return m_CodePoint; }
    const std::string& name() const { return m_Name; }

    // Whether the drawn pixels depend on the size shown (pictures are stretched instead).
    bool SizeDependent() const { return m_Kind != SpriteKind::Picture && m_Kind != SpriteKind::Solid; }
    // Identifies this sprite's pixels at a size: equal keys draw equal pixels.
    const std::string& Key(int pxWidth, int pxHeight, float pxPerUnit) const;
    // White (tintable) pixels, except gradients and pictures which carry their colours.
    Bitmap Rasterize(int pxWidth, int pxHeight, float pxPerUnit) const;

private:
    static constexpr int GradientStrip = 4; // pixels across a gradient's constant axis

    Sprite(SpriteKind kind, Vector2 nativeSize) : m_Kind(kind), m_NativeSize(nativeSize) {}

    SpriteKind m_Kind;
    Vector2 m_NativeSize;
    float m_Radius = 0.0f; // corner radius, ring thickness or glow softness
    float m_Softness = 0.0f; // of a soft rectangle, in units
    Color m_From;
    Color m_To;
    bool m_Vertical = true;
    char32_t m_CodePoint = 0;
    std::string m_Name;
    std::shared_ptr<const Bitmap> m_Bitmap;
    // The last key made: a sprite is mostly drawn at one size, so most frames format nothing.
    struct KeyMemo {
        int pxWidth = -1;
        int pxHeight = -1;
        float pxPerUnit = -1.0f;
        std::string key;
    };
    std::string MakeKey(int pxWidth, int pxHeight, float pxPerUnit) const;
    mutable KeyMemo m_KeyMemo;
};

} // namespace pairwell::platform
