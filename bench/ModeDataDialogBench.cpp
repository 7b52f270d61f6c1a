// A frame of the statistics carousel while a finger drags it to and fro across page borders
// (so the title, total score and dots change now and then), drawn by the software renderer
// at 540 x 960.

#include "HeadlessPlatform.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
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

void CarouselFrame(benchmark::State& state, bool dragged)
{
    auto renderer = SdlRenderer::CreateOffscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        bench::HeadlessPlatform platform(renderer.get());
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
void BM_ModeDataDialogDraggedFrameSoftwareRenderer(benchmark::State& state)
{
    CarouselFrame(state, true);
}
BENCHMARK(BM_ModeDataDialogDraggedFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same window standing still, for comparison.
void BM_ModeDataDialogStillFrameSoftwareRenderer(benchmark::State& state)
{
    CarouselFrame(state, false);
}
BENCHMARK(BM_ModeDataDialogStillFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
