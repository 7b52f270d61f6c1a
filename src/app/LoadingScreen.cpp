#include "app/LoadingScreen.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/Theme.h"
#include "shell/ScreenAdapter.h"

namespace pairwell {

namespace {

using namespace platform;

RectTransform* Stretch(GameObject* object)
{
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

} // namespace

GameObject* LoadingScreen::Build()
{
    GameObject* layer = GameObject::Create<RectTransform>("LoadingCanvas");
    layer->AddComponent<Canvas>();
    layer->AddComponent<CanvasScaler>();
    ScreenAdapter::Fit(layer);

    GameObject* background = GameObject::Create<RectTransform>("Background", layer);
    Stretch(background);
    auto* image = background->AddComponent<Image>();
    image->sprite = Sprite::Gradient(Theme::Sky::Top, Theme::Sky::Bottom);
    image->raycastTarget = false;

    GameObject* title = GameObject::Create<RectTransform>("Title", layer);
    auto* titleRect = title->GetComponent<RectTransform>();
    titleRect->SetSizeDelta({1000, 240});
    titleRect->SetAnchoredPosition({0, 120});
    auto* text = title->AddComponent<Text>();
    text->SetText(Title);
    text->font = Theme::Loading::TitleFont;
    text->fontSize = Theme::Loading::TitleSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->horizontalOverflow = Text::HorizontalWrap::Overflow;
    text->color = Theme::Loading::Title;
    text->raycastTarget = false;
    return layer;
}

} // namespace pairwell
