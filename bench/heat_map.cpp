// The hygiene heat map over a terminal of 400 x 300 cells with hygiene (cleaning buildables'
// areas and dirt scattered over it): the full build with its global update, as each loading does,
// and the local update of one frame of a cleaning buildable being moved (a 12 x 12 area of
// effect), in the same run. The local run also reports the global build it is set against and
// their ratio (local_over_global_percent).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/scene/views/hygiene/HeatMap.h"
#include "game/simulation/core/EngineTerminalGrid.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"

namespace airport {
namespace {

constexpr int32_t kWidth = 400, kHeight = 300, kArea = 12;

// The grid, its hygiene and the holder, made once for the whole run.
struct Terminal {
    EngineTerminalGrid grid{engine::Vector3(0, 0, 0), kWidth, kHeight, 1};
    std::unique_ptr<PaxSatisfactionConfig> config = engine::ScriptableObject::CreateInstance<PaxSatisfactionConfig>();
    Terminal() {
        for (int32_t x = 0; x < kWidth; ++x)
            for (int32_t z = 0; z < kHeight; ++z) {
                EngineTerminalGridCell* cell = grid.AddCell(x, z, engine::Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
                const int32_t k = (x * 7 + z * 13) % 10;
                cell->Hygiene = HygienePointState{k < 4 ? 5 : 0, k >= 7 ? 6 : 0, k == 9};
            }
        SimulationEngine::SetEngineTerminalGrid(&grid);
        config->FromJson({{"id", "sat"},
                          {"speedSimulationDelta", 1.5},
                          {"secondsToDensityCheck", 30},
                          {"densityCheckRadius", 3},
                          {"densitySimulationDelta", 1},
                          {"minimumHygiene", -10},
                          {"maximumHygiene", 100},
                          {"simulationAverageSecondsToMoveToShop", 60},
                          {"simulationAverageSecondsToMoveToSeat", 45},
                          {"simulationExtraSecondsPerService", 30},
                          {"simulationShopProcessDelta", 1},
                          {"simulationMinimumSecondsToShop", 600},
                          {"maxThoughtCountCurve",
                           {{"curve", {{{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
                                       {{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}}}}},
                          {"flightsCountToCalculateAverageSatisfaction", 10}});
        GamePaxSatisfaction::CreateInScene(config.get());
    }
};

Terminal& TheTerminal() {
    static Terminal terminal;
    return terminal;
}

HygieneHeatMap* NewMap() {
    engine::GameObject* object = engine::GameObject::Create("HygieneHeatMap");
    object->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    return object->AddComponent<HygieneHeatMap>();
}

double GlobalBuildSeconds(HygieneHeatMap* map) {
    const auto start = std::chrono::steady_clock::now();
    HygieneHeatMapData::SetLoadedHeatMap(map, kWidth, kHeight, 1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_HeatMapGlobalBuild(benchmark::State& state) {
    TheTerminal();
    HygieneHeatMap* map = NewMap();
    for (auto _ : state) {
        HygieneHeatMapData::SetLoadedHeatMap(map, kWidth, kHeight, 1);
        benchmark::DoNotOptimize(map->Mesh()->Revision());
    }
    state.counters["tiles"] = map->TileCount();
    HygieneHeatMapData::UnloadHeatMap();
    engine::Object::DestroyImmediate(map->gameObject());
}
BENCHMARK(BM_HeatMapGlobalBuild)->Unit(benchmark::kMillisecond);

// One frame of a move: the buildable's area of effect previewed at a new place each frame.
void BM_HeatMapLocalUpdate(benchmark::State& state) {
    TheTerminal();
    HygieneHeatMap* map = NewMap();
    double global = GlobalBuildSeconds(map);
    for (int k = 0; k < 4; ++k) global = std::min(global, GlobalBuildSeconds(map));
    int64_t frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const float x = 20.0f + static_cast<float>(frame % 300), z = 20.0f + static_cast<float>((frame / 300) % 200);
        map->UpdateLocalHeatMapMesh(false, engine::Vector3(x, 0, z), kArea, kArea, 8);
        benchmark::DoNotOptimize(map->Mesh()->Revision());
        ++frame;
    }
    const double local = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                         static_cast<double>(std::max<int64_t>(frame, 1));
    state.counters["global_ms"] = global * 1e3;
    state.counters["local_us"] = local * 1e6;
    state.counters["local_over_global_percent"] = global > 0 ? local / global * 100.0 : 0.0;
    HygieneHeatMapData::UnloadHeatMap();
    engine::Object::DestroyImmediate(map->gameObject());
}
BENCHMARK(BM_HeatMapLocalUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace airport
