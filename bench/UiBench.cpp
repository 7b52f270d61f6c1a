// A frame of a board-like screen: 20 rows of 9 cells (a rounded image and a digit each) in a
// masked scroll view, plus a dozen buttons.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/BGCanvas.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace pairwell::platform;

// Makes a child with a RectTransform and places it. Anchors and pivot keep their defaults, so
// callers that need others set them afterwards.
RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size)
{
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    // The cast holds because the object was created with RectTransform as its transform type.
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return rt;
}

// Anchors at the parent's two corners with a size delta of zero stretch the label over its whole
// parent, whatever the parent's size.
Text* Label(GameObject* parent, const std::string& s, float size)
{
    RectTransform* rt = Rect("Label", parent, {0, 0}, {0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetText(s);
    text->fontSize = size;
    text->alignment = TextAnchor::MiddleCenter;
    // The label covers its cell or button, so it steps aside and a hit test finds the image behind
    // it.
    text->raycastTarget = false;
    return text;
}

// Builds the screen from an empty engine and runs one layout and one draw, so the timed loops
// start warm. The renderer stays the caller's and has to live until UiSystem::Uninstall.
void BuildBoard(Renderer* renderer)
{
    Engine::Reset();
    UiSystem::Install(renderer);
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<GraphicRaycaster>();
    auto* bg = Rect("Background", canvas, {0, 0}, {1080, 1920})->gameObject()->AddComponent<Image>();
    bg->sprite = Sprite::Gradient(Color::FromHex(0x1E2A48), Color::FromHex(0x3A2850));

    RectTransform* view = Rect("Board", canvas, {0, -60}, {1044, 1500});
    view->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.2f);
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // 20 rows of 110 plus a gap of 4 make 2280, taller than the 1500 of the view, so the mask has
    // rows to clip.
    RectTransform* content = Rect("Content", view->gameObject(), {0, 0}, {1044, 20 * 114});
    // Anchors and pivot both sit at the top centre, so the content hangs from the view's top edge
    // and runs over at the bottom.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    scroll->content = content;
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {110, 110};
    // Nine cells and eight gaps fill the width exactly: 9 * 110 + 8 * 6.75 = 1044.
    grid->spacing = {6.75f, 4};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 9;
    // One sprite is shared by all 180 cells.
    auto cellSprite = Sprite::RoundedRect(22);
    for (int i = 0; i < 180; ++i) {
        // The position is only a start value; the grid group lays the cells out.
        RectTransform* cell = Rect("Cell", content->gameObject(), {0, 0}, {110, 110});
        auto* image = cell->gameObject()->AddComponent<Image>();
        image->sprite = cellSprite;
        image->color = Color::FromHex(0xF4F1EA);
        Label(cell->gameObject(), std::to_string(1 + i % 9), 64)->color = Color::FromHex(0x30406A);
    }
    for (int i = 0; i < 12; ++i) {
        // A step of 82 with buttons 76 wide leaves 6 between them; x runs from -450 to 452.
        RectTransform* b = Rect("Button", canvas, {-450.0f + 82.0f * static_cast<float>(i), 860}, {76, 76});
        auto* image = b->gameObject()->AddComponent<Image>();
        image->sprite = Sprite::Circle(76);
        b->gameObject()->AddComponent<Button>();
        Label(b->gameObject(), std::to_string(i), 30);
    }
    UiSystem::Layout();
    UiSystem::Draw(); // fills the caches, as the first frame does
}

// Times layout, one hit test and one draw, in the order a frame needs them: the hit test and the
// draw use the positions the layout set.
void Frame(benchmark::State& state, Renderer* renderer)
{
    BuildBoard(renderer);
    float x = 0;
    for (auto _ : state) {
        UiSystem::Layout();
        benchmark::DoNotOptimize(UiSystem::Raycast({100.0f + x, 500.0f}));
        UiSystem::Draw();
        // Moves the tested point so that it does not hit the same spot each time: x climbs by 7
        // from 0 to 301, then starts again.
        x = x > 300.0f ? 0.0f : x + 7.0f;
    }
    // Lets go of the renderer while the caller still holds it.
    UiSystem::Uninstall();
    Engine::Reset();
}

// Same board and size as the software renderer's benchmark below, so the gap between the two is
// what the renderer costs.
void BM_BoardFrameNullRenderer(benchmark::State& state)
{
    NullRenderer renderer({540, 960});
    Frame(state, &renderer);
}
BENCHMARK(BM_BoardFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_BoardFrameSoftwareRenderer(benchmark::State& state)
{
    auto renderer = SdlRenderer::CreateOffscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    Frame(state, renderer.get());
}
BENCHMARK(BM_BoardFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

// Nothing changes between iterations, so this is the cost of a layout pass over a screen that is
// already laid out.
void BM_BoardLayoutOnly(benchmark::State& state)
{
    NullRenderer renderer({540, 960});
    BuildBoard(&renderer);
    for (auto _ : state)
        UiSystem::Layout();
    UiSystem::Uninstall();
    Engine::Reset();
}
BENCHMARK(BM_BoardLayoutOnly)->Unit(benchmark::kMicrosecond);

// Relies on the layout done in BuildBoard; the loop itself neither lays out nor draws. The point
// is halfway across the 540 pixels.
void BM_BoardHitTestOnly(benchmark::State& state)
{
    NullRenderer renderer({540, 960});
    BuildBoard(&renderer);
    for (auto _ : state)
        benchmark::DoNotOptimize(UiSystem::Raycast({270, 500}));
    UiSystem::Uninstall();
    Engine::Reset();
}
BENCHMARK(BM_BoardHitTestOnly)->Unit(benchmark::kMicrosecond);

// A whole frame of the home screen's background: sky, clouds, stars, moon. With turning,
// the hue moves by a visible step every frame, so the sky's tinted picture is redrawn each time
// (the worst case, while the score animates).
void BackgroundFrame(benchmark::State& state, bool turning)
{
    auto renderer = SdlRenderer::CreateOffscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    Engine::Reset();
    UiSystem::Install(renderer.get());
    pairwell::BGCanvas* layer = pairwell::BGCanvas::Build();
    layer->EnterScene(true);
    // Run untimed, so the work of the first frame stays out of the result.
    Engine::RunFrame();
    float hue = 0.0f;
    for (auto _ : state) {
        if (turning) {
            // Climbs by 1/256 a frame until it passes 0.45, then jumps back to -0.45, a sweep of
            // about 230 frames.
            hue = hue > 0.45f ? -0.45f : hue + 1.0f / 256.0f;
            layer->Show(hue);
        }
        Engine::RunFrame();
    }
    // The renderer is a local here, so it is uninstalled before the return destroys it.
    UiSystem::Uninstall();
    Engine::Reset();
}

void BM_BackgroundFrameSoftwareRenderer(benchmark::State& state)
{
    BackgroundFrame(state, false);
}
BENCHMARK(BM_BackgroundFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

void BM_BackgroundFrameTurningHueSoftwareRenderer(benchmark::State& state)
{
    BackgroundFrame(state, true);
}
BENCHMARK(BM_BackgroundFrameTurningHueSoftwareRenderer)->Unit(benchmark::kMicrosecond);

} // namespace
