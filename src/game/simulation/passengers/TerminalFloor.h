#pragma once
// The walkable floor of the starting airport's terminal, from the content's default buildables:
// one hall that holds every interior buildable's footprint (width x depth grid cells of
// GridInfo's unit size, turned with the buildable) and every point passengers walk to (desk,
// entry, gate-area and seat points, the passenger ramps' inside warp points), with a margin.
// Nothing in the default terminal blocks the floor: passengers walk into the desks up to their
// action points. The building grid rebuilds the floor from placed buildables when they change.
#include <future>
#include <string>
#include <vector>

#include "engine/NavMeshCache.h"
#include "engine/RecastNavMesh.h"

namespace airport {

class DefaultBuildable;
class DefaultBuildables;
class GridInfo;

class TerminalFloor {
public:
    static constexpr float kMarginUnits = 2.0f;  // grid units of floor around the outermost piece

    // Half-unit cells, a quarter of the engine's default count: the hall is open floor, so the
    // walkable area keeps the agent's half-unit radius from the hall's edges (one cell here, two
    // there) and its edges move by less than a quarter unit, and only on the far sides; every
    // point passengers walk to lies a margin inside them, so each point and path over the hall
    // is the same, and the build is about four times faster.
    static engine::NavMeshBuildSettings BuildSettings();

    // No floor (empty) when the set has no interior buildable.
    static std::vector<engine::NavMeshBuildSource> FromDefaultBuildables(const DefaultBuildables& defaults,
                                                                         const GridInfo& grid);
    // The same from where buildables stand (each a catalogue entry at a place): the floor the
    // buildable registry rebuilds when the placed terminal buildables change.
    static std::vector<engine::NavMeshBuildSource> FromPlacedBuildables(const std::vector<DefaultBuildable>& placed,
                                                                        const GridInfo& grid);
    static engine::RecastNavMesh::BuildResult Build(const std::vector<DefaultBuildable>& placed, const GridInfo& grid);
    // The same floor with boxes that block it (the construction sites' obstacles).
    static engine::RecastNavMesh::BuildResult Build(const std::vector<DefaultBuildable>& placed, const GridInfo& grid,
                                                    const std::vector<engine::NavMeshBuildSource>& obstacles);
    // The same, read from the mesh cache file when it holds this very floor's mesh (built and
    // kept there otherwise). Without a cache file (SetMeshCacheFile; tests) it is Build.
    static engine::navmesh_cache::Result BuildOrRead(const std::vector<DefaultBuildable>& placed, const GridInfo& grid,
                                                     const std::vector<engine::NavMeshBuildSource>& obstacles);
    // The two halves of BuildOrRead: the floor's sources (reads the buildables: main thread), then
    // the mesh from them and the cache file named (reads no game object: any thread).
    static std::vector<engine::NavMeshBuildSource> Sources(const std::vector<DefaultBuildable>& placed, const GridInfo& grid,
                                                           const std::vector<engine::NavMeshBuildSource>& obstacles);
    static engine::navmesh_cache::Result BuildOrRead(const std::vector<engine::NavMeshBuildSource>& sources,
                                                     const std::string& cacheFile);
    // The mesh of a floor started on a worker before its buildables stand anywhere (a new game's
    // default terminal, while the main scene loads and the save is set up). Nothing is started
    // when no thread can be had. A later start drops the one before.
    static void StartAhead(std::vector<engine::NavMeshBuildSource> sources, std::string cacheFile);
    // The second half of BuildOrRead on a worker: the ahead build when it was started for exactly
    // these sources and file, else a new one (which first lets a dropped ahead build finish, so
    // that two builds never write the cache file at once). Throws std::system_error when no thread
    // can be had (nothing held then).
    static std::shared_future<engine::navmesh_cache::Result> BuildOrReadAside(std::vector<engine::NavMeshBuildSource> sources,
                                                                             std::string cacheFile);
    // The game keeps the terminal's mesh in its data folder between starts; empty: no file.
    static void SetMeshCacheFile(std::string path);
    static const std::string& MeshCacheFile();
    // The starting terminal's navigation mesh, or the reason it cannot be built.
    static engine::RecastNavMesh::BuildResult BuildStartingTerminal(const DefaultBuildables& defaults,
                                                                    const GridInfo& grid);
};

}  // namespace airport
