/*
 * Turns placed buildables into the sources of the passengers' navigation mesh, then builds the
 * mesh or reads it from a cache file. The floor is one rectangle around the interior buildables
 * and the points passengers walk to, with the obstacles listed after it. StartAhead begins this
 * work on another thread before it is needed, and BuildOrReadAside takes over that result if its
 * sources and cache file match, or else starts again. At most one ahead build is held, and a build
 * that replaces it waits for it to end, so the two do not use the cache file together. Workers use
 * their own copies of the inputs, not the shared statics.
 */
#include "game/simulation/passengers/TerminalFloor.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/GridInfo.h"

namespace airport {

namespace {

// An axis-aligned box on the ground that starts inside out, so the first point added sets all four
// edges. The maxima start from lowest() because min() of a float is the smallest positive value,
// which would be wrong for negative coordinates.
struct Bounds {
    float minX = std::numeric_limits<float>::max(), minZ = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest(), maxZ = std::numeric_limits<float>::lowest();
    float y = 0.0f;
    bool any = false;

    void Add(engine::Vector3 p) {
        // The first point alone sets the floor height; later points only widen the box.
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
    // A template adds whichever groups of points it has. With none the list stays empty, and the
    // buildable counts by its footprint alone.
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
        // Buildables outside the terminal are left out, so they do not stretch the hall over the
        // apron.
        if (!configuration || !configuration->IsInterior()) continue;
        engine::NavMeshBuildSource footprint;
        footprint.center = item.DefaultPosition();
        // Width and depth are counted in grid units: 4 units of size 2 make 8. This footprint only
        // supplies its corners to the box and is not itself returned as a source.
        footprint.size = {static_cast<float>(configuration->Width()) * unit,
                          static_cast<float>(configuration->Depth()) * unit};
        footprint.yawDegrees = item.DefaultRotation().y;
        for (engine::Vector3 corner : footprint.Corners()) bounds.Add(corner);
        // Walked points may lie outside the footprint, and the floor must reach them too.
        for (engine::Vector3 local : WalkedPoints(item.Template())) bounds.Add(item.LocalToWorld(local));
    }
    // Tested before the ramps are added, so ramps without any interior buildable make no floor.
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
    // The margin goes on both sides, hence twice. With x from 2 to 12 and a margin of 1, the
    // centre is 7 and the size 12, so the floor runs from 1 to 13.
    hall.size = {bounds.maxX - bounds.minX + 2.0f * margin, bounds.maxZ - bounds.minZ + 2.0f * margin};
    return {hall};
}

// Used by every build here, direct, cached or ahead, so the same sources are always built with the
// same settings.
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

// The floor stays first and the obstacles keep their order, which matters because SameSources
// compares the lists position by position.
std::vector<engine::NavMeshBuildSource> WithObstacles(std::vector<engine::NavMeshBuildSource> sources,
                                                      const std::vector<engine::NavMeshBuildSource>& obstacles) {
    // No floor: nothing for the obstacles to block.
    if (!sources.empty()) sources.insert(sources.end(), obstacles.begin(), obstacles.end());
    return sources;
}

// A function-local static is created on first use, so it is ready whatever the order in which
// other statics are set up.
std::string& CacheFile() {
    static std::string path;
    return path;
}

// The inputs are kept beside the running work so that BuildOrReadAside can tell whether it is the
// build being asked for.
struct AheadBuild {
    std::vector<engine::NavMeshBuildSource> sources;
    std::string cacheFile;
    std::shared_future<engine::navmesh_cache::Result> work;
};

std::optional<AheadBuild>& Ahead() {
    static std::optional<AheadBuild> ahead;
    return ahead;
}

// The held ahead build, no longer held (invalid when none).
std::shared_future<engine::navmesh_cache::Result> DropAhead() {
    // Handed to the caller rather than destroyed here: the last future of a std::async task blocks
    // in its destructor until the task ends. This way the caller decides where that wait takes
    // place.
    std::shared_future<engine::navmesh_cache::Result> work;
    if (Ahead()) work = std::move(Ahead()->work);
    Ahead().reset();
    return work;
}

const RuntimeReset kReset("simulation.TerminalFloor", [] {
    // Joins the worker: what it made is dropped.
    if (auto work = DropAhead(); work.valid()) work.wait();
});

// Bit for bit, as the mesh cache keys its meshes.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Lists of different length are unequal, and so are the same sources in another order. As bits are
// compared, -0 and +0 differ; such a mismatch only costs a new build.
bool SameSources(const std::vector<engine::NavMeshBuildSource>& a, const std::vector<engine::NavMeshBuildSource>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const engine::NavMeshBuildSource& x, const engine::NavMeshBuildSource& y) {
        return x.shape == y.shape && SameBits(x.center.x, y.center.x) && SameBits(x.center.y, y.center.y) &&
               SameBits(x.center.z, y.center.z) && SameBits(x.size.x, y.size.x) && SameBits(x.size.y, y.size.y) &&
               SameBits(x.yawDegrees, y.yawDegrees) && SameBits(x.height, y.height);
    });
}

}  // namespace

