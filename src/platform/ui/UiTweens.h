#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <string>

namespace pairwell::platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;

// Tweens of widget properties. Each has the widget as its target (KillTweensOf, IsTweening)
// and ends silently when the widget is destroyed. A null widget gives a tween that has ended.
class UiTweens {
public:
    using Ptr = std::shared_ptr<Tweener>;

    // Opacity of an image or a text (its colour's alpha), or of a whole group.
    static Ptr DOFade(Graphic* graphic, float to, float duration);
    static Ptr DOFade(CanvasGroup* group, float to, float duration);
    static Ptr DOColor(Graphic* graphic, Color to, float duration);
    static Ptr DOAnchorPos(RectTransform* rect, Vector2 to, float duration);
    static Ptr DOAnchorPosX(RectTransform* rect, float to, float duration);
    static Ptr DOAnchorPosY(RectTransform* rect, float to, float duration);
    // Moves to `to` in numJumps hops, each rising jumpPower layout units above the path.
    static Ptr DOJumpAnchorPos(RectTransform* rect, Vector2 to, float jumpPower, int numJumps, float duration);
    static Ptr DOSizeDelta(RectTransform* rect, Vector2 to, float duration);
    static Ptr DOFillAmount(Image* image, float to, float duration);
    static Ptr DOValue(Slider* slider, float to, float duration);
    static Ptr DOVerticalNormalizedPos(ScrollRect* scroll, float to, float duration);
    // A float parameter of the image's own material ("_Hue", "_Range").
    static Ptr DOMaterialFloat(Image* image, const std::string& name, float to, float duration);
    // The text shows whole numbers counting from `from` to `to`.
    static Ptr DOCounter(Text* text, int from, int to, float duration);
};

} // namespace pairwell::platform
