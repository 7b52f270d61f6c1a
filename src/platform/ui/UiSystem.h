#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/RectF.h"
#include "platform/ui/Affine2D.h"

#include <optional>
#include <vector>

namespace pairwell::platform {

class Canvas;
class GameObject;
class Graphic;
class Renderer;
class Transform;

// Lays out, draws and hit-tests the drawing layers. Install hooks it into the frame:
// pointer events in PointerDispatch, layout in Layout, drawing in Draw.
//
// Screen positions are pixels with the origin at the bottom left, y up; the renderer's output
// pixels have their origin at the top left.
class UiSystem {
public:
    // One drawn graphic, in drawing order.
    struct Item {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr; // nearest layer, whose raycaster decides input
        Affine2D screenFromLocal;
        float alpha = 1;
        float pxPerUnit = 1;
        bool blocksRaycasts = true;
        bool drawn = true; // a mask's graphic may only clip
        std::optional<RectF> clip; // output pixels
        RectF rect;                // the graphic's local rectangle
    };

    static void Install(Renderer* renderer);
    static void Uninstall();
    static Renderer* renderer();

    // The renderer's output size unless set (tests without a renderer).
    static Vector2 ScreenSize();
    static void SetScreenSize(std::optional<Vector2> size);
    static void SetClearColor(Color color);

    static void Layout();
    static void Draw();
    // Everything drawable now, in drawing order (layout is brought up to date first).
    static std::vector<Item> Collect();
    // The topmost element under a screen point that takes the pointer; null when none.
    static GameObject* Raycast(Vector2 screenPoint);
    // Every element under the point that takes the pointer, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);

    // Screen pixels (y up) from a transform's local space, through its layers.
    static Affine2D ScreenFromLocal(const Transform* transform);
    // Whether the groups above the object let it be used.
    static bool GroupsAllowInteraction(const GameObject* object);
    // The layers that take a slot in the drawing order, in that order.
    static std::vector<Canvas*> SortedCanvases();
};

} // namespace pairwell::platform
