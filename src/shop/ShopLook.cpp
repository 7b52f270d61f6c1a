/*
 * Builds the widgets that the shop's windows have in common: tiles, prop pictures, pill buttons,
 * badges and reward views. The Add methods create objects under a given parent and return the part
 * the caller will change later, such as the inner icon or the label. Windows keep those pointers
 * and swap pictures through SetSprite.
 */
#include "shop/ShopLook.h"

#include "flow/DialogBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/HomeLayout.h"
#include "shell/Theme.h"


namespace pairwell {

using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Sprite;
using platform::Text;
using Look = Theme::Shop;

char32_t ShopLook::PropGlyph(PropType propType)
{
    return Theme::Glyph::Prop(static_cast<int>(propType));
}

// The order matters: RewardPropDialog looks sprites up by the numeric value of PropType, so this
// list must follow the enum's values.
std::vector<Sprite::Ptr> ShopLook::PropSprites(float size)
{
    std::vector<Sprite::Ptr> sprites;
    for (PropType type : {PropType::Undo, PropType::Shuffle, PropType::Swap, PropType::Hint})
        sprites.push_back(Sprite::IconCode(PropGlyph(type), size));
    return sprites;
}

std::vector<Sprite::Ptr> ShopLook::BadgeSprites()
{
    return {Sprite::IconCode(Look::BadgeGlyphs[0], Look::BadgeSize), Sprite::IconCode(Look::BadgeGlyphs[1], Look::BadgeSize)};
}

RectTransform* ShopLook::AddRow(GameObject* parent, const char* name, Vector2 size, Vector2 position, Color fill)
{
    RectTransform* rect = DialogBuilder::Place(name, parent, size, position);
    // One layer: a long list scrolls at a frame's cost.
    HomeLayout::AddImage(rect, Sprite::RoundedRect(Look::RowRadius, size), fill);
    return rect;
}

// Stacks the icon on a faint disc and returns the icon, so a later SetSprite leaves the disc
// alone. The undo glyph is a starting picture.
Image* ShopLook::AddPropImage(GameObject* parent, const char* name, float disc, float icon, Vector2 position)
{
    RectTransform* back = DialogBuilder::Place("PropDisc", parent, {disc, disc}, position);
    HomeLayout::AddImage(back, Sprite::Circle(disc), Color{1.0f, 1.0f, 1.0f, Look::PropDiscAlpha});
    RectTransform* rect = DialogBuilder::Place(name, back->gameObject(), {icon, icon});
    return HomeLayout::AddImage(rect, Sprite::IconCode(Theme::Glyph::Undo, icon), Color::White());
}

ButtonTouchEffect* ShopLook::AddPill(GameObject* parent, const char* name, Vector2 size, Vector2 position,
                                     const std::string& text, char32_t glyph, bool accent, Text** label)
{
    RectTransform* rect = DialogBuilder::Place(name, parent, size, position);
    // A radius of half the height makes the ends full half circles.
    HomeLayout::AddImage(rect, Sprite::RoundedRect(size.y / 2.0f, size),
                         accent ? Theme::Accent::Flat : Theme::GameWindow::Secondary, true);
    const Color ink = accent ? Theme::Window::Title : Theme::GameWindow::SecondaryText;
    const float iconSize = glyph != 0 ? Look::PriceSize * 1.2f : 0.0f;
    // Icon and text are centred as one group. At width 300, inset 40 and icon 60 the text gets
    // 200: the icon spans -130 to -70 and the text -70 to 130, leaving 20 on each side. A glyph of
    // 0 means no icon, and the text takes its room.
    const float textWidth = size.x - Look::PriceInset - iconSize;
    if (glyph != 0)
        DialogBuilder::AddIcon(rect->gameObject(), "Icon", glyph, iconSize, {-textWidth / 2.0f, 0.0f}, ink);
    Text* caption = DialogBuilder::AddText(rect->gameObject(), "Label", text, platform::FontFace::Bold, Look::PriceSize, ink,
                             {iconSize / 2.0f, 0.0f}, {textWidth, size.y});
    if (label != nullptr)
        *label = caption;
    return HomeLayout::MakeButton(rect->gameObject());
}

// Makes an accent pill without icon or text. The price pointer must not be null, unlike AddPill's
// label, because the label is renamed through it.
ButtonTouchEffect* ShopLook::AddPriceButton(GameObject* parent, const char* name, Vector2 size, Vector2 position,
                                            Text** price)
{
    ButtonTouchEffect* button = AddPill(parent, name, size, position, "", 0, true, price);
    (*price)->gameObject()->SetName("PriceText");
    return button;
}

Image* ShopLook::AddBadge(GameObject* parent, Vector2 position)
{
    RectTransform* rect = DialogBuilder::Place("BadgeImage", parent, {Look::BadgeSize, Look::BadgeSize}, position);
    Image* badge = HomeLayout::AddImage(rect, BadgeSprites()[0], Look::Badge);
    // Starts hidden; the caller turns it on when there is something to mark.
    badge->gameObject()->SetActive(false);
    return badge;
}

ShopLook::RewardView ShopLook::AddRewardView(GameObject* parent, const char* imageName, const char* numberName,
                                             Vector2 position)
{
    RewardView view;
    view.image = AddPropImage(parent, imageName, Look::RewardDisc, Look::RewardIconSize, position);
    // Half the disc reaches its lower edge, and 0.6 of the count size goes on to the middle of the
    // number's box.
    const float numberY = position.y - Look::RewardDisc / 2.0f - Look::RewardCountSize * 0.6f;
    view.number = DialogBuilder::AddText(parent, numberName, "", platform::FontFace::Bold, Look::RewardCountSize,
                                         Theme::Window::Title, {position.x, numberY},
                                         {Look::RewardDisc + 120.0f, Look::RewardCountSize * 1.3f});
    return view;
}

// Both anchors share one point, so the rect keeps its own size instead of stretching with the
// parent, and the position refers to its centre.
void ShopLook::AnchorAt(RectTransform* rect, Vector2 anchor, Vector2 position)
{
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
}

void ShopLook::SetSprite(Image* image, const Sprite::Ptr& sprite)
{
    if (image == nullptr || sprite == nullptr)
        return;
    image->sprite = sprite;
    // Must follow the assignment, as the size is taken from the new sprite. This is what makes the
    // growing pictures of QuickSaleDialog differ in size on screen.
    image->SetNativeSize();
}

} // namespace pairwell
