#include "shell/SceneLayerBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "shell/ScreenAdapter.h"

namespace pairwell {

platform::GameObject* SceneLayerBuilder::Build(const char* layerName)
{
    platform::GameObject* camera = platform::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();
    platform::GameObject* layer = platform::GameObject::Create<platform::RectTransform>(layerName);
    layer->AddComponent<platform::Canvas>();
    layer->AddComponent<platform::CanvasScaler>();
    ScreenAdapter::Fit(layer);
    layer->AddComponent<platform::GraphicRaycaster>();
    return layer;
}

} // namespace pairwell
