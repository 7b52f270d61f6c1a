/*
 * Builds the shared shapes of the pass screens from plain rects: DialogBuilder places or stretches
 * a rect, and Paint gives it its sprite, colour and pointer behaviour. The pill, bar, tall card
 * and dim frame are put together from such painted rects, and nothing is kept between calls.
 * AddTallCard and AddDimFrame describe the same rectangle by width, top and bottom, so a frame
 * fits its card only when both get the same three numbers.
 */
#include "pass/PassWidgets.h"

#include "flow/DialogBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using Window = Theme::Window;

// How far the shadow sits below the card. It is taken off the vertical offsets of the strips and
// of the corners alike, so both must use the same value to meet.
constexpr float ShadowDrop = 18.0f;
// A card as tall as the screen casts a narrower shadow: it has little room around it.
constexpr float TallShadowSpread = 24.0f;

// A strip of shadow along one edge of the card, fading outwards: dark at its left or top end
// when fadeToEnd, else at its right or bottom end.
void ShadowStrip(GameObject* card, platform::Vector2 anchorMin, platform::Vector2 anchorMax, platform::Vector2 offsetMin,
                 platform::Vector2 offsetMax, bool vertical, bool fadeToEnd)
{
    RectTransform* strip = DialogBuilder::Stretch("Shadow", card);
    strip->SetAnchors(anchorMin, anchorMax);
    strip->SetOffsetMin(offsetMin);
    strip->SetOffsetMax(offsetMax);
    const platform::Color dark = Window::Shadow;
    const platform::Color clear = dark.WithAlpha(0.0f);
    PassWidgets::Paint(strip, platform::Sprite::Gradient(fadeToEnd ? dark : clear, fadeToEnd ? clear : dark, vertical),
                       platform::Color::White());
}

} // namespace

// Reads the scale of the root canvas above the parent. A null parent, a missing canvas or a scale
// that is not positive gives 1, so callers can divide by the result.
float PassWidgets::PixelsPerUnit(const GameObject* parent)
{
    const auto* layer = parent != nullptr ? parent->GetComponentInParent<platform::Canvas>() : nullptr;
    const platform::Canvas* root = layer != nullptr ? layer->rootCanvas() : nullptr;
    return root != nullptr && root->scaleFactor() > 0.0f ? root->scaleFactor() : 1.0f;
}

platform::Image* PassWidgets::Paint(RectTransform* rect, platform::Sprite::Ptr sprite, platform::Color color,
                                    bool takesPointer)
{
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Off unless asked for, so that decoration lets a tap through to the object that handles it.
    image->raycastTarget = takesPointer;
    return image;
}

ButtonTouchEffect* PassWidgets::AddPill(GameObject* parent, const char* name, const std::string& label,
                                        platform::Vector2 size, platform::Vector2 position, bool accent)
{
    RectTransform* rect = DialogBuilder::Place(name, parent, size, position);
    // A radius of half the height makes the two ends half circles.
    Paint(rect, platform::Sprite::RoundedRect(size.y / 2.0f, size), accent ? Theme::Accent::Flat : Theme::GameWindow::Secondary,
          true);
    DialogBuilder::AddText(rect->gameObject(), "Label", label, Window::TitleFont, Window::BodySize,
                           accent ? Window::Title : Theme::GameWindow::SecondaryText, {}, size);
    rect->gameObject()->AddComponent<platform::Button>();
    return rect->gameObject()->AddComponent<ButtonTouchEffect>();
}

platform::Slider* PassWidgets::AddBar(GameObject* parent, const char* name, platform::Vector2 size,
                                     platform::Vector2 position, float maxValue)
{
    RectTransform* bar = DialogBuilder::Place(name, parent, size, position);
    Paint(bar, platform::Sprite::RoundedRect(size.y / 2.0f), Theme::Pass::BarBack);
    RectTransform* fill = DialogBuilder::Stretch("Fill", bar->gameObject());
    Paint(fill, platform::Sprite::RoundedRect(size.y / 2.0f), Theme::Pass::BarFill);
    auto* slider = bar->gameObject()->AddComponent<platform::Slider>();
    slider->fillRect = fill;
    // The bar only displays: no dragging, and no state tint on top of the painted colours. Its
    // value changes through code alone.
    slider->SetInteractable(false);
    slider->transition = platform::Selectable::Transition::None;
    slider->maxValue = maxValue;
    return slider;
}

