#include "platform/core/ComponentBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tasks/Routine.h"
#include "platform/tween/Tweener.h"

#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace pairwell::platform;

class Host : public ComponentBase<Host> {};

class Spinner : public ComponentBase<Spinner> {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += Time::deltaTime(); }
};

Routine LongWait()
{
    co_await Wait::Seconds(1e6f);
}

void BM_StepThousandWaitingTasks(benchmark::State& state)
{
    Engine::Reset();
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    for (int i = 0; i < 1000; ++i)
        host->StartTask(LongWait());
    for (auto _ : state)
        Engine::RunFrame();
    Engine::Reset();
}
BENCHMARK(BM_StepThousandWaitingTasks);

// A whole frame with both loads at once, as a busy screen has them.
void BM_FrameWithThousandTweensAndThousandWaitingTasks(benchmark::State& state)
{
    Engine::Reset();
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    for (int i = 0; i < 1000; ++i)
        host->StartTask(LongWait());
    std::vector<float> values(1000, 0.0f);
    for (auto& v : values)
        Tweener::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)->SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) {
        Engine::RunFrame();
        benchmark::DoNotOptimize(values.data());
    }
    Engine::Reset();
}
BENCHMARK(BM_FrameWithThousandTweensAndThousandWaitingTasks);

void BuildTree(GameObject* parent, int& remaining, int fanOut)
{
    std::vector<GameObject*> level;
    for (int i = 0; i < fanOut && remaining > 0; ++i, --remaining) {
        GameObject* child = GameObject::Create("Node", parent);
        child->AddComponent<Spinner>();
        level.push_back(child);
    }
    for (GameObject* child : level)
        if (remaining > 0)
            BuildTree(child, remaining, fanOut);
}

void BM_CreateAndDestroyTreeOf200(benchmark::State& state)
{
    Engine::Reset();
    for (auto _ : state) {
        GameObject* root = GameObject::Create("Root");
        int remaining = 199;
        BuildTree(root, remaining, 4);
        GameObject::Destroy(root);
        Engine::RunFrame();
    }
    Engine::Reset();
}
BENCHMARK(BM_CreateAndDestroyTreeOf200);

class Marker : public ComponentBase<Marker> {};

// Lookups by type on an object with a few components, one found and one absent, as the walks
// of the UI tree make them for every element in every frame.
void BM_GetComponentPresentAndAbsentAmongFive(benchmark::State& state)
{
    Engine::Reset();
    GameObject* object = GameObject::Create("Object");
    for (int i = 0; i < 4; ++i)
        object->AddComponent<Spinner>();
    object->AddComponent<Marker>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object->GetComponent<Marker>());
        benchmark::DoNotOptimize(object->GetComponent<Host>());
    }
    Engine::Reset();
}
BENCHMARK(BM_GetComponentPresentAndAbsentAmongFive);

void BM_FrameWithThousandUpdates(benchmark::State& state)
{
    Engine::Reset();
    for (int i = 0; i < 1000; ++i)
        GameObject::Create("Spinner")->AddComponent<Spinner>();
    Engine::RunFrame();
    for (auto _ : state)
        Engine::RunFrame();
    Engine::Reset();
}
BENCHMARK(BM_FrameWithThousandUpdates);

} // namespace
