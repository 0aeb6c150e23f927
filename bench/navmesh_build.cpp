// Building the terminal's navigation mesh: the starting terminal of the default content pack, and
// a generated terminal of 200 interior buildables (desks, shops and services of the catalogue's
// sizes, a quarter of them turned) standing on one hall, each blocking the floor under it as a
// building site does (its footprint less one unit each way), with aisles between them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GridInfo.h"
#include "game/simulation/passengers/TerminalFloor.h"

namespace airport {
namespace {

using engine::NavMeshBuildSource;
using engine::NavMeshBuildSourceShape;
using engine::RecastNavMesh;

std::string ContentRoot() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string(); }

// The engine's default cells (range 0) and the terminal floor's own (range 1), as the game builds it.
void BM_StartingTerminal(benchmark::State& state) {
    std::unique_ptr<ContentPack> pack = ContentPack::Load(ContentRoot());
    const DefaultBuildables* defaults = pack->Get<BuilderConfigInfo>()->DefaultBuildables();
    const GridInfo* grid = pack->Get<GridInfo>();
    const std::vector<NavMeshBuildSource> floor = TerminalFloor::FromDefaultBuildables(*defaults, *grid);
    const engine::NavMeshBuildSettings settings = state.range(0) == 0 ? engine::NavMeshBuildSettings{} : TerminalFloor::BuildSettings();
    int polygons = 0;
    for (auto _ : state) {
        auto built = RecastNavMesh::Build(floor, settings);
        if (!built.mesh) throw std::runtime_error(built.error);
        polygons = built.mesh->PolygonCount();
        benchmark::DoNotOptimize(built.mesh);
    }
    state.counters["polygons"] = polygons;
    state.counters["area_m2"] = floor.at(0).size.x * floor.at(0).size.y;
}
BENCHMARK(BM_StartingTerminal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::vector<NavMeshBuildSource> GeneratedTerminal(int buildables) {
    // Catalogue sizes (grid cells of one unit): check-in, security, boarding desk, shop, service.
    const float sizes[][2] = {{4, 3}, {4, 3}, {3, 3}, {4, 4}, {4, 4}};
    constexpr int kColumns = 20;
    constexpr float kPitchX = 8.0f, kPitchZ = 9.0f;  // 4 or so units of aisle between buildables
    const int rows = (buildables + kColumns - 1) / kColumns;
    std::vector<NavMeshBuildSource> sources;
    const float width = kColumns * kPitchX + 8.0f, depth = static_cast<float>(rows) * kPitchZ + 8.0f;
    sources.push_back({NavMeshBuildSourceShape::Floor, {width * 0.5f - 4.0f, 0, depth * 0.5f - 4.0f}, {width, depth}, 0, 0});
    for (int i = 0; i < buildables; ++i) {
        const float* size = sizes[i % 5];
        const float yaw = (i % 4 == 3) ? 90.0f : 0.0f;
        sources.push_back({NavMeshBuildSourceShape::Obstacle,
                           {static_cast<float>(i % kColumns) * kPitchX, 0, static_cast<float>(i / kColumns) * kPitchZ},
                           {size[0] - 1.0f, size[1] - 1.0f},
                           yaw,
                           2.0f});
    }
    return sources;
}

void BM_GeneratedTerminal(benchmark::State& state) {
    const std::vector<NavMeshBuildSource> sources = GeneratedTerminal(static_cast<int>(state.range(0)));
    int polygons = 0;
    for (auto _ : state) {
        auto built = RecastNavMesh::Build(sources);
        if (!built.mesh) throw std::runtime_error(built.error);
        polygons = built.mesh->PolygonCount();
        benchmark::DoNotOptimize(built.mesh);
    }
    state.counters["polygons"] = polygons;
    state.counters["area_m2"] = sources.at(0).size.x * sources.at(0).size.y;
}
BENCHMARK(BM_GeneratedTerminal)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace airport
