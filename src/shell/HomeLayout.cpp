#include "shell/HomeLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"

namespace pairwell {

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
