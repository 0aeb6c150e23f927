/*
 * Bakes flat floor rectangles and upright obstacles into a single-tile Detour mesh and answers
 * path and position queries on it. Build runs the Recast stages from triangles to polygons and
 * turns the result into tile bytes; FromTileData takes such bytes from the caller and puts them
 * through CheckTile. Both end in FromCheckedTile, which sets up the mesh, filter and query object.
 * The query methods are const, yet they change the query object's search state and the sample
 * cache without a lock, so one mesh must not be queried from two threads at once.
 */
#include "engine/RecastNavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "engine/Mathf.h"

namespace airport::engine {

namespace {

// Build sets this flag on walkable polygons and WalkableFilter asks for it; if the two disagree,
// queries find nothing.
constexpr unsigned short kWalkableFlag = 1;
// CalculatePath puts arrays of this size and the next on the stack, so raising them costs stack in
// each call. A route that overflows either is reported as partial.
constexpr int kMaxPathPolygons = 4096;
constexpr int kMaxCorners = 1024;
// Size of the search's node pool. When it runs out, Detour returns the route to the best polygon
// reached, which CalculatePath reports as partial.
constexpr int kMaxSearchNodes = 8192;
// dtCreateNavMeshData refuses more corners than DT_VERTS_PER_POLYGON, so this must not exceed it.
constexpr int kVertsPerPolygon = 6;

// Recast objects come from its own allocation functions and need the matching free function.
// Holding them in RecastPtr lets Build return early at any stage without leaking the earlier ones.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void ToArray(Vector3 v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vector3 FromArray(const float* p) { return {p[0], p[1], p[2]}; }

std::unique_ptr<dtQueryFilter> WalkableFilter() {
    auto filter = std::make_unique<dtQueryFilter>();
    filter->setIncludeFlags(kWalkableFlag);
    filter->setExcludeFlags(0);
    return filter;
}

// A refusal is a null mesh with a reason; FromCheckedTile returns the opposite, a mesh with an
// empty reason.
RecastNavMesh::BuildResult Refuse(std::string reason) { return {nullptr, "navigation mesh: " + std::move(reason)}; }

}  // namespace

std::vector<Vector3> NavMeshBuildSource::Corners() const {
    // Exact quarter turns keep axis-aligned pieces exact (no sine rounding).
    float turns = yawDegrees / 90.0f;
    float c = 0.0f, s = 0.0f;
    if (turns == std::floor(turns)) {
        // The double modulo brings negative turns into 0 to 3: a yaw of -90 is -1 turn, and (-1 +
        // 4) % 4 = 3 selects c = 0, s = -1.
        int quarter = ((static_cast<int>(turns) % 4) + 4) % 4;
        const float cs[4] = {1.0f, 0.0f, -1.0f, 0.0f};
        const float sn[4] = {0.0f, 1.0f, 0.0f, -1.0f};
        c = cs[quarter];
        s = sn[quarter];
    } else {
        c = std::cos(yawDegrees * Mathf::Deg2Rad);
        s = std::sin(yawDegrees * Mathf::Deg2Rad);
    }
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    // The corners go round the rectangle in order. Build relies on this when it splits a floor
    // into two triangles and when it passes an obstacle as a convex outline.
    const float local[4][2] = {{-hx, -hz}, {-hx, hz}, {hx, hz}, {hx, -hz}};
    std::vector<Vector3> out;
    out.reserve(4);
    for (const auto& p : local) {
        // Clockwise turn seen from above, as the engine's yaw: local +z turns towards +x.
        out.push_back({center.x + p[0] * c + p[1] * s, center.y, center.z - p[0] * s + p[1] * c});
    }
    return out;
}

// Keyed by the query's bits (source and distance): equal bits, equal answer.
struct RecastNavMesh::SampleCache {
    // Comparing bits rather than floats keeps equality in step with the hash. 0.0 and -0.0 count
    // as different keys, which costs a second entry but gives no wrong answer.
    struct Key {
        uint32_t bits[4];
        bool operator==(const Key& other) const { return std::memcmp(bits, other.bits, sizeof(bits)) == 0; }
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            uint64_t h = 1469598103934665603ull;
            for (uint32_t b : key.bits) h = (h ^ b) * 1099511628211ull;
            return static_cast<size_t>(h);
        }
    };
    // Misses are stored as well, with found false, so a repeated query for a point off the mesh
    // does not search again.
    struct Answer {
        bool found = false;
        NavMeshHit hit;
    };
    // Beyond this many distinct queries the cache starts again (the warp queries of arbitrary
    // positions would otherwise grow it without bound).
    static constexpr size_t kMaxEntries = 1u << 16;
    std::unordered_map<Key, Answer, KeyHash> answers;
};

