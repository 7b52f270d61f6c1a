#include "platform/render/Material.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace pairwell::platform {

namespace {

constexpr float kHueSteps = 720.0f;
constexpr float kRangeSteps = 256.0f;
constexpr float kShadeSteps = 64.0f;

float Quantize(float v, float steps)
{
    return std::round(v * steps) / steps;
}

float Wrap01(float v)
{
    v -= std::floor(v);
    return v;
}

void RgbToHsv(float r, float g, float b, float& h, float& s, float& v)
{
    const float mx = std::max({r, g, b});
    const float mn = std::min({r, g, b});
    const float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    if (d <= 0.0f) {
        h = 0.0f;
    } else if (mx == r) {
        h = Wrap01((g - b) / d / 6.0f);
    } else if (mx == g) {
        h = ((b - r) / d + 2.0f) / 6.0f;
    } else {
        h = ((r - g) / d + 4.0f) / 6.0f;
    }
}

void HsvToRgb(float h, float s, float v, float& r, float& g, float& b)
{
    const float h6 = Wrap01(h) * 6.0f;
    const int sector = static_cast<int>(h6) % 6;
    const float f = h6 - std::floor(h6);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
}

} // namespace

float Material::GetFloat(const std::string& name) const
{
    auto it = m_Floats.find(name);
    if (it != m_Floats.end())
        return it->second;
    if (name == "_Shadow")
        return 0.25f;
    return name == "_ShadowAlpha" ? 1.0f : 0.0f;
}

bool Material::HasProperty(const std::string& name) const
{
    switch (m_Effect) {
    case MaterialEffect::HueShift: return name == "_Hue";
    case MaterialEffect::MoonPhase: return name == "_Range" || name == "_Shadow" || name == "_ShadowAlpha";
    case MaterialEffect::None: break;
    }
    return false;
}

std::string Material::Key() const
{
    switch (m_Effect) {
    case MaterialEffect::HueShift: {
        const float hue = Quantize(Wrap01(GetFloat("_Hue")), kHueSteps);
        return hue == 0.0f || hue == 1.0f ? std::string() : fmt::format("hue{}", hue);
    }
    case MaterialEffect::MoonPhase:
        return fmt::format("moon{}/{}/{}", Quantize(std::clamp(GetFloat("_Range"), -1.0f, 1.0f), kRangeSteps),
                           Quantize(GetFloat("_Shadow"), kShadeSteps), Quantize(GetFloat("_ShadowAlpha"), kShadeSteps));
    case MaterialEffect::None: break;
    }
    return {};
}

void Material::Apply(Bitmap& bitmap) const
{
    switch (m_Effect) {
    case MaterialEffect::HueShift:
        ShiftHue(bitmap, Quantize(Wrap01(GetFloat("_Hue")), kHueSteps));
        break;
    case MaterialEffect::MoonPhase:
        ShadeMoon(bitmap, Quantize(std::clamp(GetFloat("_Range"), -1.0f, 1.0f), kRangeSteps), Shade("_Shadow"),
                  Shade("_ShadowAlpha"));
        break;
    case MaterialEffect::None: break;
    }
}

void Material::ShiftHue(Bitmap& bitmap, float turns) const
{
    if (turns == 0.0f)
        return;
    // Pictures are mostly runs of one colour (a sky's rows, a flat fill): each run is
    // converted once.
    std::array<std::uint8_t, 3> lastIn{};
    std::array<std::uint8_t, 3> lastOut{};
    bool haveLast = false;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            auto* p = bitmap.At(x, y);
            const std::array<std::uint8_t, 3> in{p[0], p[1], p[2]};
            if (!haveLast || in != lastIn) {
                float h, s, v, r, g, b;
                RgbToHsv(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, h, s, v);
                HsvToRgb(h + turns, s, v, r, g, b);
                lastIn = in;
                lastOut = {Bitmap::ToByte(r), Bitmap::ToByte(g), Bitmap::ToByte(b)};
                haveLast = true;
            }
            std::copy(lastOut.begin(), lastOut.end(), p);
        }
    }
}

float Material::Shade(const std::string& name) const
{
    return std::clamp(Quantize(GetFloat(name), kShadeSteps), 0.0f, 1.0f);
}

namespace {
// Pixels of shadow depth that still count as a full moon, and the share of the radius over
// which a deepening shadow reaches its full darkness.
constexpr float GrazeDepth = 1.5f;
constexpr float FadeDepth = 0.15f;
} // namespace

void Material::ShadeMoon(Bitmap& bitmap, float range, float shadow, float shadowAlpha) const
{
    // The shadow is a disc as large as the picture's inscribed circle, centred 2 * range radii
    // to the side; its edge is smoothed over one pixel.
    const float radius = static_cast<float>(std::min(bitmap.width, bitmap.height)) * 0.5f;
    if (radius <= 0.0f)
        return;
    const float cx = static_cast<float>(bitmap.width) * 0.5f + 2.0f * range * radius;
    const float cy = static_cast<float>(bitmap.height) * 0.5f;
    // Near full the shadow only grazes the rim: a lens a pixel or two deep reads as a jagged
    // notch, so it fades in as it deepens instead of appearing all at once.
    const float depth = 2.0f * radius * (1.0f - std::abs(range));
    const float strength = std::clamp((depth - GrazeDepth) / (FadeDepth * radius), 0.0f, 1.0f);
    if (strength <= 0.0f)
        return;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) - radius;
            const float inShadow = std::clamp(0.5f - d, 0.0f, 1.0f) * strength;
            const float k = 1.0f - inShadow * (1.0f - shadow);
            const float ka = 1.0f - inShadow * (1.0f - shadowAlpha);
            auto* p = bitmap.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(static_cast<float>(p[c]) * k + 0.5f);
            p[3] = static_cast<std::uint8_t>(static_cast<float>(p[3]) * ka + 0.5f);
        }
    }
}

} // namespace pairwell::platform
