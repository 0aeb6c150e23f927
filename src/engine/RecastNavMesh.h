#pragma once
// A navigation mesh built with Recast from walkable floor pieces and obstacles, queried with
// Detour. The build is deterministic: the same sources and settings give the same mesh, and the
// same queries the same points, bit for bit.
#include <memory>
#include <string>
#include <vector>

#include "engine/NavMeshSurface.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace airport::engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;   // walkable area keeps this far from edges and obstacles
    float agentHeight = 2.0f;   // clearance needed above the floor
    float agentClimb = 0.4f;    // highest step walked over
    float agentSlope = 45.0f;   // steepest walkable slope, degrees
    float voxelSize = 0.25f;    // horizontal cell of the build
    float voxelHeight = 0.1f;
    int maxCellsPerSide = 4096;  // a larger floor is refused (the build is one tile)
};

enum class NavMeshBuildSourceShape { Floor = 0, Obstacle = 1 };

// A rectangle of floor (walkable at center.y) or a box that blocks the floor under it, turned
// by yawDegrees about the vertical axis.
struct NavMeshBuildSource {
    NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Floor;
    Vector3 center;
    Vector2 size;  // x: width along the local x axis, y: depth along the local z axis
    float yawDegrees = 0.0f;
    float height = 2.0f;  // obstacle only: from center.y upwards

    // The four corners on the ground, turned, in order around the rectangle.
    std::vector<Vector3> Corners() const;
};

class RecastNavMesh final : public INavMeshSurface {
public:
    struct BuildResult {
        std::shared_ptr<RecastNavMesh> mesh;  // null on failure
        std::string error;
    };
    // Builds the mesh; refuses (null and a reason) no floor, non-finite or non-positive sizes, a
    // floor larger than the settings allow and a floor that leaves nothing walkable.
    static BuildResult Build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings = {});
    // The mesh of a tile that Build made before (TileData), for these sources and settings. The
    // bytes are checked whole first (their counts, sizes and every index within its table), so a
    // damaged or hostile tile is refused with a reason, never followed.
    static BuildResult FromTileData(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings,
                                    const std::vector<unsigned char>& tile);

    ~RecastNavMesh() override;
    RecastNavMesh(const RecastNavMesh&) = delete;
    RecastNavMesh& operator=(const RecastNavMesh&) = delete;

    bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) const override;
    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) const override;
    bool IsOnNavMesh(Vector3 position) const override;

    int PolygonCount() const { return polygonCount_; }
    const NavMeshBuildSettings& Settings() const { return settings_; }
    // The floor pieces and obstacles it was built from (the window draws the floor from them).
    const std::vector<NavMeshBuildSource>& Sources() const { return sources_; }
    // The Detour tile the mesh was made from, as built (to keep it between starts).
    const std::vector<unsigned char>& TileData() const { return tile_; }

private:
    RecastNavMesh() = default;
    static BuildResult FromCheckedTile(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings,
                                       std::vector<unsigned char> tile);
    bool SampleUncached(Vector3 source, NavMeshHit& hit, float maxDistance) const;

    NavMeshBuildSettings settings_;
    std::vector<NavMeshBuildSource> sources_;
    std::vector<unsigned char> tile_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;  // walkable polygons; made once, every query reads it
    int polygonCount_ = 0;
    // SamplePosition's answers by query: the mesh never changes once built, and the passengers
    // roaming the gate area ask again and again about the same cell centres.
    struct SampleCache;
    mutable std::unique_ptr<SampleCache> sampleCache_;
};

}  // namespace airport::engine
