#include "pass/PassWidgets.h"

#include "flow/DialogBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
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

constexpr float ShadowDrop = 18.0f;

// A child filling its parent, grown by grow on every side and moved down by drop.
RectTransform* Around(const char* name, GameObject* parent, float grow, float drop)
{
    RectTransform* rect = DialogBuilder::Stretch(name, parent);
    rect->SetOffsetMin({-grow, -grow - drop});
    rect->SetOffsetMax({grow, grow - drop});
    return rect;
}

} // namespace

platform::Image* PassWidgets::Paint(RectTransform* rect, platform::Sprite::Ptr sprite, platform::Color color,
                                    bool takesPointer)
{
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = takesPointer;
    return image;
}

ButtonTouchEffect* PassWidgets::AddPill(GameObject* parent, const char* name, const std::string& label,
                                        platform::Vector2 size, platform::Vector2 position, bool accent)
{
    RectTransform* rect = DialogBuilder::Place(name, parent, size, position);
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
    slider->SetInteractable(false);
    slider->transition = platform::Selectable::Transition::None;
    slider->maxValue = maxValue;
    return slider;
}

RectTransform* PassWidgets::AddTallCard(GameObject* parent, float width, float top, float bottom)
{
    RectTransform* content = DialogBuilder::Stretch("Content", parent);
    content->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    content->SetSizeDelta({width, -(top + bottom)});
    content->SetAnchoredPosition({0.0f, (bottom - top) / 2.0f});
    constexpr int Rings = 6;
    for (int ring = Rings; ring >= 1; --ring) {
        const float spread = Window::ShadowSpread * static_cast<float>(ring) / Rings;
        platform::Color shade = Window::Shadow;
        shade.a /= static_cast<float>(Rings);
        Paint(Around("Shadow", content->gameObject(), spread, ShadowDrop),
              platform::Sprite::RoundedRect(Window::CardRadius + spread), shade);
    }
    Paint(Around("Rim", content->gameObject(), 2.0f, 0.0f), platform::Sprite::RoundedRect(Window::CardRadius + 2.0f),
          Window::CardRim);
    Paint(DialogBuilder::Stretch("Card", content->gameObject()), platform::Sprite::RoundedRect(Window::CardRadius),
          Window::Card, true);
    return content;
}

} // namespace pairwell
