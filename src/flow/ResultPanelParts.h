#pragma once

#include "platform/core/Vector2.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
class Text;
} // namespace platform

class ButtonTouchEffect;

// What the result panels share: the turning light, the header, the big score, the new-best
// badge and the pair of new-game and home buttons.
class ResultPanelParts {
public:
    struct Buttons {
        ButtonTouchEffect* restart = nullptr;
        ButtonTouchEffect* home = nullptr;
    };

    // Rays and a glow around position; they turn as one.
    static platform::RectTransform* AddLight(platform::GameObject* parent, platform::Vector2 position);
    // An endless linear turn by degrees every period seconds; null without a light.
    static std::shared_ptr<platform::Tweener> TurnLight(platform::RectTransform* light, float degrees, float period);
    // An icon above the card's title.
    static void AddHeader(platform::GameObject* card, char32_t glyph, const std::string& title);
    static platform::Text* AddScore(platform::GameObject* card);
    // A small gold "NEW" tag at the right end of a row, hidden until a record is set.
    static platform::GameObject* AddNewBadge(platform::GameObject* row);
    // New game at y, the accent action unless another one is, and home below it.
    static Buttons AddButtons(platform::GameObject* card, float y, bool restartIsMain);
    static void SetText(platform::Text* text, std::string value);
};

} // namespace pairwell
