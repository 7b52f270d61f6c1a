#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Sprite.h"

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class RectTransform;
} // namespace platform

class ButtonTouchEffect;

// The pieces the home screen and its mode entries share.
class HomeLayout {
public:
    static platform::Image* AddImage(platform::RectTransform* rect, platform::Sprite::Ptr sprite, platform::Color color,
                                     bool takesPointer = false);
    // A rounded fill inside a thin light rim, filling the rect of the given size.
    static platform::Image* AddRimmedFill(platform::RectTransform* rect, platform::Vector2 size, float radius,
                                          platform::Color fill, bool takesPointer);
    // Makes the object a button with the game's press feedback.
    static ButtonTouchEffect* MakeButton(platform::GameObject* object);
};

} // namespace pairwell
