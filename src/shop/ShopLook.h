#pragma once

#include "data/GameMode.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/FontFace.h"
#include "platform/render/Sprite.h"

#include <string>
#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace platform

class ButtonTouchEffect;

// The pieces the shop, its offers and its confirmations are built from, in the look of
// Theme::Shop: rows as rounded cards, prop pictures on a faint disc, accent price buttons.
// Positions are anchored to the parent's centre unless said otherwise.
class ShopLook {
public:
    using Vector2 = platform::Vector2;
    using Color = platform::Color;

    // The Material Icons glyph of a prop.
    static char32_t PropGlyph(PropType propType);
    // One picture a prop, indexed by PropType (Undo, Shuffle, Swap, Hint), size units wide.
    static std::vector<platform::Sprite::Ptr> PropSprites(float size);
    // The two badge pictures of "_2" and "_3" products.
    static std::vector<platform::Sprite::Ptr> BadgeSprites();
    // A rounded row card of the given size and fill.
    static platform::RectTransform* AddRow(platform::GameObject* parent, const char* name, Vector2 size,
                                           Vector2 position, Color fill);
    // A faint disc with the prop picture on it; returns the picture, named name.
    static platform::Image* AddPropImage(platform::GameObject* parent, const char* name, float disc, float icon,
                                         Vector2 position);
    // A pill button with a label (and a glyph before it when glyph is not 0); accent marks the
    // main action. The label is returned through label when asked for.
    static ButtonTouchEffect* AddPill(platform::GameObject* parent, const char* name, Vector2 size, Vector2 position,
                                      const std::string& text, char32_t glyph, bool accent,
                                      platform::Text** label = nullptr);
    // An accent pill that shows a price; its label, "PriceText", is handed back through price.
    static ButtonTouchEffect* AddPriceButton(platform::GameObject* parent, const char* name, Vector2 size,
                                             Vector2 position, platform::Text** price);
    // The badge picture at position, hidden until a product asks for it.
    static platform::Image* AddBadge(platform::GameObject* parent, Vector2 position);
    // A large prop picture on its disc with its count "+N" under it, centred on position.
    struct RewardView {
        platform::Image* image = nullptr;
        platform::Text* number = nullptr;
    };
    static RewardView AddRewardView(platform::GameObject* parent, const char* imageName, const char* numberName,
                                    Vector2 position);
    // Moves the element's anchor (and pivot) to a point of its parent, then places it there.
    static void AnchorAt(platform::RectTransform* rect, Vector2 anchor, Vector2 position);
    // Shows the sprite on the image at its native size; a missing image or sprite changes nothing.
    static void SetSprite(platform::Image* image, const platform::Sprite::Ptr& sprite);
};

} // namespace pairwell
