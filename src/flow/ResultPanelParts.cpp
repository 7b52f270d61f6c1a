#include "flow/ResultPanelParts.h"

#include "flow/DialogBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/Theme.h"

namespace pairwell {

using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Sprite;

namespace {

using Look = Theme::GameWindow;
using Window = Theme::Window;

Image* Paint(RectTransform* rect, Sprite::Ptr sprite, platform::Color color)
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

} // namespace

RectTransform* ResultPanelParts::AddLight(GameObject* parent, platform::Vector2 position)
{
    RectTransform* light = DialogBuilder::Place("Light", parent, {Look::LightSize, Look::LightSize}, position);
    Paint(DialogBuilder::Place("Glow", light->gameObject(), {Look::LightSize * 0.8f, Look::LightSize * 0.8f}),
          Sprite::Glow(), Look::LightGlow);
    // Each ray crosses the centre, so half as many rays make the whole ring.
    const int rays = Look::LightRays / 2;
    for (int i = 0; i < rays; ++i) {
        RectTransform* ray = DialogBuilder::Place("Ray", light->gameObject(), {Look::LightRayWidth, Look::LightSize});
        ray->SetLocalEulerAngles({0.0f, 0.0f, 180.0f * static_cast<float>(i) / static_cast<float>(rays)});
        Paint(ray, Sprite::Glow(0.6f, {Look::LightRayWidth, Look::LightSize}), Look::LightRay);
    }
    return light;
}

std::shared_ptr<platform::Tweener> ResultPanelParts::TurnLight(RectTransform* light, float degrees, float period)
{
    if (light == nullptr)
        return nullptr;
    light->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    return platform::DOLocalRotate(light, {0.0f, 0.0f, degrees}, period, platform::RotateMode::FastBeyond360)
        ->SetEase(platform::Ease::Linear)
        ->SetLoops(-1, platform::LoopType::Restart);
}

void ResultPanelParts::AddHeader(GameObject* card, char32_t glyph, const std::string& title)
{
    const float top = static_cast<RectTransform*>(card->transform())->sizeDelta().y / 2.0f;
    DialogBuilder::AddIcon(card, "HeaderIcon", glyph, 130.0f, {0.0f, top - 120.0f}, Theme::Accent::Flat);
    DialogBuilder::AddTitle(card, title, top - 240.0f);
}

platform::Text* ResultPanelParts::AddScore(GameObject* card)
{
    const float top = static_cast<RectTransform*>(card->transform())->sizeDelta().y / 2.0f;
    return DialogBuilder::AddText(card, "ScoreText", "0", Window::TitleFont, Look::ScoreSize, Window::Title,
                                  {0.0f, top - 400.0f}, {Look::ButtonWidth, Look::ScoreSize * 1.3f});
}

GameObject* ResultPanelParts::AddNewBadge(GameObject* row)
{
    // Just left of the value, which is right-aligned in the row.
    RectTransform* badge = DialogBuilder::Place("NewBadge", row, Look::BadgeSize, {Look::BadgeOffsetX, 0.0f});
    Paint(badge, Sprite::RoundedRect(Look::BadgeSize.y / 2.0f, Look::BadgeSize), Look::BadgeFill);
    DialogBuilder::AddText(badge->gameObject(), "Label", "NEW", Window::TitleFont, Look::BadgeTextSize, Look::BadgeText,
                           {}, Look::BadgeSize);
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

ResultPanelParts::Buttons ResultPanelParts::AddButtons(GameObject* card, float y, bool restartIsMain)
{
    Buttons buttons;
    buttons.restart =
        DialogBuilder::AddActionButton(card, "RestartBtn", "New Game", Theme::Glyph::Replay, y, restartIsMain);
    buttons.home = DialogBuilder::AddActionButton(card, "HomeBtn", "Home", Theme::Glyph::Home,
                                                  DialogBuilder::Below(y), false);
    return buttons;
}

void ResultPanelParts::SetText(platform::Text* text, std::string value)
{
    if (text != nullptr)
        text->SetText(std::move(value));
}

} // namespace pairwell
