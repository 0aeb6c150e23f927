// The offline taxiway traffic count: one pass over every entry and exit registered in the replay.
// A long absence registers two events per taxi phase, so the list grows to a few thousand.
#include <benchmark/benchmark.h>

#include "base/RuntimeRegistry.h"
#include "game/simulation/airside/TaxiwayTrafficComputer.h"

namespace {

using airport::TaxiwayTrafficComputer;

void BM_TaxiwayTrafficCount(benchmark::State& state) {
    airport::RuntimeRegistry::ResetAll();
    const int64_t phases = state.range(0);
    // Registered in simulation order: each aircraft's phase spans 10 minutes, aircraft interleave.
    for (int64_t i = 0; i < phases; ++i) {
        const int64_t start = (i * 7919) % (phases * 60);
        TaxiwayTrafficComputer::RegisterAircraftEnteredTaxiwayIn(start);
        TaxiwayTrafficComputer::RegisterAircraftLeftTaxiwayIn(start + 600);
    }
    int64_t time = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TaxiwayTrafficComputer::GetTaxiwayInAircraftCount(time));
        time = (time + 997) % (phases * 60);
    }
    state.SetItemsProcessed(state.iterations() * phases * 2);
    TaxiwayTrafficComputer::Reset();
}
BENCHMARK(BM_TaxiwayTrafficCount)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
