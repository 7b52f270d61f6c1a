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
    // Where the column of home stands on a layer of this height: centres as drops from the
    // top edge, and the moon's size.
    struct Column {
        float moonDrop = 0.0f;
        float moonSize = 0.0f;
        float titleDrop = 0.0f;
        float modesDrop = 0.0f;
    };
    static Column ColumnFor(float layerHeight);
    // The height of the three mode entries with their spacing.
    static float ModesHeight();

    static platform::Image* AddImage(platform::RectTransform* rect, platform::Sprite::Ptr sprite, platform::Color color,
                                     bool takesPointer = false);
    // A rounded fill inside a thin light rim, filling the rect of the given size.
    static platform::Image* AddRimmedFill(platform::RectTransform* rect, platform::Vector2 size, float radius,
                                          platform::Color fill, bool takesPointer);
    // Makes the object a button with the game's press feedback.
    static ButtonTouchEffect* MakeButton(platform::GameObject* object);
};

} // namespace pairwell
