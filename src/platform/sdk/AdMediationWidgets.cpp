#include "platform/sdk/AdMediationWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace pairwell::platform {

GameObject* AdMediationWidgets::Root(const char* name, const std::string& sortingLayer, int sortingOrder)
{
    GameObject* root = GameObject::Create<RectTransform>(name);
    GameObject::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = sortingOrder;
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    return root;
}

GameObject* AdMediationWidgets::Child(const char* name, GameObject* parent, Vector2 anchor, Vector2 size,
                                      Vector2 position)
{
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

GameObject* AdMediationWidgets::Filling(const char* name, GameObject* parent, float inset)
{
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({inset, inset});
    rect->SetOffsetMax({-inset, -inset});
    return object;
}

Text* AdMediationWidgets::AddText(GameObject* object, const std::string& text, float size, Color color, bool bold)
{
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->font = bold ? FontFace::Bold : FontFace::Regular;
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->horizontalOverflow = Text::HorizontalWrap::Overflow;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

} // namespace pairwell::platform
