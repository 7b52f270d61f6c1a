// The season pass panel on the software renderer at 540 x 960: from the request to open it
// until its first frame is drawn (31 rows built and drawn), and one frame while its list
// scrolls. The player is at level 10, so eleven badges bob.
#include "HeadlessPlatform.h"

#include "data/PlayerDataModule.h"
#include "pass/PassWindows.h"
#include "pass/TenPassPanel.h"
#include "platform/core/Engine.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/ScrollRect.h"
#include "shell/UIManager.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pairwell;

void Prepare()
{
    PassWindows::RegisterTemplates();
    PlayerDataModule& profile = PlayerDataModule::Instance();
    profile.SetTenPassCurrentLevel(10);
    profile.SetTenPassCurrentExp(2600);
    profile.SetTenPassCurrentIsShowPass(true);
    UIManager::Instance();
    platform::Engine::RunFrame();
}

// With animate, the panel opens as the player sees it (growing from 0.3); without, at its full
// size at once, every element drawn at the size it keeps.
void Open(benchmark::State& state, bool animate)
{
    auto renderer = platform::SdlRenderer::CreateOffscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    bench::HeadlessPlatform platform(renderer.get());
    Prepare();
    for (auto _ : state) {
        UIBase* panel = UIManager::Instance().ShowUI(TenPassPanel::Name);
        if (!animate)
            panel->ShowType = PanelShowType::None;
        platform::Engine::RunFrame();
        state.PauseTiming();
        panel->ShowType = PanelShowType::None;
        UIManager::Instance().CloseUI(panel);
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
    PassWindows::UnregisterTemplates();
}

void BM_PassPanelOpenToFirstFrame(benchmark::State& state)
{
    Open(state, true);
}
BENCHMARK(BM_PassPanelOpenToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_PassPanelOpenToFirstFullSizeFrame(benchmark::State& state)
{
    Open(state, false);
}
BENCHMARK(BM_PassPanelOpenToFirstFullSizeFrame)->Unit(benchmark::kMillisecond);

void Scroll(benchmark::State& state, platform::Renderer* renderer)
{
    bench::HeadlessPlatform platform(renderer);
    Prepare();
    auto* panel = static_cast<TenPassPanel*>(UIManager::Instance().ShowUI(TenPassPanel::Name));
    platform::Engine::RunFrames(60);
    platform::ScrollRect* scroll = panel->m_ScrollRect.Get();
    float position = 1.0f;
    for (auto _ : state) {
        position = position <= 0.0f ? 1.0f : position - 0.01f;
        scroll->SetVerticalNormalizedPosition(position);
        platform::Engine::RunFrame();
    }
    PassWindows::UnregisterTemplates();
}

void BM_PassPanelScrollFrame(benchmark::State& state)
{
    auto renderer = platform::SdlRenderer::CreateOffscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    Scroll(state, renderer.get());
}
BENCHMARK(BM_PassPanelScrollFrame)->Unit(benchmark::kMicrosecond);

// The same frames without drawing a pixel: what layout, tweens and the draw walk cost.
void BM_PassPanelScrollFrameNullRenderer(benchmark::State& state)
{
    platform::NullRenderer renderer({540, 960});
    Scroll(state, &renderer);
}
BENCHMARK(BM_PassPanelScrollFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_PassPanelStillFrame(benchmark::State& state)
{
    auto renderer = platform::SdlRenderer::CreateOffscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    bench::HeadlessPlatform platform(renderer.get());
    Prepare();
    UIManager::Instance().ShowUI(TenPassPanel::Name);
    platform::Engine::RunFrames(60);
    for (auto _ : state)
        platform::Engine::RunFrame();
    PassWindows::UnregisterTemplates();
}
BENCHMARK(BM_PassPanelStillFrame)->Unit(benchmark::kMicrosecond);

} // namespace