RecastNavMesh::~RecastNavMesh() {
    // The query refers to the mesh, so it goes first. Both calls accept null, which matters when
    // FromCheckedTile gives up halfway and drops a partly filled object.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

RecastNavMesh::BuildResult RecastNavMesh::Build(const std::vector<NavMeshBuildSource>& sources,
                                                const NavMeshBuildSettings& settings) {
    // The comparisons are written as negations so that NaN is refused too: NaN > 0 is false. The
    // voxel sizes must be positive because they are divisors below, while a radius or climb of
    // zero is allowed.
    if (!(settings.voxelSize > 0.0f) || !(settings.voxelHeight > 0.0f) || !(settings.agentRadius >= 0.0f) ||
        !(settings.agentHeight > 0.0f) || !(settings.agentClimb >= 0.0f) || !std::isfinite(settings.voxelSize) ||
        !std::isfinite(settings.voxelHeight) || !std::isfinite(settings.agentRadius) ||
        !std::isfinite(settings.agentHeight) || !std::isfinite(settings.agentClimb) || settings.maxCellsPerSide <= 0) {
        return Refuse("bad build settings");
    }

    // The bounds start inside out, so the first floor corner sets them on both sides.
    float bmin[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max()};
    float bmax[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                     std::numeric_limits<float>::lowest()};
    std::vector<float> verts;
    std::vector<int> tris;
    float top = std::numeric_limits<float>::lowest();
    for (const NavMeshBuildSource& source : sources) {
        if (!Finite(source.center) || !std::isfinite(source.size.x) || !std::isfinite(source.size.y) ||
            !std::isfinite(source.yawDegrees) || !(source.size.x > 0.0f) || !(source.size.y > 0.0f) ||
            !std::isfinite(source.height) || (source.shape == NavMeshBuildSourceShape::Obstacle && !(source.height > 0.0f))) {
            return Refuse("a floor piece or obstacle has a bad position or size");
        }
        // A source that is not a floor adds no triangles and does not widen the bounds sideways;
        // it only raises the top of the volume. Obstacles come back later to be carved out.
        if (source.shape != NavMeshBuildSourceShape::Floor) {
            top = std::max(top, source.center.y + source.height);
            continue;
        }
        // Indices count from the vertices already stored: the second floor starts at 4 and adds
        // triangles 4, 5, 6 and 4, 6, 7.
        const int base = static_cast<int>(verts.size() / 3);
        for (Vector3 corner : source.Corners()) {
            verts.insert(verts.end(), {corner.x, corner.y, corner.z});
            bmin[0] = std::min(bmin[0], corner.x);
            bmin[1] = std::min(bmin[1], corner.y);
            bmin[2] = std::min(bmin[2], corner.z);
            bmax[0] = std::max(bmax[0], corner.x);
            bmax[1] = std::max(bmax[1], corner.y);
            bmax[2] = std::max(bmax[2], corner.z);
        }
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Must come before the bounds are used, since without a floor they are still inside out.
    if (tris.empty()) return Refuse("no walkable floor");
    top = std::max(top, bmax[1]);
    // A margin of one cell around the floor, and room above it for the agent.
    for (int axis : {0, 2}) {
        bmin[axis] -= settings.voxelSize;
        bmax[axis] += settings.voxelSize;
    }
    bmin[1] -= 1.0f;
    bmax[1] = top + settings.agentHeight + 1.0f;

    // The grid is measured before anything is allocated, so an oversized floor is refused cheaply.
    // A side of 100 units with voxels of 0.5 becomes 101 units with its margins, or 202 cells.
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, settings.voxelSize, &width, &height);
    if (width > settings.maxCellsPerSide || height > settings.maxCellsPerSide) {
        return Refuse("the floor is " + std::to_string(width) + " x " + std::to_string(height) +
                      " cells, more than " + std::to_string(settings.maxCellsPerSide) + " a side");
    }

    // Recast counts in voxels, and the rounding leans towards caution: clearance and radius go up,
    // climb goes down. With voxels 0.25 high, a height of 1.9 becomes 8 cells and a climb of 0.4
    // becomes 1.
    const int walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / settings.voxelHeight));
    const int walkableClimb = static_cast<int>(std::floor(settings.agentClimb / settings.voxelHeight));
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.voxelSize));

    // False turns off Recast's logging and timers.
    rcContext context(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, width, height, bmin, bmax, settings.voxelSize,
                                       settings.voxelHeight)) {
        return Refuse("cannot allocate the height field");
    }
    const int triangleCount = static_cast<int>(tris.size() / 3);
    // Triangles are marked walkable without a slope test, because the corners of a source share
    // one height and the floor is therefore level.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&context, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                              triangleCount, *solid, walkableClimb)) {
        return Refuse("cannot rasterize the floor");
    }
    // The order matters: this filter can make spans walkable again, so it runs before the ledge
    // filter, which would otherwise be partly undone. The last one removes floor with too little
    // headroom for the agent.
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
    rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *compact)) {
        return Refuse("cannot build the compact height field");
    }
    // The later stages read only the compact field, so the larger one is freed now to lower the
    // memory peak.
    solid.reset();
    // Obstacles are carved before the erosion, so agents keep their radius from them too.
    for (const NavMeshBuildSource& source : sources) {
        if (source.shape != NavMeshBuildSourceShape::Obstacle) continue;
        std::vector<float> poly;
        for (Vector3 corner : source.Corners()) poly.insert(poly.end(), {corner.x, corner.y, corner.z});
        // Clears floor whose height lies between one climb below the obstacle's base and its top.
        // With base 0, height 2 and climb 0.4 that is -0.4 to 2; a floor above or below that band
        // stays walkable.
        rcMarkConvexPolyArea(&context, poly.data(), 4, source.center.y - settings.agentClimb,
                             source.center.y + source.height, RC_NULL_AREA, *compact);
    }
    // Monotone regions: no distance field, several times faster on large open halls, and the
    // longer polygons they give make no difference to the straightened paths.
    if (!rcErodeWalkableArea(&context, walkableRadius, *compact) ||
        !rcBuildRegionsMonotone(&context, *compact, 0, 8 * 8, 20 * 20)) {
        return Refuse("cannot build the walkable regions");
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    // The outline may stray 1.3 cells from the raw border. The edge limit is 12 world units turned
    // into cells, so voxels of 0.25 give 48.
    if (!contours || !rcBuildContours(&context, *compact, 1.3f, static_cast<int>(12.0f / settings.voxelSize), *contours)) {
        return Refuse("cannot build the contours");
    }
    RecastPtr<rcPolyMesh> polyMesh(rcAllocPolyMesh());
    if (!polyMesh || !rcBuildPolyMesh(&context, *contours, kVertsPerPolygon, *polyMesh)) {
        return Refuse("cannot build the polygons (too many vertices?)");
    }
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Heights are sampled every six voxels, and the detail surface may differ from the field by
    // one voxel height. Both values are in world units here, not in cells.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polyMesh, *compact, settings.voxelSize * 6.0f,
                                          settings.voxelHeight, *detail)) {
        return Refuse("cannot build the detail mesh");
    }
    // Possible even with a valid floor: a strip narrower than twice the agent's radius is eroded
    // away entirely.
    if (polyMesh->npolys == 0) return Refuse("nothing is walkable");
    for (int i = 0; i < polyMesh->npolys; ++i) {
        // Detour's filter tests flags, not areas, and Recast leaves the flags at zero. Without
        // this step no polygon would pass WalkableFilter.
        polyMesh->flags[i] = polyMesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params;
    // The zeros left in place mean no off-mesh connections and tile position 0, 0, 0, which
    // CheckTile requires when the bytes come back through FromTileData.
    std::memset(&params, 0, sizeof(params));
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's measures in world units, unlike the voxel counts given to Recast
    // above.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    params.cs = settings.voxelSize;
    params.ch = settings.voxelHeight;
    // The bounding tree speeds up the nearest-polygon lookups that the queries begin with. It has
    // two nodes per polygon, the size CheckTile accepts.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Refuse("cannot create the mesh data");
    // Copied into a vector so that Detour's buffer can go back to its own allocator at once.
    std::vector<unsigned char> tile(data, data + dataSize);
    dtFree(data);
    return FromCheckedTile(sources, settings, std::move(tile));
}

