#include "flow/HudBuilder.h"

#include "board/FuncBtnState.h"
#include "flow/DialogBuilder.h"
#include "pass/TenPassButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"

namespace pairwell {

using platform::GameObject;
using platform::RectTransform;

namespace {

using Hud = Theme::Hud;

RectTransform* AddPill(GameObject* parent, const char* name, char32_t glyph, platform::Vector2 position)
{
    RectTransform* pill = HudBuilder::HangFromTop(DialogBuilder::Place(name, parent, Hud::InfoPill), position);
    HudBuilder::AddImage(pill, platform::Sprite::RoundedRect(Hud::InfoPill.y / 2.0f, Hud::InfoPill), Hud::Pill, false);
    DialogBuilder::AddIcon(pill->gameObject(), "Icon", glyph, Hud::InfoIconSize,
                           {-Hud::InfoPill.x / 2.0f + Hud::InfoIconInset, 0.0f}, Hud::SubText);
    return pill;
}

// The room of a pill right of its icon, centred.
platform::Vector2 ValueCentre()
{
    return {Hud::InfoIconInset / 2.0f + Hud::InfoIconSize / 2.0f, 0.0f};
}

HudBuilder::FuncButton Adopt(const FuncBtnState::Round& round)
{
    return {round.button, round.look, round.rect, round.name};
}

} // namespace

platform::Image* HudBuilder::AddImage(RectTransform* rect, platform::Sprite::Ptr sprite, platform::Color color,
                                      bool takesPointer)
{
    return FuncBtnState::PaintPart(rect, std::move(sprite), color, takesPointer);
}

ButtonTouchEffect* HudBuilder::AddRoundButton(GameObject* parent, const char* name, char32_t glyph, Vector2 position)
{
    return AddRoundButton(parent, name, glyph, Theme::Button::RoundSize, Theme::Button::IconSize, position);
}

ButtonTouchEffect* HudBuilder::AddRoundButton(GameObject* parent, const char* name, char32_t glyph, float size,
                                              float iconSize, Vector2 position)
{
    RectTransform* rect = DialogBuilder::Place(name, parent, {size, size}, position);
    AddImage(rect, platform::Sprite::Circle(size), Theme::Button::Fill, true);
    DialogBuilder::AddIcon(rect->gameObject(), "Icon", glyph, iconSize, {}, Theme::Button::Icon);
    rect->gameObject()->AddComponent<platform::Button>();
    return rect->gameObject()->AddComponent<ButtonTouchEffect>();
}

ButtonTouchEffect* HudBuilder::AddCornerButton(GameObject* parent, const char* name, char32_t glyph, bool left)
{
    ButtonTouchEffect* button = AddRoundButton(parent, name, glyph, {});
    HangFromTop(RectTransform::Of(button->transform()), {left ? -Hud::CornerX : Hud::CornerX, Hud::TopRowDrop});
    return button;
}

RectTransform* HudBuilder::HangFromTop(RectTransform* rect, Vector2 position)
{
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetAnchoredPosition({position.x, -position.y});
    return rect;
}

platform::Text* HudBuilder::AddInfo(GameObject* parent, const char* name, char32_t glyph, Vector2 position)
{
    RectTransform* pill = AddPill(parent, name, glyph, position);
    const Vector2 room{Hud::InfoPill.x - Hud::InfoIconInset - Hud::InfoIconSize, Hud::InfoPill.y};
    return DialogBuilder::AddText(pill->gameObject(), "Value", "", Hud::InfoFont, Hud::InfoSize, Hud::Text,
                                  ValueCentre(), room);
}

platform::Text* HudBuilder::AddTimeInfo(GameObject* parent, const char* name)
{
    return AddInfo(parent, name, Hud::TimeGlyph, {-Hud::InfoX, Hud::TopRowDrop});
}

// The number stands right-aligned just before its word, so "5+ left" and "0 left" read as one.
platform::Text* HudBuilder::AddPairsInfo(GameObject* parent, const char* name)
{
    RectTransform* pill = AddPill(parent, name, Hud::PairsGlyph, {Hud::InfoX, Hud::TopRowDrop});
    const float split = ValueCentre().x;
    platform::Text* value =
        DialogBuilder::AddText(pill->gameObject(), "Value", "", Hud::InfoFont, Hud::InfoSize, Hud::Text,
                               {split - Hud::PairsWordGap / 2.0f - Hud::PairsValueBox.x / 2.0f, 0.0f}, Hud::PairsValueBox);
    value->alignment = platform::TextAnchor::MiddleRight;
    platform::Text* word =
        DialogBuilder::AddText(pill->gameObject(), "Word", Hud::PairsWord, Hud::InfoFont, Hud::InfoSize, Hud::SubText,
                               {split + Hud::PairsWordGap / 2.0f + Hud::PairsWordBox.x / 2.0f, 0.0f}, Hud::PairsWordBox);
    word->alignment = platform::TextAnchor::MiddleLeft;
    return value;
}

platform::Text* HudBuilder::AddScoreText(GameObject* parent, const char* name)
{
    platform::Text* score =
        DialogBuilder::AddText(parent, name, "0", Hud::ScoreFont, Hud::ScoreSize, Hud::Text, {}, Hud::ScoreBox);
    HangFromTop(RectTransform::Of(score->transform()), {0.0f, Hud::ScoreDrop});
    return score;
}

TenPassButton* HudBuilder::AddPassButton(GameObject* parent)
{
    TenPassButton* button = TenPassButton::Build(parent, {});
    HangFromTop(RectTransform::Of(button->transform()), Theme::Pass::ButtonPosition);
    return button;
}

RectTransform* HudBuilder::AddBottomBar(GameObject* parent, float bannerSpace)
{
    using Look = Theme::Button;
    auto* bar = static_cast<RectTransform*>(GameObject::Create<RectTransform>("BottomUI", parent)->transform());
    bar->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bar->SetPivot({0.5f, 0.0f});
    bar->SetSizeDelta({0.0f, Look::BarHeight + Look::GestureMargin});
    bar->SetAnchoredPosition({0.0f, bannerSpace});
    // Its rounded lower corners lie below the screen's edge, wherever the bar stands.
    RectTransform* backdrop = DialogBuilder::Stretch("Bar", bar->gameObject());
    backdrop->SetOffsetMin({0.0f, -bannerSpace - Look::BarRadius});
    AddImage(backdrop, platform::Sprite::RoundedRect(Look::BarRadius, {1080.0f, Look::BarHeight}), Look::BarFill, false);
    return bar;
}

RectTransform* HudBuilder::AddBarMask(GameObject* bar, const char* name)
{
    // The mask has the bar's own shape and reaches down to the screen's edge with it.
    const auto* backdrop = RectTransform::Of(bar->transform()->GetChild(0));
    RectTransform* mask = DialogBuilder::Stretch(name, bar);
    if (backdrop != nullptr)
        mask->SetOffsetMin(backdrop->offsetMin());
    AddImage(mask, platform::Sprite::RoundedRect(Theme::Button::BarRadius, {1080.0f, Theme::Button::BarHeight}),
             Theme::Button::MaskDim, true);
    mask->gameObject()->SetActive(false);
    return mask;
}

platform::Vector2 HudBuilder::SlotPosition(int slot)
{
    return {static_cast<float>(slot) * Theme::Button::SlotSpacing, Theme::Prop::ButtonY + Theme::Button::GestureMargin / 2.0f};
}

HudBuilder::FuncButton HudBuilder::AddAddButton(GameObject* bar)
{
    using Look = Theme::Button;
    RectTransform* slot = DialogBuilder::Place("AddSlot", bar, {Look::AddSize, Look::AddSize}, SlotPosition(0));
    return Adopt(FuncBtnState::BuildRound(slot->gameObject(), "AddBtn", Theme::Glyph::Add, "Add", true));
}

HudBuilder::FuncButton HudBuilder::AddFuncButton(GameObject* bar, const char* name, char32_t glyph,
                                                 const std::string& label, Vector2 position)
{
    RectTransform* slot = DialogBuilder::Place(name, bar, Theme::Prop::SlotSize, position);
    return Adopt(FuncBtnState::BuildRound(slot->gameObject(), "Btn", glyph, label, false));
}

} // namespace pairwell
