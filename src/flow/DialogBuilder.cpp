#include "flow/DialogBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/ScreenAdapter.h"
#include "shell/Theme.h"
#include "shell/UIBase.h"

#include <algorithm>

namespace pairwell {

using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Sprite;
using platform::Text;

namespace {

using Window = Theme::Window;
using Look = Theme::GameWindow;

constexpr float ShadowDrop = 18.0f;
// The close button's gap to the card's edges.
constexpr float CloseInset = 20.0f;

Image* AddImage(RectTransform* rect, Sprite::Ptr sprite, platform::Color color, bool takesPointer = false)
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = takesPointer;
    return image;
}

} // namespace

GameObject* DialogBuilder::NewRoot(const char* name, GameObject* parent)
{
    return Stretch(name, parent)->gameObject();
}

void DialogBuilder::DressWindow(UIBase& window, PanelShowType showType, Vector2 cardSize)
{
    window.ShowType = showType;
    window.EscapeType = WindowEscapeType::Close;
    window.UiType = UIType::Dialog;
    Image* dim = AddDim(window.gameObject());
    window.m_Content = AddCard(window.gameObject(), cardSize);
    FitToScreen(window.gameObject(), dim, cardSize);
}

// A card taller or wider than the screen leaves room for shrinks with its whole window, as far
// as its buttons stay a finger wide; the dim grows back by as much, so it still covers the
// screen.
void DialogBuilder::FitToScreen(GameObject* root, Image* dim, Vector2 cardSize)
{
    const Vector2 screen = ScreenAdapter::LayerSize(root);
    const Vector2 room = screen - Vector2{2.0f * Look::ScreenMargin, 2.0f * Look::ScreenMargin};
    const float fit = std::min({1.0f, room.x / std::max(cardSize.x, 1.0f), room.y / std::max(cardSize.y, 1.0f)});
    if (fit >= 1.0f)
        return;
    if (fit < Look::MinFitScale)
        platform::Log::Warning("DialogBuilder a {:.0f} x {:.0f} card does not fit a {:.0f} x {:.0f} screen", cardSize.x,
                               cardSize.y, screen.x, screen.y);
    const float scale = std::max(fit, Look::MinFitScale);
    root->transform()->SetLocalScale({scale, scale, 1.0f});
    static_cast<RectTransform*>(dim->transform())->SetSizeDelta(screen * (1.0f / scale - 1.0f));
}

GameObject* DialogBuilder::CardOf(const UIBase& window)
{
    return window.m_Content->gameObject();
}

