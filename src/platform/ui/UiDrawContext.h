#pragma once

#include "platform/core/Color.h"
#include "platform/render/RectF.h"
#include "platform/ui/Affine2D.h"

#include <optional>

namespace pairwell::platform {

class Renderer;
class Texture;

// What a graphic needs to draw itself: where its local space lands on screen (pixels, y up),
// the opacity of its groups, its clip (output pixels, y down) and the layer's pixels per unit.
struct UiDrawContext {
    Renderer* renderer = nullptr;
    Affine2D screenFromLocal;
    float screenHeight = 0;
    float alpha = 1;
    float pxPerUnit = 1;
    std::optional<RectF> clip;
    // The graphic's own local rectangle when the walk that found it knew it, which spares
    // every graphic a climb to the root.
    std::optional<RectF> rect;

    // Draws texture stretched over a local rectangle (source in texels; empty = all).
    void DrawRect(const Texture* texture, const RectF& local, Color color, const RectF& source = {}) const;
    // Whether a local rectangle in this colour leaves any mark: not fully transparent, not
    // wholly clipped away. Graphics ask before they fetch or make a texture.
    bool Shows(const RectF& local, Color color) const;
    // The local rectangle's axis-aligned bounds in output pixels.
    RectF OutputBounds(const RectF& local) const;
};

} // namespace pairwell::platform