namespace {

// Whether `tile` is a whole single Detour tile whose every count, offset and index stays within
// the bytes, laid out as dtNavMesh::addTile reads it (dtCreateNavMeshData's layout).
std::string CheckTile(const std::vector<unsigned char>& tile) {
    // The tests build on each other: the length comes before the header is read, the counts before
    // sizes are computed from them, and the total size before the sections are walked. An empty
    // string means that no test failed.
    if (tile.size() < sizeof(dtMeshHeader)) return "the tile is shorter than its header";
    if (tile.size() > (1u << 30)) return "the tile is larger than 1 GiB";
    dtMeshHeader header;
    // Structures are copied out with memcpy here and below, because a byte vector holds no such
    // objects to point at.
    std::memcpy(&header, tile.data(), sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC) return "the tile is not a Detour tile";
    if (header.version != DT_NAVMESH_VERSION) return "the tile is of another Detour version";
    // Keeps the int products below from overflowing: 2^24 polygons of 32 bytes make 2^29, well
    // under 2^31.
    const int limit = 1 << 24;
    for (int count : {header.polyCount, header.vertCount, header.maxLinkCount, header.detailMeshCount, header.detailVertCount,
                      header.detailTriCount, header.bvNodeCount, header.offMeshConCount}) {
        if (count < 0 || count > limit) return "a count of the tile is out of range";
    }
    if (header.x != 0 || header.y != 0 || header.layer != 0) return "the tile is not the mesh's only tile";
    // Polygons name their vertices with 16-bit indices, hence the upper limit on vertices.
    if (header.polyCount == 0 || header.vertCount == 0 || header.vertCount > 0xffff) return "the tile has no polygons";
    if (header.offMeshConCount != 0 || header.offMeshBase != header.polyCount) return "the tile has off-mesh connections";
    // Detour finds a ground polygon's detail mesh by the polygon's own index, so there must be one
    // for each.
    if (header.detailMeshCount != header.polyCount) return "the tile's detail meshes do not match its polygons";
    if (header.bvNodeCount != 0 && header.bvNodeCount != header.polyCount * 2) return "the tile's bounding tree is of another size";
    const float floats[] = {header.walkableHeight, header.walkableRadius, header.walkableClimb, header.bmin[0], header.bmin[1],
                            header.bmin[2],        header.bmax[0],        header.bmax[1],        header.bmax[2], header.bvQuantFactor};
    for (float f : floats)
        if (!std::isfinite(f)) return "the tile's bounds are not finite";
    if (!(header.bvQuantFactor > 0.0f)) return "the tile's bounds are not finite";

    // The sections are listed in the order they lie in the tile, each padded to four bytes as
    // Detour pads them.
    const size_t headerSize = static_cast<size_t>(dtAlign4(sizeof(dtMeshHeader)));
    const size_t vertsSize = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(float) * 3) * header.vertCount));
    const size_t polysSize = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtPoly)) * header.polyCount));
    const size_t linksSize = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtLink)) * header.maxLinkCount));
    const size_t detailMeshesSize = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtPolyDetail)) * header.detailMeshCount));
    const size_t detailVertsSize = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(float) * 3) * header.detailVertCount));
    const size_t detailTrisSize = static_cast<size_t>(dtAlign4(4 * header.detailTriCount));
    const size_t bvSize = static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(dtBVNode)) * header.bvNodeCount));
    const size_t whole = headerSize + vertsSize + polysSize + linksSize + detailMeshesSize + detailVertsSize + detailTrisSize + bvSize;
    // An exact match guarantees that the section starts taken below, and the counts that belong to
    // them, stay within the bytes.
    if (whole != tile.size()) return "the tile's size does not match its counts";

    const unsigned char* at = tile.data() + headerSize;
    // Returns the start of the current section and steps past it. The calls must follow the layout
    // order, and a section that is not read still has to be taken.
    auto take = [&at](size_t size) {
        const unsigned char* start = at;
        at += size;
        return start;
    };
    const unsigned char* verts = take(vertsSize);
    const unsigned char* polys = take(polysSize);
    take(linksSize);  // made again by addTile
    const unsigned char* detailMeshes = take(detailMeshesSize);
    const unsigned char* detailVerts = take(detailVertsSize);
    const unsigned char* detailTris = take(detailTrisSize);
    const unsigned char* bvNodes = take(bvSize);

    for (int i = 0; i < 3 * header.vertCount; ++i) {
        float v;
        std::memcpy(&v, verts + sizeof(float) * static_cast<size_t>(i), sizeof v);
        if (!std::isfinite(v)) return "a vertex of the tile is not finite";
    }
    for (int i = 0; i < 3 * header.detailVertCount; ++i) {
        float v;
        std::memcpy(&v, detailVerts + sizeof(float) * static_cast<size_t>(i), sizeof v);
        if (!std::isfinite(v)) return "a detail vertex of the tile is not finite";
    }
    int linksNeeded = 0;
    for (int i = 0; i < header.polyCount; ++i) {
        dtPoly poly;
        std::memcpy(&poly, polys + sizeof(dtPoly) * static_cast<size_t>(i), sizeof poly);
        if (poly.getType() != DT_POLYTYPE_GROUND) return "a polygon of the tile is not ground";
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON) return "a polygon of the tile has a bad corner count";
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= header.vertCount) return "a polygon of the tile names a vertex it does not have";
            // Zero means a border edge, and other values are the neighbour's index plus one. With
            // 3 polygons, 3 names the last one, so the test below is "greater than" rather than
            // "greater or equal".
            const unsigned short neighbour = poly.neis[j];
            // Edges marked as leading to another tile are skipped: this tile is the only one, and
            // they need no internal link.
            if (neighbour & DT_EXT_LINK) continue;
            if (neighbour > header.polyCount) return "a polygon of the tile names a neighbour it does not have";
            if (neighbour != 0) ++linksNeeded;
        }
        dtPolyDetail detail;
        std::memcpy(&detail, detailMeshes + sizeof(dtPolyDetail) * static_cast<size_t>(i), sizeof detail);
        // Added in 64 bits, because a large 32-bit base plus its count could wrap round to a small
        // number and pass.
        if (static_cast<uint64_t>(detail.vertBase) + detail.vertCount > static_cast<uint64_t>(header.detailVertCount) ||
            static_cast<uint64_t>(detail.triBase) + detail.triCount > static_cast<uint64_t>(header.detailTriCount)) {
            return "a detail mesh of the tile lies outside its tables";
        }
        for (int t = 0; t < detail.triCount; ++t) {
            const unsigned char* tri = detailTris + 4 * (static_cast<size_t>(detail.triBase) + static_cast<size_t>(t));
            // Indices below the polygon's corner count mean its corners, and the rest mean detail
            // vertices: 4 corners and 2 detail vertices allow 0 to 5. The fourth byte of a
            // triangle holds edge flags, so it is not tested.
            for (int k = 0; k < 3; ++k)
                if (tri[k] >= poly.vertCount + detail.vertCount) return "a detail triangle of the tile names a vertex it does not have";
        }
    }
    // addTile takes one link for each inner edge from a pool of this fixed size; with too few,
    // some neighbouring polygons would stay unconnected.
    if (linksNeeded > header.maxLinkCount) return "the tile has room for fewer links than its polygons need";
    for (int i = 0; i < header.bvNodeCount; ++i) {
        dtBVNode node;
        std::memcpy(&node, bvNodes + sizeof(dtBVNode) * static_cast<size_t>(i), sizeof node);
        // A leaf holds a polygon index and an inner node a negative jump past its subtree, so only
        // a leaf can reach this limit.
        if (node.i >= header.polyCount) return "a node of the tile's bounding tree names a polygon it does not have";
    }
    return {};
}

}  // namespace