// The content hangs on the parent's vertical centre line and follows its height. With top 100 and
// bottom 60 in a parent 1000 high, the height is 1000 - 160 = 840 and the centre moves by (60 -
// 100) / 2 = -20, which leaves exactly 100 above and 60 below.
RectTransform* PassWidgets::AddTallCard(GameObject* parent, float width, float top, float bottom)
{
    RectTransform* content = DialogBuilder::Stretch("Content", parent);
    content->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    content->SetSizeDelta({width, -(top + bottom)});
    content->SetAnchoredPosition({0.0f, (bottom - top) / 2.0f});
    // The soft shadow lies only outside the card: strips along its edges and soft corners, so a
    // card as tall as the screen costs no second layer of its size.
    GameObject* card = content->gameObject();
    const float s = TallShadowSpread;
    const float r = Window::CardRadius;
    const float d = ShadowDrop;
    // Each strip covers the straight part of one edge, stopping r short of both ends where the
    // corner pieces take over, and its dark end faces the card. With a spread of 24 and a drop of
    // 18, the top strip rises only 24 - 18 = 6 above the card.
    ShadowStrip(card, {0, 0}, {0, 1}, {-s, r - d}, {0, -r - d}, false, false);
    ShadowStrip(card, {1, 0}, {1, 1}, {0, r - d}, {s, -r - d}, false, true);
    ShadowStrip(card, {0, 0}, {1, 0}, {r, -s - d}, {-r, -d}, true, true);
    ShadowStrip(card, {0, 1}, {1, 1}, {r, -d}, {-r, s - d}, true, false);
    for (const platform::Vector2 corner : {platform::Vector2{0, 0}, platform::Vector2{1, 0}, platform::Vector2{0, 1},
                                           platform::Vector2{1, 1}}) {
        // A square of radius r + s centred on the centre of the card's corner arc, moved down by
        // the drop. s / (r + s) is the share of that radius lying outside the arc: 24 / 64 = 0.375
        // for a corner radius of 40.
        const platform::Vector2 size{2.0f * (r + s), 2.0f * (r + s)};
        RectTransform* soft = DialogBuilder::Place("Shadow", card, size);
        soft->SetAnchors(corner, corner);
        soft->SetAnchoredPosition({corner.x > 0.5f ? -r : r, (corner.y > 0.5f ? -r : r) - d});
        Paint(soft, platform::Sprite::Glow(s / (r + s)), Window::Shadow);
    }
    // Added after the shadow pieces so that it draws over their inner parts, and at full alpha so
    // that they do not show through. It takes the pointer, which keeps taps on the card from
    // reaching what lies behind.
    Paint(DialogBuilder::Stretch("Card", card), platform::Sprite::RoundedRect(Window::CardRadius),
          Window::Card.WithAlpha(1.0f), true);
    return content;
}

// Leaves the card's rectangle open and dims the rest with separate pieces. The corner pieces are
// full squares that reach under the card's rounding, so the frame has to be drawn below the card.
RectTransform* PassWidgets::AddDimFrame(GameObject* parent, float width, float top, float bottom)
{
    RectTransform* frame = DialogBuilder::Stretch("DimFrame", parent);
    const float half = width / 2.0f;
    const float r = Window::CardRadius;
    struct Piece {
        platform::Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    // The first two bands span the full width and the side bands fit between them, so no spot
    // outside the card is dimmed twice. For width 1000, top 100 and bottom 60, the left band ends
    // 500 left of the centre and runs from 60 above the bottom to 100 below the top.
    const Piece pieces[] = {
        {{0, 1}, {1, 1}, {0, -top}, {0, 0}},
        {{0, 0}, {1, 0}, {0, 0}, {0, bottom}},
        {{0, 0}, {0.5f, 1}, {0, bottom}, {-half, -top}},
        {{0.5f, 0}, {1, 1}, {half, bottom}, {0, -top}},
        // The card's rounded corners leave its rectangle's corners to be dimmed.
        {{0.5f, 1}, {0.5f, 1}, {-half, -top - r}, {-half + r, -top}},
        {{0.5f, 1}, {0.5f, 1}, {half - r, -top - r}, {half, -top}},
        {{0.5f, 0}, {0.5f, 0}, {-half, bottom}, {-half + r, bottom + r}},
        {{0.5f, 0}, {0.5f, 0}, {half - r, bottom}, {half, bottom + r}},
    };
    for (const Piece& piece : pieces) {
        RectTransform* rect = DialogBuilder::Stretch("Dim", frame->gameObject());
        rect->SetAnchors(piece.anchorMin, piece.anchorMax);
        rect->SetOffsetMin(piece.offsetMin);
        rect->SetOffsetMax(piece.offsetMax);
        // Drawn at its own size: a stretched plain rectangle costs a scaled copy every frame.
        Paint(rect, platform::Sprite::RoundedRect(0.0f), Window::Dim);
    }
    return frame;
}

} // namespace pairwell