engine::RecastNavMesh::BuildResult TerminalFloor::Build(const std::vector<DefaultBuildable>& placed, const GridInfo& grid,
                                                        const std::vector<engine::NavMeshBuildSource>& obstacles) {
    // Builds on the calling thread and touches neither the cache file nor a held ahead build.
    return engine::RecastNavMesh::Build(WithObstacles(FromPlacedBuildables(placed, grid), obstacles), BuildSettings());
}

engine::navmesh_cache::Result TerminalFloor::BuildOrRead(const std::vector<DefaultBuildable>& placed, const GridInfo& grid,
                                                         const std::vector<engine::NavMeshBuildSource>& obstacles) {
    // An ahead build never taken must not write the cache file beside this one.
    if (auto dropped = DropAhead(); dropped.valid()) dropped.wait();
    return BuildOrRead(Sources(placed, grid, obstacles), CacheFile());
}

std::vector<engine::NavMeshBuildSource> TerminalFloor::Sources(const std::vector<DefaultBuildable>& placed, const GridInfo& grid,
                                                               const std::vector<engine::NavMeshBuildSource>& obstacles) {
    return WithObstacles(FromPlacedBuildables(placed, grid), obstacles);
}

engine::navmesh_cache::Result TerminalFloor::BuildOrRead(const std::vector<engine::NavMeshBuildSource>& sources,
                                                         const std::string& cacheFile) {
    // Without a cache file the mesh is built on every call.
    if (cacheFile.empty()) return {engine::RecastNavMesh::Build(sources, BuildSettings()), false, {}};
    return engine::navmesh_cache::BuildOrRead(cacheFile, sources, BuildSettings());
}

void TerminalFloor::StartAhead(std::vector<engine::NavMeshBuildSource> sources, std::string cacheFile) {
    // The earlier ahead build cannot be cancelled, only waited for. The new worker does that, so
    // the caller is not held up.
    std::shared_future<engine::navmesh_cache::Result> dropped = DropAhead();
    try {
        // The lambda copies the sources and the path because the originals are moved into the held
        // AheadBuild below. The async policy asks for a thread at once and throws
        // std::system_error when none can be started.
        auto work = std::async(std::launch::async, [sources, cacheFile, dropped] {
                        // Unlike get(), wait() does not rethrow what the dropped build threw, so a
                        // failure there does not stop this one.
                        if (dropped.valid()) dropped.wait();
                        return BuildOrRead(sources, cacheFile);
                    }).share();
        Ahead() = AheadBuild{std::move(sources), std::move(cacheFile), std::move(work)};
    } catch (const std::system_error&) {
        // No thread to be had: the floor is built when its buildables stand.
        if (dropped.valid()) dropped.wait();
    }
}

std::shared_future<engine::navmesh_cache::Result> TerminalFloor::BuildOrReadAside(std::vector<engine::NavMeshBuildSource> sources,
                                                                                  std::string cacheFile) {
    // The future is returned even if the work is still running, so nothing blocks here. Taking it
    // empties the slot, so a second request with the same inputs starts its own build.
    if (Ahead() && Ahead()->cacheFile == cacheFile && SameSources(Ahead()->sources, sources)) return DropAhead();
    if (Ahead()) engine::Debug::Log("[TerminalFloor] The floor built ahead is not the one placed: it is built again");
    std::shared_future<engine::navmesh_cache::Result> dropped = DropAhead();
    try {
        // Nothing is held for a later comparison, so the inputs can be moved into the worker
        // instead of copied.
        return std::async(std::launch::async, [sources = std::move(sources), cacheFile = std::move(cacheFile), dropped] {
                   if (dropped.valid()) dropped.wait();
                   return BuildOrRead(sources, cacheFile);
               }).share();
    } catch (const std::system_error&) {
        if (dropped.valid()) dropped.wait();
        // The caller needs a result, so the failure is passed on, whereas StartAhead can do
        // without its thread.
        throw;
    }
}

// Applies to later calls that read the stored path; a worker already started keeps the path it was
// given.
void TerminalFloor::SetMeshCacheFile(std::string path) { CacheFile() = std::move(path); }
const std::string& TerminalFloor::MeshCacheFile() { return CacheFile(); }

}  // namespace airport
