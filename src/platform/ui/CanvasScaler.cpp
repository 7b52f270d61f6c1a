/*
 * Works out how many screen pixels one layout unit takes, either as a fixed factor or from the
 * screen and reference sizes.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace pairwell::platform {

float CanvasScaler::MatchScale(Vector2 screenSize, Vector2 reference, float match)
{
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    const float m = std::clamp(match, 0.0f, 1.0f);
    const float logW = std::log2(screenSize.x / reference.x);
    const float logH = std::log2(screenSize.y / reference.y);
    // A 2160 x 1920 screen against 1080 x 1920 has logs 1 and 0; match 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const
{
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    return MatchScale(screenSize, referenceResolution, matchWidthOrHeight);
}

} // namespace pairwell::platform
