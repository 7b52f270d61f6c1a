#include "board/FuncBtnState.h"

#include "data/PlayerDataModule.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRasterizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;

void Paint(platform::Text* text, platform::Color color)
{
    if (text != nullptr)
        text->color = color;
}

void UseSprite(platform::Image* image, const std::array<platform::Sprite::Ptr, 2>& sprites, bool state)
{
    if (image != nullptr)
        image->sprite = sprites[state ? 0 : 1];
}

// A disc picture running from top to bottom colour; it carries its colours, so its image is white.
platform::Sprite::Ptr DiscPicture(platform::Color top, platform::Color bottom, const char* name)
{
    const int size = Theme::Prop::DiscPixels;
    platform::Bitmap bitmap = platform::ShapeRasterizer::Ellipse(size, size);
    for (int y = 0; y < size; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(size - 1);
        const platform::Color tone = platform::Color::Lerp(top, bottom, t);
        for (int x = 0; x < size; ++x)
            bitmap.Set(x, y, {tone.r, tone.g, tone.b, tone.a * bitmap.Get(x, y).a});
    }
    return platform::Sprite::Picture(std::move(bitmap), name);
}

platform::Color Faded(platform::Color color)
{
    return {color.r, color.g, color.b, color.a * Theme::Prop::DisabledDiscAlpha};
}

// Enabled and disabled: the disabled disc is the same one, faded into the bar.
std::array<platform::Sprite::Ptr, 2> DiscSprites(bool accent, float size)
{
    using Accent = Theme::Accent;
    static const std::array<platform::Sprite::Ptr, 2> accentDiscs = {
        DiscPicture(Accent::Top, Accent::Bottom, "FuncBtnState/AccentDisc"),
        DiscPicture(Faded(Accent::Top), Faded(Accent::Bottom), "FuncBtnState/AccentDiscDisabled")};
    static const platform::Sprite::Ptr fadedDisc =
        DiscPicture(Faded(platform::Color::White()), Faded(platform::Color::White()), "FuncBtnState/DiscDisabled");
    if (accent)
        return accentDiscs;
    return {platform::Sprite::Circle(size), fadedDisc};
}

platform::Text* AddName(GameObject* parent, const std::string& label, bool accent)
{
    using Prop = Theme::Prop;
    RectTransform* rect = FuncBtnState::PlacePart("Name", parent, Prop::NameBox, {0.0f, Prop::NameY});
    auto* text = rect->gameObject()->AddComponent<platform::Text>();
    text->SetText(label);
    text->font = accent ? Prop::AddLabelFont : Theme::Button::LabelFont;
    text->fontSize = Theme::Button::LabelSize;
    text->color = accent ? Prop::AddLabel : Theme::Button::Label;
    text->alignment = platform::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

} // namespace

RectTransform* FuncBtnState::PlacePart(const char* name, GameObject* parent, platform::Vector2 size,
                                       platform::Vector2 position)
{
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

platform::Image* FuncBtnState::PaintPart(RectTransform* rect, platform::Sprite::Ptr sprite, platform::Color color,
                                         bool takesPointer)
{
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = takesPointer;
    return image;
}

FuncBtnState::Round FuncBtnState::BuildRound(GameObject* parent, const char* name, char32_t glyph,
                                             const std::string& label, bool accent)
{
    using Look = Theme::Button;
    const float size = accent ? Look::AddSize : Look::PropSize;
    const float iconSize = accent ? Look::AddIconSize : Look::IconSize;
    Round round;
    round.rect = PlacePart(name, parent, {size, size});
    const std::array<platform::Sprite::Ptr, 2> discs = DiscSprites(accent, size);
    platform::Image* background = PaintPart(round.rect, discs[0], accent ? platform::Color::White() : Look::Fill, true);
    GameObject* object = round.rect->gameObject();
    RectTransform* iconRect = PlacePart("Icon", object, {iconSize, iconSize});
    platform::Image* icon = PaintPart(iconRect, platform::Sprite::IconCode(glyph, iconSize), Look::Icon, false);
    object->AddComponent<platform::Button>();
    round.button = object->AddComponent<ButtonTouchEffect>();
    round.name = AddName(parent, label, accent);
    round.look = object->AddComponent<FuncBtnState>();
    round.look->m_BgImage = background;
    round.look->m_BgSprites = discs;
    round.look->m_IconImage = icon;
    round.look->m_NameText = round.name;
    round.look->m_NameColor = round.name->color;
    return round;
}

std::array<platform::Sprite::Ptr, 2> FuncBtnState::RedPointSprites()
{
    static const std::array<platform::Sprite::Ptr, 2> sprites = {
        DiscPicture(Theme::Button::Badge, Theme::Button::Badge, "FuncBtnState/RedPoint"),
        DiscPicture(Theme::Prop::BadgeDisabled, Theme::Prop::BadgeDisabled, "FuncBtnState/RedPointDisabled")};
    return sprites;
}

void FuncBtnState::OnCloned(const platform::CloneMap& map)
{
    m_BgImage = map.Map(m_BgImage);
    m_RedPointImage = map.Map(m_RedPointImage);
    m_NumText = map.Map(m_NumText);
    m_AddText = map.Map(m_AddText);
    m_NameText = map.Map(m_NameText);
    m_IconImage = map.Map(m_IconImage);
}

void FuncBtnState::SetState(bool state)
{
    m_State = state;
    UseSprite(m_BgImage, m_BgSprites, state);
    UseSprite(m_RedPointImage, m_RedPointSprites, state);
    Paint(m_NameText, state ? m_NameColor : m_DisableColor);
    const platform::Color countColor = state ? platform::Color::White() : m_DisableColor;
    Paint(m_NumText, countColor);
    Paint(m_AddText, countColor);
    if (m_IconImage != nullptr)
        m_IconImage->color = state ? Theme::Button::Icon : Theme::Prop::DisabledIcon;
}

void FuncBtnState::UpdateState()
{
    if (m_RedPointImage != nullptr)
        m_RedPointImage->gameObject()->SetActive(!PlayerDataModule::Instance().IsSubscribed());
}

} // namespace pairwell
