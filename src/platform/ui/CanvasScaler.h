#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"

namespace pairwell::platform {

// Sizes a root drawing layer: with ScaleWithScreenSize the layer is laid out in the reference
// resolution's units, scaled to the screen following its width (match 0), its height (1) or a
// blend between them (on a log scale, so halfway means the geometric mean).
class CanvasScaler : public ComponentBase<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f; // ConstantPixelSize only

    float ScaleFactorFor(Vector2 screenSize) const;
    static float MatchScale(Vector2 screenSize, Vector2 reference, float match);
};

} // namespace pairwell::platform