// The tile is not compared with the sources and settings, so the caller must pass those it was
// built from. The agent height in the settings decides how far up and down the path queries look.
RecastNavMesh::BuildResult RecastNavMesh::FromTileData(const std::vector<NavMeshBuildSource>& sources,
                                                       const NavMeshBuildSettings& settings,
                                                       const std::vector<unsigned char>& tile) {
    if (std::string fault = CheckTile(tile); !fault.empty()) return Refuse(fault);
    return FromCheckedTile(sources, settings, tile);
}

// Expects bytes laid out as dtCreateNavMeshData writes them, and reads the header without testing
// the length. Build comes here directly; FromTileData comes by way of CheckTile.
RecastNavMesh::BuildResult RecastNavMesh::FromCheckedTile(const std::vector<NavMeshBuildSource>& sources,
                                                          const NavMeshBuildSettings& settings, std::vector<unsigned char> tile) {
    dtMeshHeader header;
    std::memcpy(&header, tile.data(), sizeof header);
    // Detour links the polygons in a buffer of its own, which it then owns.
    const int dataSize = static_cast<int>(tile.size());
    // Allocated with dtAlloc because DT_TILE_FREE_DATA makes Detour release the buffer with its
    // own free function. tile_ keeps a separate copy that Detour does not modify.
    auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    if (!data) return Refuse("cannot allocate the mesh data");
    std::memcpy(data, tile.data(), tile.size());

    // From here on the result owns the mesh and the query, so an early return frees them through
    // the destructor.
    std::shared_ptr<RecastNavMesh> result(new RecastNavMesh());
    result->settings_ = settings;
    result->sources_ = sources;
    result->tile_ = std::move(tile);
    result->polygonCount_ = header.polyCount;
    result->mesh_ = dtAllocNavMesh();
    if (!result->mesh_ || dtStatusFailed(result->mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        if (!result->mesh_) dtFree(data);
        return Refuse("cannot initialise the mesh");
    }
    result->filter_ = WalkableFilter();
    result->query_ = dtAllocNavMeshQuery();
    if (!result->query_ || dtStatusFailed(result->query_->init(result->mesh_, kMaxSearchNodes))) {
        return Refuse("cannot initialise the mesh query");
    }
    return {std::move(result), {}};
}

bool RecastNavMesh::CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) const {
    // Cleared before the first test, so a failed call leaves no corners of an earlier path behind.
    path.ClearCorners();
    if (!Finite(source) || !Finite(target)) return false;
    const dtQueryFilter& filter = *filter_;
    // An end counts as on the mesh within one unit across and the agent's height up or down.
    const float extents[3] = {1.0f, settings_.agentHeight, 1.0f};
    float start[3], end[3], startOnMesh[3], endOnMesh[3];
    ToArray(source, start);
    ToArray(target, end);
    dtPolyRef startRef = 0, endRef = 0;
    // findNearestPoly also reports success when the box holds no polygon and then leaves the
    // reference at 0, so both must be tested.
    if (dtStatusFailed(query_->findNearestPoly(start, extents, &filter, &startRef, startOnMesh)) || !startRef ||
        dtStatusFailed(query_->findNearestPoly(end, extents, &filter, &endRef, endOnMesh)) || !endRef) {
        return false;
    }
    dtPolyRef polys[kMaxPathPolygons];
    int polyCount = 0;
    const dtStatus found =
        query_->findPath(startRef, endRef, startOnMesh, endOnMesh, &filter, polys, &polyCount, kMaxPathPolygons);
    if (dtStatusFailed(found) || polyCount == 0) return false;
    // The route is partial when the target cannot be reached, the search ran out of nodes or the
    // polygon buffer was too short. In these cases the last polygon is not the target's.
    bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    float pathEnd[3];
    dtVcopy(pathEnd, endOnMesh);
    // A partial route ends at the point of its last polygon closest to the target, since the
    // target itself lies outside the corridor.
    if (partial && dtStatusFailed(query_->closestPointOnPoly(polys[polyCount - 1], endOnMesh, pathEnd, nullptr))) {
        return false;
    }
    float straight[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int cornerCount = 0;
    // Pulls the polygon corridor taut into a list of corners. With option 0 it adds no extra
    // points where the line merely crosses from one polygon to the next.
    const dtStatus straightened = query_->findStraightPath(startOnMesh, pathEnd, polys, polyCount, straight, flags,
                                                           refs, &cornerCount, kMaxCorners, 0);
    if (dtStatusFailed(straightened) || cornerCount == 0) return false;
    // The corner buffer filled up, so the list stops short of the end and must not be called
    // complete.
    if (dtStatusDetail(straightened, DT_BUFFER_TOO_SMALL)) partial = true;
    std::vector<Vector3> corners;
    corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) corners.push_back(FromArray(&straight[i * 3]));
    path.Set(std::move(corners), partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
    return true;
}

bool RecastNavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) const {
    hit = NavMeshHit{};
    // Also keeps NaN out of the cache key.
    if (!Finite(source) || !std::isfinite(maxDistance) || maxDistance < 0.0f) return false;
    SampleCache::Key key;
    std::memcpy(&key.bits[0], &source.x, sizeof(float));
    std::memcpy(&key.bits[1], &source.y, sizeof(float));
    std::memcpy(&key.bits[2], &source.z, sizeof(float));
    std::memcpy(&key.bits[3], &maxDistance, sizeof(float));
    // Made on first use, so a mesh that is never sampled carries no cache. Answers stay valid
    // because the mesh is not changed after FromCheckedTile.
    if (!sampleCache_) sampleCache_ = std::make_unique<SampleCache>();
    if (const auto found = sampleCache_->answers.find(key); found != sampleCache_->answers.end()) {
        hit = found->second.hit;
        return found->second.found;
    }
    // Emptied before the new entry goes in; clearing later would destroy the answer that the
    // reference below points to.
    if (sampleCache_->answers.size() >= SampleCache::kMaxEntries) sampleCache_->answers.clear();
    SampleCache::Answer& answer = sampleCache_->answers[key];
    answer.found = SampleUncached(source, answer.hit, maxDistance);
    hit = answer.hit;
    return answer.found;
}

