#include "shell/HomeLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"

#include <algorithm>

namespace pairwell {

float HomeLayout::ModesHeight()
{
    return 3.0f * Theme::Home::ModeSize.y + 2.0f * Theme::Home::ModeSpacing;
}

HomeLayout::Column HomeLayout::ColumnFor(float layerHeight)
{
    using Look = Theme::Home;
    const float room = layerHeight - Look::StackTop - Look::StackBottom;
    const float fixed = Look::TitleHeight + ModesHeight() + Look::MoonGap + Look::TitleGap;
    Column column;
    column.moonSize = std::clamp(room - fixed, Look::MinMoonSize, Theme::Moon::HomeSize);
    // Two fifths of what is left go above the column, two below, one between its parts.
    const float spare = std::max(0.0f, room - fixed - column.moonSize);
    float drop = Look::StackTop + spare * 0.4f;
    column.moonDrop = drop + column.moonSize / 2.0f;
    drop += column.moonSize + Look::MoonGap + spare * 0.1f;
    column.titleDrop = drop + Look::TitleHeight / 2.0f;
    drop += Look::TitleHeight + Look::TitleGap + spare * 0.1f;
    column.modesDrop = drop + ModesHeight() / 2.0f;
    return column;
}

platform::Image* HomeLayout::AddImage(platform::RectTransform* rect, platform::Sprite::Ptr sprite,
                                      platform::Color color, bool takesPointer)
{
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = takesPointer;
    return image;
}

platform::Image* HomeLayout::AddRimmedFill(platform::RectTransform* rect, platform::Vector2 size, float radius,
                                           platform::Color fill, bool takesPointer)
{
    // The rim is the rect's own shape and the fill lies inset on it, so the rim never veils the
    // fill and the rect itself still takes the finger.
    constexpr float RimWidth = 2.0f;
    AddImage(rect, platform::Sprite::RoundedRect(radius, size), Theme::Button::Rim, takesPointer);
    auto* inner = static_cast<platform::RectTransform*>(
        platform::GameObject::Create<platform::RectTransform>("Fill", rect->gameObject())->transform());
    inner->SetAnchors({0, 0}, {1, 1});
    inner->SetSizeDelta({-2.0f * RimWidth, -2.0f * RimWidth});
    return AddImage(inner, platform::Sprite::RoundedRect(radius - RimWidth, size), fill);
}

ButtonTouchEffect* HomeLayout::MakeButton(platform::GameObject* object)
{
    object->AddComponent<platform::Button>();
    return object->AddComponent<ButtonTouchEffect>();
}

} // namespace pairwell
