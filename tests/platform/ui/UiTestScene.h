#pragma once

#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UiSystem.h"
#include "support/PlatformFixture.h"

#include <initializer_list>
#include <string>

namespace pairwell::uitest {

using namespace pairwell::platform;

// A 540 x 960 screen drawn to the null renderer, with helpers to build element trees.
class UiTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        SortingLayers::Reset();
        UiSystem::Install(&renderer);
    }
    void TearDown() override
    {
        UiSystem::Uninstall();
        PlatformFixture::TearDown();
    }

    // A root layer scaled from 1080 x 1920 (so 0.5 px a unit on this screen).
    GameObject* MakeCanvas(const std::string& name, const std::string& layer = "Default", int order = 0,
                           bool raycaster = true)
    {
        GameObject* go = GameObject::Create<RectTransform>(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingLayerName = layer;
        canvas->sortingOrder = order;
        go->AddComponent<CanvasScaler>();
        if (raycaster)
            go->AddComponent<GraphicRaycaster>();
        return go;
    }

    static RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size)
    {
        GameObject* go = GameObject::Create<RectTransform>(name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return rt;
    }

    static Image* MakeImage(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                            Color color = Color::White())
    {
        RectTransform* rt = MakeRect(name, parent, position, size);
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->color = color;
        return image;
    }

    // Layout units of a root layer (origin at the centre) to window pixels on this screen.
    static Vector2 Window(Vector2 layout) { return {270.0f + layout.x * 0.5f, 480.0f - layout.y * 0.5f}; }

    static void Tap(Vector2 layout)
    {
        PointerInput::Down(Window(layout));
        RunFrames(1);
        PointerInput::Up(Window(layout));
        RunFrames(1);
    }

    // Presses at the first point and moves through the others, a frame after each.
    static void Drag(std::initializer_list<Vector2> path)
    {
        PointerInput::Down(Window(*path.begin()));
        RunFrames(1);
        for (auto point = path.begin() + 1; point != path.end(); ++point) {
            PointerInput::Move(Window(*point));
            RunFrames(1);
        }
    }

    static void Release(Vector2 layout)
    {
        PointerInput::Up(Window(layout));
        RunFrames(1);
    }

    NullRenderer renderer{{540, 960}};
};

} // namespace pairwell::uitest
