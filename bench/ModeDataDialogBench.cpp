// A frame of the statistics carousel while a finger drags it to and fro across page borders
// (so the title, total score and dots change now and then), drawn by the software renderer
// at 540 x 960.

#include "HeadlessPlatform.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/PointerInput.h"
#include "shell/ModeDataDialog.h"
#include "shell/ShellWindows.h"
#include "shell/UIManager.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace pairwell;
using namespace pairwell::platform;

void CarouselFrame(benchmark::State& state, Renderer* renderer, bool dragged)
{
    {
        bench::HeadlessPlatform platform(renderer);
        Device::SetScreenSize(540, 960);
        ShellWindows::RegisterTemplates();
        UIManager::Instance().ShowUI(ModeDataDialog::Name);
        Engine::RunFrames(40);
        const Vector2 middle{540.0f, 1000.0f};
        PointerInput::Down(PointerInput::ReferenceToWindow(middle));
        Engine::RunFrame();
        int frame = 0;
        for (auto _ : state) {
            // Two seconds from side to side: past the half-page mark both ways.
            const float dx = !dragged ? 0.0f : 600.0f * std::sin(static_cast<float>(frame++) * 3.14159265f / 60.0f);
            PointerInput::Move(PointerInput::ReferenceToWindow(middle + Vector2{dx, 0.0f}));
            Engine::RunFrame();
        }
        PointerInput::Up(PointerInput::ReferenceToWindow(middle));
        Engine::RunFrame();
        ShellWindows::UnregisterTemplates();
    }
    Device::Reset();
}
void SoftwareFrame(benchmark::State& state, bool dragged)
{
    auto renderer = SdlRenderer::CreateOffscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    CarouselFrame(state, renderer.get(), dragged);
}

void BM_ModeDataDialogDraggedFrameSoftwareRenderer(benchmark::State& state)
{
    SoftwareFrame(state, true);
}
BENCHMARK(BM_ModeDataDialogDraggedFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same window standing still, for comparison.
void BM_ModeDataDialogStillFrameSoftwareRenderer(benchmark::State& state)
{
    SoftwareFrame(state, false);
}
BENCHMARK(BM_ModeDataDialogStillFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The carousel's own work in a dragged frame (input, strip, pages, title and dots, layout and
// the walk that hands out the quads) without the pixels.
void BM_ModeDataDialogDraggedFrameNullRenderer(benchmark::State& state)
{
    NullRenderer renderer({540, 960});
    CarouselFrame(state, &renderer, true);
}
BENCHMARK(BM_ModeDataDialogDraggedFrameNullRenderer)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