bool RecastNavMesh::SampleUncached(Vector3 source, NavMeshHit& hit, float maxDistance) const {
    hit = NavMeshHit{};
    const dtQueryFilter& filter = *filter_;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    float center[3], nearest[3];
    ToArray(source, center);
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref) return false;
    const float distance = Vector3::Distance(source, FromArray(nearest));
    // The search box reaches further at its corners than the radius. With maxDistance 1, a point
    // 0.8 away along both x and z is inside the box but 1.13 away, and is refused.
    if (distance > maxDistance) return false;
    hit = NavMeshHit{FromArray(nearest), distance, true};
    return true;
}

bool RecastNavMesh::IsOnNavMesh(Vector3 position) const {
    if (!Finite(position)) return false;
    constexpr float kTolerance = 0.05f;
    const dtQueryFilter& filter = *filter_;
    // Height is treated loosely, within half the agent's height, so a position slightly above or
    // below the surface still counts.
    const float extents[3] = {kTolerance, settings_.agentHeight * 0.5f, kTolerance};
    float center[3], nearest[3];
    ToArray(position, center);
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref) return false;
    // Only the horizontal offset is measured, against a circle rather than the box: 0.04 along
    // both axes gives 0.0032, more than 0.0025, so that position is off the mesh.
    const float dx = nearest[0] - position.x, dz = nearest[2] - position.z;
    return dx * dx + dz * dz <= kTolerance * kTolerance;
}

}  // namespace airport::engine
