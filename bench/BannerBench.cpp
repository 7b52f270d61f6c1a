// A frame of a Classic game drawn by SDL's software renderer at 540 x 960, with and without
// the ad network's banner shown in the space the bottom bar keeps for it.
#include "ClassicGameScreen.h"
#include "platform/core/Engine.h"
#include "platform/render/SdlRenderer.h"
#include "platform/sdk/SimulatedAdMediation.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace pairwell;
using namespace pairwell::platform;
using bench::ClassicGameScreen;

constexpr const char* BannerUnit = "9c3e5071d2f4b6c8";

// The network started at once, its banner loaded at once and never refreshed while timed.
AdMediation& StartNetwork()
{
    AdMediationSettings settings;
    settings.initSeconds = 0.0;
    settings.banner.minLoadSeconds = settings.banner.maxLoadSeconds = 0.0;
    settings.adViewRefreshSeconds = 1.0e6f;
    AdMediation& sdk = AdMediation::Install(std::make_unique<SimulatedAdMediation>(settings));
    sdk.SetSdkKey("bench");
    sdk.InitializeSdk();
    Engine::RunFrames(2);
    return sdk;
}

void BM_ClassicGameFrame(benchmark::State& state, bool banner)
{
    std::unique_ptr<SdlRenderer> software = SdlRenderer::CreateOffscreen(540, 960);
    if (!software) {
        state.SkipWithError("no software renderer");
        return;
    }
    ClassicGameScreen screen(software.get());
    AdMediation& sdk = StartNetwork();
    if (banner) {
        sdk.CreateBanner(BannerUnit, AdViewPosition::BottomCenter);
        sdk.SetBannerBackgroundColor(BannerUnit, Color(0.0f, 0.0f, 0.0f, 0.0f));
        sdk.ShowBanner(BannerUnit);
        Engine::RunFrames(3);
        if (static_cast<SimulatedAdMediation&>(sdk).DrawnView(BannerUnit) == nullptr)
            state.SkipWithError("the banner is not on screen");
    }
    for (auto _ : state)
        Engine::RunFrame();
    AdMediation::Uninstall();
}
BENCHMARK_CAPTURE(BM_ClassicGameFrame, WithoutBanner, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ClassicGameFrame, WithBanner, true)->Unit(benchmark::kMicrosecond);

} // namespace