RectTransform* DialogBuilder::Stretch(const char* name, GameObject* parent)
{
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

RectTransform* DialogBuilder::Place(const char* name, GameObject* parent, Vector2 size, Vector2 position)
{
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* DialogBuilder::AddDim(GameObject* parent)
{
    return AddImage(Stretch("Dim", parent), nullptr, Window::Dim, true);
}

RectTransform* DialogBuilder::AddCard(GameObject* parent, Vector2 size, Vector2 position)
{
    RectTransform* content = Place("Content", parent, size, position);
    // A soft shadow in one picture: a card's frames draw it every frame.
    const float spread = Window::ShadowSpread;
    const Vector2 shadowSize = size + Vector2{2.0f * spread, 2.0f * spread};
    AddImage(Place("Shadow", content->gameObject(), shadowSize, {0.0f, -ShadowDrop}),
             Sprite::SoftRect(Window::CardRadius + spread, 2.0f * spread, shadowSize), Window::Shadow);
    AddImage(Place("Rim", content->gameObject(), size + Vector2{4.0f, 4.0f}),
             Sprite::RoundedRect(Window::CardRadius + 2.0f, size), Window::CardRim);
    // The card itself takes the pointer, so a tap on it never reaches the dimmed screen.
    AddImage(Stretch("Card", content->gameObject()), Sprite::RoundedRect(Window::CardRadius, size), Window::Card, true);
    return content;
}

Text* DialogBuilder::AddText(GameObject* parent, const char* name, const std::string& text, platform::FontFace face,
                             float size, Color color, Vector2 position, Vector2 box)
{
    RectTransform* rect = Place(name, parent, box, position);
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->font = face;
    label->fontSize = size;
    label->color = color;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

Text* DialogBuilder::AddTitle(GameObject* card, const std::string& text, float y)
{
    // Clear of the close button in the corner, on either side so it stays centred.
    const float corner = Look::CloseButtonSize + 2.0f * CloseInset;
    return AddText(card, "Title", text, Window::TitleFont, Window::TitleSize, Window::Title, {0.0f, y},
                   {Look::CardWidth - 2.0f * corner, Window::TitleSize * 1.5f});
}

Image* DialogBuilder::AddIcon(GameObject* parent, const char* name, char32_t glyph, float size, Vector2 position,
                              Color color)
{
    return AddImage(Place(name, parent, {size, size}, position), Sprite::IconCode(glyph, size), color);
}

ButtonTouchEffect* DialogBuilder::AddActionButton(GameObject* parent, const char* name, const std::string& label,
                                                  char32_t glyph, float y, bool accent)
{
    const Vector2 size{Look::ButtonWidth, Window::ActionHeight};
    RectTransform* rect = Place(name, parent, size, {0.0f, y});
    AddImage(rect, Sprite::RoundedRect(Window::ActionRadius, size), accent ? Theme::Accent::Flat : Look::Secondary, true);
    const Color ink = accent ? Window::Title : Look::SecondaryText;
    // Icon and label sit together in the middle of the pill.
    const float labelWidth = size.x - 2.0f * Window::Padding - Look::ButtonIconSize;
    AddIcon(rect->gameObject(), "Icon", glyph, Look::ButtonIconSize, {-labelWidth / 2.0f + 40.0f, 0.0f}, ink);
    AddText(rect->gameObject(), "Label", label, Window::TitleFont, Window::BodySize + 4.0f, ink,
            {Look::ButtonIconSize / 2.0f + 10.0f, 0.0f}, {labelWidth - 40.0f, size.y});
    return MakeButton(rect->gameObject());
}

float DialogBuilder::Below(float y, int rows)
{
    return y - static_cast<float>(rows) * (Window::ActionHeight + Look::ButtonGap);
}

ButtonTouchEffect* DialogBuilder::AddCloseButton(GameObject* card)
{
    auto* cardRect = static_cast<RectTransform*>(card->transform());
    const Vector2 half = cardRect->sizeDelta() * 0.5f;
    const float inset = Look::CloseButtonSize / 2.0f + CloseInset;
    RectTransform* rect = Place("CloseBtn", card, {Look::CloseButtonSize, Look::CloseButtonSize},
                                {half.x - inset, half.y - inset});
    AddImage(rect, Sprite::Circle(Look::CloseButtonSize), Look::Secondary, true);
    AddIcon(rect->gameObject(), "Icon", Theme::Glyph::Close, Look::CloseIconSize, {}, Look::SecondaryText);
    return MakeButton(rect->gameObject());
}

Text* DialogBuilder::AddStatRow(GameObject* card, const char* name, const std::string& label, float y)
{
    const float width = Look::ButtonWidth;
    RectTransform* row = Place(name, card, {width, Look::StatRowHeight}, {0.0f, y});
    AddImage(row, Sprite::RoundedRect(Look::StatRowHeight / 2.0f, {width, Look::StatRowHeight}), Look::StatRow);
    const Vector2 half{width / 2.0f - Window::Padding, Look::StatRowHeight};
    Text* caption = AddText(row->gameObject(), "Label", label, Window::BodyFont, Look::StatLabelSize, Window::Body,
                            {-width / 4.0f + 10.0f, 0.0f}, half);
    caption->alignment = platform::TextAnchor::MiddleLeft;
    Text* value = AddText(row->gameObject(), "Value", "", Window::TitleFont, Look::StatValueSize, Window::Title,
                          {width / 4.0f - 10.0f, 0.0f}, half);
    value->alignment = platform::TextAnchor::MiddleRight;
    return value;
}

ButtonTouchEffect* DialogBuilder::MakeButton(GameObject* object)
{
    object->AddComponent<platform::Button>();
    return object->AddComponent<ButtonTouchEffect>();
}

} // namespace pairwell
