/*
 * Drives the UI through each frame by way of hooks for pointer dispatch, layout and drawing.
 * Layout places the root canvases and sizes their trees from the top down; Collect then walks the
 * canvases in sorting order and yields a flat list of graphics from back to front, each with its
 * final transform, opacity and clip. Draw goes through that list forwards and RaycastAll
 * backwards, so what is seen on top is also hit first. The renderer, hook ids and screen settings
 * live in one shared state.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UiDrawContext.h"

#include <algorithm>
#include <tuple>

namespace pairwell::platform {

namespace {

struct State {
    Renderer* renderer = nullptr;
    std::vector<int> hooks;
    // Overrides the renderer's output size while set.
    std::optional<Vector2> screenSize;
    Color clear = Color::Black();
};

State& S()
{
    static State state;
    return state;
}

// What an element hands down to its children.
struct Frame {
    Affine2D screenFromLocal;
    float alpha = 1;
    bool blocks = true;
    std::optional<RectF> clip;
    Canvas* canvas = nullptr;
    float ppu = 1;
    RectF rect; // the element's own local rectangle, its children's parent rectangle
};

// A disabled component counts as absent, so the callers need only one test.
template <typename T>
T* Enabled(const GameObject* go)
{
    T* c = go->GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// The UI is flat: depth and rotation about x and y are ignored.
Affine2D LocalAffine(const Transform* t)
{
    const Vector3 p = t->localPosition();
    const Vector3 s = t->localScale();
    return Affine2D::TRS({p.x, p.y}, t->localEulerAngles().z, {s.x, s.y});
}

bool IsRootCanvasObject(const GameObject* go)
{
    const Canvas* c = Enabled<Canvas>(go);
    return c && c->isRootCanvas();
}

// Groups on one element are applied in turn: 0.5 under a parent at 0.5 gives 0.25, whereas
// ignoreParentGroups starts again from the group's own values.
void ApplyGroups(const GameObject* go, Frame& f)
{
    for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled())
            continue;
        if (g->ignoreParentGroups) {
            f.alpha = g->alpha;
            f.blocks = g->blocksRaycasts;
        } else {
            f.alpha *= g->alpha;
            f.blocks = f.blocks && g->blocksRaycasts;
        }
    }
}

RectF OwnRect(const GameObject* go)
{
    const auto* rt = RectTransform::Of(go->transform());
    return rt ? rt->rect() : RectF{};
}

RectF ClipRectOf(RectF r, const Frame& f, float screenHeight, const RectMask2D* padding)
{
    // Padding is in local units, so it has to come off before the rectangle is taken to pixels.
    if (padding) {
        r.x += padding->paddingLeft;
        r.y += padding->paddingBottom;
        r.w -= padding->paddingLeft + padding->paddingRight;
        r.h -= padding->paddingBottom + padding->paddingTop;
    }
    UiDrawContext ctx;
    ctx.screenFromLocal = f.screenFromLocal;
    ctx.screenHeight = screenHeight;
    const RectF bounds = ctx.OutputBounds(r);
    // Clips only shrink on the way down, since each is cut to the one inherited. A rotated mask
    // clips to its upright bounding box.
    return f.clip ? RectF::Intersect(*f.clip, bounds) : bounds;
}

Frame RootFrame(const Canvas* canvas)
{
    const Vector2 screen = UiSystem::ScreenSize();
    Frame f;
    f.ppu = canvas->scaleFactor();
    f.canvas = const_cast<Canvas*>(canvas);
    // Puts the canvas origin at the centre of the screen, with one unit spanning ppu pixels: at
    // 1080 by 1920, local (0, 0) lands on (540, 960).
    f.screenFromLocal = Affine2D::Translation(screen * 0.5f) * Affine2D::Scale({f.ppu, f.ppu});
    return f;
}

// The frame an object hands its children: its own transform, groups and layer applied.
Frame FrameOf(const GameObject* go)
{
    // The climb ends at a root canvas, whose place on screen comes from RootFrame and not from its
    // own transform.
    if (const Canvas* c = Enabled<Canvas>(go); c && c->isRootCanvas()) {
        Frame f = RootFrame(c);
        ApplyGroups(go, f);
        return f;
    }
    Frame f;
    if (go->parent())
        f = FrameOf(go->parent());
    f.screenFromLocal = f.screenFromLocal * LocalAffine(go->transform());
    ApplyGroups(go, f);
    if (Canvas* c = Enabled<Canvas>(go)) {
        f.canvas = c;
        // A canvas that sorts itself escapes the masks above it, but masks on the same element,
        // applied below, still count.
        if (c->overrideSorting)
            f.clip.reset();
    }
    const float h = UiSystem::ScreenSize().y;
    if (const auto* m = Enabled<RectMask2D>(go))
        f.clip = ClipRectOf(OwnRect(go), f, h, m);
    if (Enabled<Mask>(go))
        f.clip = ClipRectOf(OwnRect(go), f, h, nullptr);
    return f;
}

// Where a walk puts what it finds.
struct Collector {
    float screenHeight = 0;
    std::vector<UiSystem::Item>& items;
};

// Adds an element's graphic before those of its children, which puts parents behind children. The
// frame is passed by value, so what one child changes does not reach its siblings.
void Walk(const GameObject* go, Frame f, bool isSlotRoot, Collector& out)
{
    if (!go->activeInHierarchy())
        return;
    const RectTransform* rt = RectTransform::Of(go->transform());
    f.rect = rt ? rt->RectIn(f.rect) : RectF{};
    // RootFrame already holds the scale of a root canvas; applying its transform as well would
    // scale the tree twice.
    if (!isSlotRoot || !IsRootCanvasObject(go))
        f.screenFromLocal = f.screenFromLocal * LocalAffine(go->transform());
    ApplyGroups(go, f);
    if (Canvas* c = Enabled<Canvas>(go))
        f.canvas = c;
    const float h = out.screenHeight;
    // Set before the item is made, so a RectMask2D clips its own element's graphic too, while a
    // Mask further down clips only the children.
    if (const auto* m = Enabled<RectMask2D>(go))
        f.clip = ClipRectOf(f.rect, f, h, m);
    const Mask* mask = Enabled<Mask>(go);
    if (Graphic* g = Enabled<Graphic>(go)) {
        // A mask with a hidden graphic still yields an item: it is skipped in drawing but can be
        // hit by pointers.
        UiSystem::Item item{g,      f.canvas, f.screenFromLocal, f.alpha, f.ppu, f.blocks, !mask || mask->showMaskGraphic,
                            f.clip, f.rect};
        out.items.push_back(item);
    }
    if (mask)
        f.clip = ClipRectOf(f.rect, f, h, nullptr);
    for (int i = 0; i < go->childCount(); ++i) {
        const GameObject* child = go->GetChild(i);
        if (const Canvas* c = Enabled<Canvas>(child); c && c->overrideSorting)
            continue; // drawn in its own slot
        Walk(child, f, false, out);
    }
}

// Makes the canvas cover the screen in layout units: at 1080 by 1920 and a scale of 1.5, its size
// is 720 by 1280. The children's layout depends on this, so it has to run before LayoutTree.
void PlaceRootCanvas(Canvas* canvas, Vector2 screen)
{
    const auto* scaler = Enabled<CanvasScaler>(canvas->gameObject());
    const float s = scaler ? scaler->ScaleFactorFor(screen) : 1.0f;
    canvas->SetScaleFactor(s);
    if (auto* rt = RectTransform::Of(canvas->transform())) {
        rt->SetDrivenByCanvas(true);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(screen / s);
    }
    Camera* cam = canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera ? canvas->worldCamera.Get() : nullptr;
    Transform* t = canvas->transform();
    if (cam) {
        // Scaled so that a canvas pixel covers one pixel of the camera's view. This affects world
        // positions only, as drawing starts from RootFrame.
        const float k = s * cam->UnitsPerPixel(screen);
        t->SetPosition(cam->transform()->position() + Vector3{0, 0, canvas->planeDistance});
        t->SetLocalScale({k, k, k});
    } else {
        t->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
        t->SetLocalScale({s, s, s});
    }
}

void RunLayoutControllers(GameObject* go)
{
    // Gathered before any of them runs, so the order is settled first; the stable partition keeps
    // the component order within both groups.
    std::vector<ILayoutController*> controllers;
    for (Component* c : go->GetComponents<Component>())
        if (auto* lc = dynamic_cast<ILayoutController*>(c); lc && c->enabled())
            controllers.push_back(lc);
    // Fitters size the element before its group places the children in it.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](ILayoutController* lc) { return dynamic_cast<ContentSizeFitter*>(lc) != nullptr; });
    for (ILayoutController* lc : controllers)
        lc->SetLayout();
}

// Top-down, handing each element's rectangle to its children (an element without one counts
// as a point, as RectTransform::parentRect does).
void LayoutTree(GameObject* go, const RectF& parentRect)
{
    if (!go->activeInHierarchy())
        return;
    RectTransform* rt = RectTransform::Of(go->transform());
    // The position has to follow the parent's rectangle first, as the parent may just have been
    // resized.
    if (rt)
        rt->SyncLocalPositionIn(parentRect);
    if (go->GetComponent<ILayoutController>() != nullptr)
        RunLayoutControllers(go);
    // Taken after the controllers have run, because they may have changed this element's size.
    const RectF own = rt ? rt->RectIn(parentRect) : RectF{};
    for (int i = 0; i < go->childCount(); ++i)
        LayoutTree(go->GetChild(i), own);
}

// Counts the enabled canvases above this one. Used in sorting, it puts a nested canvas over its
// ancestor when layer and order are equal.
int CanvasDepth(const Canvas* c)
{
    int depth = 0;
    for (GameObject* p = c->gameObject()->parent(); p != nullptr; p = p->parent())
        if (Enabled<Canvas>(p))
            ++depth;
    return depth;
}

} // namespace

void UiSystem::Install(Renderer* renderer)
{
    // Drops the hooks of an earlier installation, so a second call does not run each phase twice.
    Uninstall();
    auto& s = S();
    s.renderer = renderer;
    s.hooks.push_back(FrameHooks::Add(FramePhase::PointerDispatch, [] { EventSystem::current().Process(); }));
    s.hooks.push_back(FrameHooks::Add(FramePhase::Layout, [] { Layout(); }));
    s.hooks.push_back(FrameHooks::Add(FramePhase::Draw, [] { Draw(); }));
    // Uninstall does not remove the reset handler, so it is added only once in the life of the
    // process.
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::AddResetHandler([] {
            EventSystem::current().Reset();
            SortingLayers::Reset();
            S().screenSize.reset();
            S().clear = Color::Black();
        });
    }
}

void UiSystem::Uninstall()
{
    auto& s = S();
    for (int id : s.hooks)
        FrameHooks::Remove(id);
    s.hooks.clear();
    // Without a renderer Draw does nothing, while layout and raycasts still work on the size from
    // ScreenSize.
    s.renderer = nullptr;
}

Renderer* UiSystem::renderer()
{
    return S().renderer;
}

Vector2 UiSystem::ScreenSize()
{
    const auto& s = S();
    if (s.screenSize)
        return *s.screenSize;
    // The fixed size lets layout run without a renderer.
    return s.renderer ? s.renderer->OutputSize() : Vector2{1080, 1920};
}

void UiSystem::SetScreenSize(std::optional<Vector2> size)
{
    S().screenSize = size;
}

void UiSystem::SetClearColor(Color color)
{
    S().clear = color;
}

std::vector<Canvas*> UiSystem::SortedCanvases()
{
    std::vector<Canvas*> slots;
    for (Canvas* c : Canvas::All())
        if (c->enabled() && c->gameObject()->activeInHierarchy() && !c->IsDestroying() && c->sortsItself())
            slots.push_back(c);
    std::stable_sort(slots.begin(), slots.end(), [](const Canvas* a, const Canvas* b) {
        // Compared from left to right: layer, order within it, nesting depth, then the serial
        // number, which settles what is still equal.
        return std::make_tuple(a->sortingLayerIndex(), a->sortingOrder, CanvasDepth(a), a->serial()) <
               std::make_tuple(b->sortingLayerIndex(), b->sortingOrder, CanvasDepth(b), b->serial());
    });
    return slots;
}

void UiSystem::Layout()
{
    const Vector2 screen = ScreenSize();
    const std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* c : canvases) {
        if (!c->gameObject()->activeInHierarchy() || !c->isRootCanvas())
            continue;
        // Each root canvas is handled here once; nested canvases are reached through its tree.
        PlaceRootCanvas(c, screen);
        const RectTransform* rt = RectTransform::Of(c->transform());
        LayoutTree(c->gameObject(), rt ? rt->parentRect() : RectF{});
    }
}

std::vector<UiSystem::Item> UiSystem::Collect()
{
    std::vector<Item> items;
    Collector out{ScreenSize().y, items};
    for (Canvas* c : SortedCanvases()) {
        const GameObject* go = c->gameObject();
        if (c->isRootCanvas()) {
            Walk(go, RootFrame(c), true, out);
        } else {
            // A nested canvas is walked apart from its parent, so the transform, opacity and pixel
            // scale it would have inherited are rebuilt by climbing.
            Frame f = go->parent() ? FrameOf(go->parent()) : Frame{};
            // FrameOf leaves rect unset, but Walk needs the parent's rectangle to work out the
            // canvas's own.
            f.rect = go->parent() ? OwnRect(go->parent()) : RectF{};
            f.clip.reset(); // a layer of its own is not clipped by the masks above it
            Walk(go, f, true, out);
        }
    }
    return items;
}

void UiSystem::Draw()
{
    Renderer* r = renderer();
    if (!r)
        return;
    r->BeginFrame(S().clear);
    UiDrawContext ctx;
    ctx.renderer = r;
    ctx.screenHeight = ScreenSize().y;
    for (const Item& item : Collect()) {
        if (!item.drawn)
            continue;
        ctx.screenFromLocal = item.screenFromLocal;
        ctx.alpha = item.alpha;
        ctx.pxPerUnit = item.pxPerUnit;
        ctx.clip = item.clip;
        // Saves the graphic from working out its rectangle again.
        ctx.rect = item.rect;
        item.graphic->Draw(ctx);
    }
    // The clip stays set in the renderer between quads, so the last graphic's clip is cleared
    // before the frame ends.
    r->SetClip(std::nullopt);
    r->EndFrame();
}

std::vector<GameObject*> UiSystem::RaycastAll(Vector2 screenPoint)
{
    // Laid out afresh, so that hits match the tree as it is now, including changes made since the
    // last layout phase.
    Layout();
    const std::vector<Item> items = Collect();
    const float h = ScreenSize().y;
    // Clips are in output pixels with y down, while the pointer and the transforms use y up, so
    // both forms of the point are needed.
    const Vector2 pixel{screenPoint.x, h - screenPoint.y};
    std::vector<GameObject*> hits;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Graphic* g = it->graphic;
        if (!g->raycastTarget || !it->blocksRaycasts || !it->canvas)
            continue;
        // The nearest enabled canvas must carry a raycaster itself; one on a canvas further up
        // does not count.
        if (!Enabled<GraphicRaycaster>(it->canvas->gameObject()))
            continue;
        if (it->clip && !it->clip->Contains(pixel))
            continue;
        // An element scaled to zero covers no area and has no inverse to map the point with.
        if (!it->screenFromLocal.Invertible())
            continue;
        if (g->Contains(it->screenFromLocal.Inverse().Apply(screenPoint)))
            hits.push_back(g->gameObject());
    }
    return hits;
}

GameObject* UiSystem::Raycast(Vector2 screenPoint)
{
    const auto hits = RaycastAll(screenPoint);
    // The list runs from front to back, so its first entry is the topmost hit.
    return hits.empty() ? nullptr : hits.front();
}

Affine2D UiSystem::ScreenFromLocal(const Transform* transform)
{
    return transform ? FrameOf(transform->gameObject()).screenFromLocal : Affine2D{};
}

// Climbs from the object to the root, and the first enabled group that settles the matter ends the
// search.
bool UiSystem::GroupsAllowInteraction(const GameObject* object)
{
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled())
                continue;
            // Tested before ignoreParentGroups, so a group that is not interactable blocks even
            // when it ignores its parents.
            if (!g->interactable)
                return false;
            if (g->ignoreParentGroups)
                return true;
        }
    }
    return true;
}

} // namespace pairwell::platform
