// The shop with the game's catalogue on the software renderer at 540 x 960: opening it until its
// first fully drawn frame, and a frame of its list scrolling.
#include "HeadlessPlatform.h"

#include "platform/core/Engine.h"
#include "platform/render/SdlRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/ScrollRect.h"
#include "shell/UIManager.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelBuilder.h"
#include "shop/ShopWindows.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace pairwell;
using platform::Engine;

// The shop's template without its fade, so its first frame is fully drawn.
void RegisterShopWithoutFade()
{
    ShopWindows::RegisterTemplates();
    // Comes after RegisterTemplates so that this template, under the shop's own name, is the one
    // that holds.
    platform::Resources::Register(UIManager::PanelFolder, ShopPanel::Name, [](platform::GameObject* parent) {
        platform::GameObject* shop = ShopPanelBuilder::Build(parent);
        shop->GetComponent<ShopPanel>()->ShowType = PanelShowType::None;
        return shop;
    });
}

struct ShopScreen {
    // Declared before base, which is given a raw pointer to it: members are destroyed in reverse
    // order, so the renderer goes last.
    std::unique_ptr<platform::SdlRenderer> screen = platform::SdlRenderer::CreateOffscreen(540, 960);
    std::unique_ptr<bench::HeadlessPlatform> base;

    ShopScreen()
    {
        // Leaves base empty and nothing registered; the benchmarks check screen before they use
        // the shop.
        if (screen == nullptr)
            return;
        base = std::make_unique<bench::HeadlessPlatform>(screen.get());
        RegisterShopWithoutFade();
        UIManager::Instance();
        PurchaseManager::Instance();
        // A frame for the managers just created, so their start-up is not counted in the first
        // round.
        Engine::RunFrame();
    }
    ~ShopScreen()
    {
        // Asks first, because the constructor may have returned before there was a manager to
        // destroy. This runs while base still exists, since members go after the destructor's
        // body.
        if (PurchaseManager::CheckInstance())
            PurchaseManager::Instance().Destroy();
        ShopWindows::UnregisterTemplates();
    }
};

void BM_ShopOpenToFirstDrawnFrame(benchmark::State& state)
{
    ShopScreen shop;
    if (shop.screen == nullptr) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        UIManager::Instance().ShowUI(ShopPanel::Name);
        Engine::RunFrame();
        // Closing and the frame after it are untimed, so each round opens the shop anew.
        state.PauseTiming();
        UIManager::Instance().CloseUI(ShopPanel::Name);
        Engine::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopOpenToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_ShopScrollFrame(benchmark::State& state)
{
    ShopScreen shop;
    if (shop.screen == nullptr) {
        state.SkipWithError("no software renderer");
        return;
    }
    auto* panel = dynamic_cast<ShopPanel*>(UIManager::Instance().ShowUI(ShopPanel::Name));
    Engine::RunFrames(2);
    float position = 1.0f;
    float step = -0.02f;
    for (auto _ : state) {
        position += step;
        // Goes from 1 towards 0 in steps of 0.02 (0.98, 0.96 and so on) and turns at the ends,
        // about 50 frames each way.
        if (position <= 0.0f || position >= 1.0f)
            step = -step;
        panel->m_ScrollRect->SetVerticalNormalizedPosition(position);
        Engine::RunFrame();
    }
}
BENCHMARK(BM_ShopScrollFrame)->Unit(benchmark::kMillisecond);

} // namespace
