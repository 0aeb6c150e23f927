// Cost of one engine frame with many active behaviours doing a trivial Update.
#include <benchmark/benchmark.h>

#include "base/RuntimeRegistry.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "rx/Clock.h"

namespace {

using namespace airport;
using namespace airport::engine;

class Trivial : public MonoBehaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

void BM_EngineFrame(benchmark::State& state) {
    RuntimeRegistry::ResetAll();
    rx::Clock::UseManual();
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) GameObject::Create("Object")->AddComponent<Trivial>();
    EngineLoop::RunFrame(1.0 / 60.0);  // the Start phase, once
    for (auto _ : state) EngineLoop::RunFrame(1.0 / 60.0);
    // Time per component per frame (shown in seconds, e.g. "3n" = 3 ns).
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_EngineFrame)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// The same objects, half of them inactive: inactive behaviours must cost nothing per frame.
void BM_EngineFrameHalfInactive(benchmark::State& state) {
    RuntimeRegistry::ResetAll();
    rx::Clock::UseManual();
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Object");
        go->AddComponent<Trivial>();
        if (i % 2) go->SetActive(false);
    }
    EngineLoop::RunFrame(1.0 / 60.0);
    for (auto _ : state) EngineLoop::RunFrame(1.0 / 60.0);
    RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_EngineFrameHalfInactive)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
