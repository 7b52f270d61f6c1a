#pragma once

#include "board/FuncBtnState.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Sprite.h"
#include "shell/ButtonTouchEffect.h"

#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace platform

class TenPassButton;

// The heads-up display of a game-like scene in the look of Theme: round icon buttons in the
// top corners, the time and pairs-left pills between them, the large score below, and the
// bottom bar with the accent Add button and the round function buttons. Positions are in
// reference units from the parent's centre; the parent fills the 1080 x 1920 screen.
class HudBuilder {
public:
    using Vector2 = platform::Vector2;

    // A function button of the bottom bar: the round button, its look and its name below it.
    struct FuncButton {
        ButtonTouchEffect* button = nullptr;
        FuncBtnState* look = nullptr;
        // The round button itself (what the Add bounce moves).
        platform::RectTransform* rect = nullptr;
        platform::Text* name = nullptr;
    };

    static platform::Image* AddImage(platform::RectTransform* rect, platform::Sprite::Ptr sprite,
                                     platform::Color color, bool takesPointer);
    // A round icon button in the HUD's size.
    static ButtonTouchEffect* AddRoundButton(platform::GameObject* parent, const char* name, char32_t glyph,
                                             Vector2 position);
    static ButtonTouchEffect* AddRoundButton(platform::GameObject* parent, const char* name, char32_t glyph,
                                             float size, float iconSize, Vector2 position);
    // Hangs a rect from the top edge of its parent: position.x from the middle, position.y the
    // drop from the top edge to its centre.
    static platform::RectTransform* HangFromTop(platform::RectTransform* rect, Vector2 position);
    // The round button of the top left (pause, back) or top right (shop) corner.
    static ButtonTouchEffect* AddCornerButton(platform::GameObject* parent, const char* name, char32_t glyph,
                                              bool left);

    // A pill with an icon and a value, hanging from the top (see HangFromTop); returns the value.
    static platform::Text* AddInfo(platform::GameObject* parent, const char* name, char32_t glyph, Vector2 position);
    // The play time and the pairs-left pills in the top row, between the corner buttons.
    static platform::Text* AddTimeInfo(platform::GameObject* parent, const char* name = "TimeInfo");
    static platform::Text* AddPairsInfo(platform::GameObject* parent, const char* name = "PairsInfo");
    // The score, large and white, at the top centre below the pills.
    static platform::Text* AddScoreText(platform::GameObject* parent, const char* name = "ScoreText");

    // The season pass button left of the score.
    static TenPassButton* AddPassButton(platform::GameObject* parent);

    // The bottom bar along the screen's lower edge, standing bannerSpace above it (room for a
    // banner); its backdrop reaches down to the edge, so no strip of sky shows under it. Its
    // buttons keep a gesture bar's margin above its lower edge.
    static platform::RectTransform* AddBottomBar(platform::GameObject* parent, float bannerSpace = 0.0f);
    // The Swap or Hint mask over the bar: the bar's shape, dimmed, taking the pointer; hidden.
    // The buttons drawn after it stay reachable.
    static platform::RectTransform* AddBarMask(platform::GameObject* bar, const char* name);
    // The centre of a button slot of the bar: -2 and -1 left, 0 the middle (Add), 1 and 2 right.
    static Vector2 SlotPosition(int slot);
    // The accent Add button with its "Add" label, in the middle slot of the bar. Its rect rests
    // at (0, 0) of its own slot, where the bounce starts and ends.
    static FuncButton AddAddButton(platform::GameObject* bar);
    // A round function button with its name below, at a slot position; no count badge.
    static FuncButton AddFuncButton(platform::GameObject* bar, const char* name, char32_t glyph,
                                    const std::string& label, Vector2 position);
};

} // namespace pairwell
