#pragma once

#include "platform/render/Bitmap.h"

#include <map>
#include <memory>
#include <string>

namespace pairwell::platform {

enum class MaterialEffect {
    None,
    HueShift,  // "_Hue": turns of the colour wheel added to every pixel's hue (-0.5 .. 0.5 is a full turn)
    MoonPhase, // "_Range" -1 .. 1: a shadow disc slides across; 0 covers the picture, +-1 clears it.
               // "_Shadow": brightness left in the shadow (0.25 unless set);
               // "_ShadowAlpha": opacity left in the shadow (1 unless set)
};

// A picture effect with named float parameters. Images share a material until they ask for
// their own copy, so changing one image's parameters leaves the others alone.
class Material {
public:
    explicit Material(MaterialEffect effect = MaterialEffect::None) : m_Effect(effect) {}

    static std::shared_ptr<Material> Create(MaterialEffect effect) { return std::make_shared<Material>(effect); }

    MaterialEffect effect() const { return m_Effect; }
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    float GetFloat(const std::string& name) const;
    bool HasProperty(const std::string& name) const;

    // Identifies the effect as drawn: parameters are rounded to what can be seen, so a texture
    // made for one value serves the values next to it.
    std::string Key() const;
    void Apply(Bitmap& bitmap) const;

private:
    void ShiftHue(Bitmap& bitmap, float turns) const;
    // A shading parameter as drawn: quantised and kept within 0 .. 1.
    float Shade(const std::string& name) const;
    void ShadeMoon(Bitmap& bitmap, float range, float shadow, float shadowAlpha) const;

    MaterialEffect m_Effect;
    std::map<std::string, float> m_Floats;
};

} // namespace pairwell::platform
