// Route planning over the starting airport's taxiway and a generated one of 2,000 links (a 400-link spine with a branch at every
// step): FindShortestPath for routes of tens to hundreds of links, whose cost must grow with the
// route length only (plus the scan for the start link); and one next-link choice, the step an
// aircraft takes on the taxiway, which must not depend on the size of the graph.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/StartingAirside.h"
#include "TaxiwayGenerator.h"

namespace {

using namespace airport;

constexpr int kLinks = 2000;

void Quiet() {
    engine::Debug::SetStandardErrorEnabled(false);
    engine::Debug::SetMinimumLevel(engine::LogType::Error);
}

// range(0): the links of the route (the target is that spine link).
void BM_FindShortestPath(benchmark::State& state) {
    RuntimeRegistry::ResetAll();
    Quiet();
    const auto generated = bench::GenerateTaxiway(static_cast<int>(state.range(1)));
    const int routeLength = static_cast<int>(state.range(0));
    const engine::Vector3 target = generated->spine.at(static_cast<size_t>(routeLength - 1))->Position();
    std::vector<TaxiwayLink*> route;
    route.reserve(static_cast<size_t>(routeLength));
    for (auto _ : state) {
        route.clear();
        benchmark::DoNotOptimize(
            generated->taxiway.FindShortestPath(0, route, {0, 0, 0}, target, TaxiwayLinkType::In, HaulType::ShortHaul));
        benchmark::ClobberMemory();
    }
    if (route.size() != static_cast<size_t>(routeLength)) state.SkipWithError("the route is not the spine");
    state.counters["per_link"] = benchmark::Counter(routeLength, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FindShortestPath)
    ->Args({20, kLinks})
    ->Args({100, kLinks})
    ->Args({400, kLinks})
    ->Args({20, 200})
    ->Args({100, 500});

// range(0): the links of the graph.
void BM_NextLink(benchmark::State& state) {
    RuntimeRegistry::ResetAll();
    Quiet();
    const auto generated = bench::GenerateTaxiway(static_cast<int>(state.range(0)));
    const TaxiwayLink& from = *generated->spine.front();
    const engine::Vector3 target = generated->spine.back()->Position();
    for (auto _ : state) benchmark::DoNotOptimize(generated->taxiway.NextLink(from, TaxiwayLinkType::In, HaulType::GeneralAviation, target));
}
BENCHMARK(BM_NextLink)->Arg(200)->Arg(kLinks);

// The starting airport's taxiway, from the default content pack: the inbound route from the
// runway's default exit to the passenger ramp and the outbound one from the ramp to the runway.
void BM_FindShortestPathStartingAirport(benchmark::State& state) {
    RuntimeRegistry::ResetAll();
    Quiet();
    auto pack = ContentPack::Load(AIRPORT_SOURCE_CONTENT_DIR);
    const DefaultBuildables& defaults = *pack->Get<BuilderConfigInfo>()->DefaultBuildables();
    auto airside = StartingAirside::Build(defaults);
    const DefaultBuildable& ramp = *defaults.OfKind(BuildableTemplateKind::Ramp).at(0);
    const engine::Vector3 rampEntry = ramp.LocalToWorld(ramp.Template().Ramp()->EntryPoint.Position);
    const EngineRunway& runway = *airside->Runway();
    const bool inbound = state.range(0) == 0;
    const engine::Vector3 start = inbound ? runway.Points().DefaultEnd.Position : ramp.DefaultPosition();
    const engine::Vector3 target = inbound ? rampEntry : runway.Points().DefaultStart.Position;
    std::vector<TaxiwayLink*> route;
    for (auto _ : state) {
        route.clear();
        benchmark::DoNotOptimize(airside->Taxiway()->FindShortestPath(0, route, start, target,
                                                                      inbound ? TaxiwayLinkType::In : TaxiwayLinkType::Out,
                                                                      HaulType::ShortHaul));
        benchmark::ClobberMemory();
    }
    state.counters["route_links"] = static_cast<double>(route.size());
}
BENCHMARK(BM_FindShortestPathStartingAirport)->Arg(0)->Arg(1);

}  // namespace
