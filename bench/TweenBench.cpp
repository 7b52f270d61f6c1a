/*
 * Measures tweens by calling TweenManager::Update directly with a fixed step, so no window, scene
 * or engine frame is involved. Each benchmark keeps its animated floats in a local vector, and the
 * tweens' getters and setters hold references into it. The manager is therefore reset at the end,
 * before the vector goes away, and at the start, so nothing left by an earlier benchmark is
 * stepped too.
 */
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace pairwell::platform;

// Seconds in one frame at 60 a second.
constexpr float Frame = 1.0f / 60.0f;

// One frame of 1000 float tweens that never end while measured.
void BM_Step1000Tweens(benchmark::State& state)
{
    TweenManager::Reset();
    // Sized once and never grown, since a reallocation would leave the captured references
    // dangling.
    std::vector<float> values(1000, 0.0f);
    for (auto& v : values)
        Tweener::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
            ->SetEase(Ease::OutBack)
            ->SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) {
        TweenManager::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    // Turns the result into tweens per second: each iteration steps all 1000.
    state.SetItemsProcessed(state.iterations() * 1000);
    TweenManager::Reset();
}
BENCHMARK(BM_Step1000Tweens);

// One frame of a sequence of 20 steps (tweens, joins, intervals and callbacks), played endlessly.
void BM_StepSequenceOf20(benchmark::State& state)
{
    TweenManager::Reset();
    std::vector<float> values(12, 0.0f);
    int calls = 0;
    auto seq = Sequence::Create();
    // Four rounds of five steps give the 20. Each round owns three floats: round 2 uses indices 6,
    // 7 and 8.
    for (int i = 0; i < 4; ++i) {
        float& a = values[static_cast<std::size_t>(3 * i)];
        float& b = values[static_cast<std::size_t>(3 * i + 1)];
        float& c = values[static_cast<std::size_t>(3 * i + 2)];
        seq->Append(Tweener::To([&a] { return a; }, [&a](float x) { a = x; }, 1.0f, 0.1f));
        seq->Join(Tweener::To([&b] { return b; }, [&b](float x) { b = x; }, 1.0f, 0.05f));
        seq->AppendInterval(0.02f);
        seq->AppendCallback([&calls] { ++calls; });
        // Placed at a fixed time instead of after the last step: 0, 0.1, 0.2 and 0.3 seconds. At
        // 0.2 seconds long, each overlaps the next one.
        seq->Insert(0.1f * static_cast<float>(i), Tweener::To([&c] { return c; }, [&c](float x) { c = x; }, 1.0f, 0.2f));
    }
    seq->SetLoops(-1);
    for (auto _ : state) {
        TweenManager::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(calls);
    TweenManager::Reset();
}
BENCHMARK(BM_StepSequenceOf20);

// Making and finishing short tweens: what a burst of cell animations costs.
void BM_CreateAndFinish100Tweens(benchmark::State& state)
{
    TweenManager::Reset();
    std::vector<float> values(100, 0.0f);
    for (auto _ : state) {
        // Making the tweens is inside the timed loop on purpose. Each lasts exactly one Frame, so
        // the single Update below carries it to its end.
        for (auto& v : values)
            Tweener::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, Frame);
        TweenManager::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    TweenManager::Reset();
}
BENCHMARK(BM_CreateAndFinish100Tweens);

} // namespace
