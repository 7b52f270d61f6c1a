#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Sprite.h"

#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Slider;
} // namespace platform

class ButtonTouchEffect;

// Small pieces the season pass screens share beside DialogBuilder's.
class PassWidgets {
public:
    // Pixels a layout unit on the screen the parent is drawn on (1 without a drawing layer).
    static float PixelsPerUnit(const platform::GameObject* parent);
    static platform::Image* Paint(platform::RectTransform* rect, platform::Sprite::Ptr sprite, platform::Color color,
                                  bool takesPointer = false);
    // A pill button with a centred bold label; accent marks the main action.
    static ButtonTouchEffect* AddPill(platform::GameObject* parent, const char* name, const std::string& label,
                                      platform::Vector2 size, platform::Vector2 position, bool accent);
    // A progress bar from 0 to maxValue: a dark track and a gold fill; it takes no input.
    static platform::Slider* AddBar(platform::GameObject* parent, const char* name, platform::Vector2 size,
                                    platform::Vector2 position, float maxValue);
    // A card that follows its parent's height: shadow, rim and face stretch with it.
    static platform::RectTransform* AddTallCard(platform::GameObject* parent, float width, float top, float bottom);
    // The dim of the screen around such a card only, for while the card stands still: the
    // full-screen dim under a card that covers it is a second screen of blending each frame.
    static platform::RectTransform* AddDimFrame(platform::GameObject* parent, float width, float top, float bottom);
};

} // namespace pairwell
