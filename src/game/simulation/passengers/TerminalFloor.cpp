#include "game/simulation/passengers/TerminalFloor.h"

#include <algorithm>
#include <limits>

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/GridInfo.h"

namespace airport {

namespace {

struct Bounds {
    float minX = std::numeric_limits<float>::max(), minZ = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest(), maxZ = std::numeric_limits<float>::lowest();
    float y = 0.0f;
    bool any = false;

    void Add(engine::Vector3 p) {
        if (!any) y = p.y;
        any = true;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
};

// The points of a template that passengers walk to, in the buildable's local space.
std::vector<engine::Vector3> WalkedPoints(const BuildableTemplate& t) {
    std::vector<engine::Vector3> points;
    if (t.EntryPoint()) points.push_back(*t.EntryPoint());
    if (const QueuedEquipmentPoints* q = t.QueuedEquipment()) {
        if (q->_entryPoint) points.push_back(*q->_entryPoint);
        points.push_back(q->_waitingPoint);
        for (const AuthoredTransform& a : q->_actionPoints) points.push_back(a.Position);
        if (q->_exitPoint) points.push_back(*q->_exitPoint);
    }
    if (const GateAreaPoints* g = t.GateArea()) points.insert(points.end(), g->GateCells.begin(), g->GateCells.end());
    if (const SeatPackagePoints* s = t.SeatPackage()) {
        for (const AuthoredTransform& seat : s->_seats) points.push_back(seat.Position);
    }
    return points;
}

}  // namespace

std::vector<engine::NavMeshBuildSource> TerminalFloor::FromDefaultBuildables(const DefaultBuildables& defaults,
                                                                             const GridInfo& grid) {
    return FromPlacedBuildables(defaults.Items(), grid);
}

std::vector<engine::NavMeshBuildSource> TerminalFloor::FromPlacedBuildables(const std::vector<DefaultBuildable>& placed,
                                                                            const GridInfo& grid) {
    const float unit = grid.UnitSize();
    Bounds bounds;
    for (const DefaultBuildable& item : placed) {
        const BuildableConfiguration* configuration = item.Configuration();
        if (!configuration || !configuration->IsInterior()) continue;
        engine::NavMeshBuildSource footprint;
        footprint.center = item.DefaultPosition();
        footprint.size = {static_cast<float>(configuration->Width()) * unit,
                          static_cast<float>(configuration->Depth()) * unit};
        footprint.yawDegrees = item.DefaultRotation().y;
        for (engine::Vector3 corner : footprint.Corners()) bounds.Add(corner);
        for (engine::Vector3 local : WalkedPoints(item.Template())) bounds.Add(item.LocalToWorld(local));
    }
    if (!bounds.any) return {};
    // Departing passengers walk to a passenger ramp's inside warp point, arriving ones appear there.
    for (const DefaultBuildable& item : placed) {
        if (item.Kind() != BuildableTemplateKind::Ramp) continue;
        if (const RampPoints* ramp = item.Template().Ramp()) bounds.Add(item.LocalToWorld(ramp->_insideWarpPoint).Position);
    }
    const float margin = kMarginUnits * unit;
    engine::NavMeshBuildSource hall;
    hall.shape = engine::NavMeshBuildSourceShape::Floor;
    hall.center = {(bounds.minX + bounds.maxX) * 0.5f, bounds.y, (bounds.minZ + bounds.maxZ) * 0.5f};
    hall.size = {bounds.maxX - bounds.minX + 2.0f * margin, bounds.maxZ - bounds.minZ + 2.0f * margin};
    return {hall};
}

engine::NavMeshBuildSettings TerminalFloor::BuildSettings() {
    engine::NavMeshBuildSettings settings;
    settings.voxelSize = 0.5f;
    return settings;
}

engine::RecastNavMesh::BuildResult TerminalFloor::BuildStartingTerminal(const DefaultBuildables& defaults,
                                                                        const GridInfo& grid) {
    return engine::RecastNavMesh::Build(FromDefaultBuildables(defaults, grid), BuildSettings());
}

engine::RecastNavMesh::BuildResult TerminalFloor::Build(const std::vector<DefaultBuildable>& placed, const GridInfo& grid) {
    return engine::RecastNavMesh::Build(FromPlacedBuildables(placed, grid), BuildSettings());
}

namespace {

std::vector<engine::NavMeshBuildSource> WithObstacles(std::vector<engine::NavMeshBuildSource> sources,
                                                      const std::vector<engine::NavMeshBuildSource>& obstacles) {
    // No floor: nothing for the obstacles to block.
    if (!sources.empty()) sources.insert(sources.end(), obstacles.begin(), obstacles.end());
    return sources;
}

std::string& CacheFile() {
    static std::string path;
    return path;
}

}  // namespace

engine::RecastNavMesh::BuildResult TerminalFloor::Build(const std::vector<DefaultBuildable>& placed, const GridInfo& grid,
                                                        const std::vector<engine::NavMeshBuildSource>& obstacles) {
    return engine::RecastNavMesh::Build(WithObstacles(FromPlacedBuildables(placed, grid), obstacles), BuildSettings());
}

engine::navmesh_cache::Result TerminalFloor::BuildOrRead(const std::vector<DefaultBuildable>& placed, const GridInfo& grid,
                                                         const std::vector<engine::NavMeshBuildSource>& obstacles) {
    return BuildOrRead(Sources(placed, grid, obstacles), CacheFile());
}

std::vector<engine::NavMeshBuildSource> TerminalFloor::Sources(const std::vector<DefaultBuildable>& placed, const GridInfo& grid,
                                                               const std::vector<engine::NavMeshBuildSource>& obstacles) {
    return WithObstacles(FromPlacedBuildables(placed, grid), obstacles);
}

engine::navmesh_cache::Result TerminalFloor::BuildOrRead(const std::vector<engine::NavMeshBuildSource>& sources,
                                                         const std::string& cacheFile) {
    if (cacheFile.empty()) return {engine::RecastNavMesh::Build(sources, BuildSettings()), false, {}};
    return engine::navmesh_cache::BuildOrRead(cacheFile, sources, BuildSettings());
}

void TerminalFloor::SetMeshCacheFile(std::string path) { CacheFile() = std::move(path); }
const std::string& TerminalFloor::MeshCacheFile() { return CacheFile(); }

}  // namespace airport
