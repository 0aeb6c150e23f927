// The navigation mesh kept between starts: read back it answers as the mesh built, it is used only
// for the very floor it was built from, and a file that is cut, damaged, of another version or
// program, or a tile that points outside itself, is refused with a reason (never followed).
#include <gtest/gtest.h>

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/NavMeshCache.h"
#include "engine/RecastNavMesh.h"

namespace airport::engine {
namespace {

using Shape = NavMeshBuildSourceShape;

// The floor spans -10 to 10 in x and z and the wall covers x -10 to 6, so the two halves join only
// through the gap at x 6 to 10. The list is returned by value, so a test can move the wall in its
// own copy.
std::vector<NavMeshBuildSource> Room() {
    return {{Shape::Floor, {0, 0, 0}, {20, 20}, 0.0f, 0.0f}, {Shape::Obstacle, {-2, 0, 0}, {16, 1}, 0.0f, 2.0f}};
}

// EXPECT is used because gtest's ASSERT returns without a value and cannot stand in a function
// that returns one. After a failed build the pointer is null, so callers assert it before they use
// it.
std::shared_ptr<RecastNavMesh> Built() {
    auto result = RecastNavMesh::Build(Room());
    EXPECT_TRUE(result.mesh) << result.error;
    return result.mesh;
}

std::vector<Vector3> Corners(const RecastNavMesh& mesh, Vector3 from, Vector3 to) {
    NavMeshPath path;
    EXPECT_TRUE(mesh.CalculatePath(from, to, path));
    return path.Corners();
}

// The file's checksum, FNV-1a of 64 bits over all before it: a test that changes a field writes
// it again, so that the field's own check is what refuses.
void Reseal(std::string& file) {
    uint64_t h = 1469598103934665603ull;
    // Stops ahead of the last 8 bytes, which hold the sum itself; written as i + 8 < size, the
    // test does not wrap round for a file shorter than 8 bytes. The cast keeps bytes above 127
    // from being sign-extended into the upper bits of h.
    for (size_t i = 0; i + 8 < file.size(); ++i) h = (h ^ static_cast<unsigned char>(file[i])) * 1099511628211ull;
    // Overwrites the last 8 bytes in place, so the file must hold at least 8, and a case that adds
    // bytes has to put them before the sum.
    std::memcpy(file.data() + file.size() - 8, &h, 8);
}

// Copies the four bytes because the offset need not be a multiple of 4. It checks no bounds: at +
// 4 must not pass the end of the file.
uint32_t U32(const std::string& file, size_t at) {
    uint32_t v;
    std::memcpy(&v, file.data() + at, 4);
    return v;
}

// Where the tile starts in the file: after the magic, version, identity and key.
size_t TileOffset(const std::string& file) {
    // The first length stands at 20. Each step adds the 4 bytes of a length and the bytes it
    // counts, and the last 4 skip one more field: with lengths of 20 and 100 the offset goes 20,
    // 44, 148 and ends at 152.
    size_t at = 16 + 4;
    at += 4 + U32(file, at);
    at += 4 + U32(file, at);
    return at + 4;
}

TEST(NavMeshCache, AMeshReadBackAnswersAsTheBuiltOneAndOnlyForItsOwnFloor) {
    const auto mesh = Built();
    ASSERT_TRUE(mesh);
    const std::string file = navmesh_cache::Encode(*mesh);
    ASSERT_FALSE(file.empty()) << "the test program has a build id";
    const auto decoded = navmesh_cache::Decode(file, Room(), NavMeshBuildSettings{});
    ASSERT_TRUE(decoded.mesh) << decoded.reason;
    EXPECT_EQ(decoded.mesh->TileData(), mesh->TileData());
    EXPECT_EQ(decoded.mesh->PolygonCount(), mesh->PolygonCount());
    // The straight line between either pair of ends meets the wall at z = 0 (at x -5 and at x 0),
    // so both routes must bend through the gap and have corners worth comparing.
    for (const auto& [from, to] : {std::pair<Vector3, Vector3>{{-5, 0, -5}, {-5, 0, 5}}, {{8, 0, 8}, {-8, 0, -8}}})
        EXPECT_EQ(Corners(*decoded.mesh, from, to), Corners(*mesh, from, to));

    // Another floor or other settings: not this file's mesh, and no refusal either.
    auto moved = Room();
    // Moves the wall by half a unit and leaves the settings alone; the other pair keeps the room
    // and changes only the voxel size, so each half of the key is tried by itself.
    moved[1].center.x += 0.5f;
    NavMeshBuildSettings finer;
    finer.voxelSize = 0.2f;
    for (const auto& [sources, settings] : {std::pair{moved, NavMeshBuildSettings{}}, std::pair{Room(), finer}}) {
        const auto other = navmesh_cache::Decode(file, sources, settings);
        EXPECT_FALSE(other.mesh);
        // Decode has three outcomes: a mesh, a refusal with a reason, or neither. The last means a
        // sound file for something else, which must not be reported as damage.
        EXPECT_FALSE(other.refused) << other.reason;
    }
}

TEST(NavMeshCache, HostileFilesAreRefusedWithAReason) {
    const auto mesh = Built();
    ASSERT_TRUE(mesh);
    const std::string good = navmesh_cache::Encode(*mesh);
    ASSERT_FALSE(good.empty());
    // Measured once on the intact file and captured by value, so the changes below need not parse
    // a file they are about to damage.
    const size_t tile = TileOffset(good);
    struct Case {
        const char* name;
        std::function<void(std::string&)> change;
        const char* reason;
    };
    // The order of Decode's checks shows in the reasons: a wrong first byte is reported as a
    // foreign file though the checksum no longer holds either, so the magic comes first. Cases
    // without Reseal stop at the magic or the checksum; those with it get past both and reach the
    // check of the field they changed.
    const Case cases[] = {
        {"empty", [](std::string& f) { f.clear(); }, "not a navigation mesh cache"},
        {"another program's file", [](std::string& f) { f[0] = 'X'; }, "not a navigation mesh cache"},
        {"cut in its header", [](std::string& f) { f.resize(30); }, "checksum"},
        {"cut in its tile", [tile](std::string& f) { f.resize(tile + 40); }, "checksum"},
        {"one byte short", [](std::string& f) { f.pop_back(); }, "checksum"},
        {"a byte of the tile changed", [tile](std::string& f) { f[tile + 100] ^= 0x40; }, "checksum"},
        {"another format version", [](std::string& f) { f[16] = 9, Reseal(f); }, "format version 9"},
        {"another build of the game", [](std::string& f) { f[24] ^= 1, Reseal(f); }, "another build"},
        {"a size past the end", [](std::string& f) { std::memset(f.data() + 20, 0xff, 4), Reseal(f); }, "cut"},
        {"bytes after its contents", [](std::string& f) { f.insert(f.size() - 8, "xx"), Reseal(f); }, "longer than its contents"},
        {"a tile that is not Detour's", [tile](std::string& f) { f[tile] ^= 1, Reseal(f); }, "not a Detour tile"},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so no change carries over into the next.
        std::string file = good;
        c.change(file);
        const auto decoded = navmesh_cache::Decode(file, Room(), NavMeshBuildSettings{});
        EXPECT_FALSE(decoded.mesh) << c.name;
        EXPECT_TRUE(decoded.refused) << c.name;
        EXPECT_NE(decoded.reason.find(c.reason), std::string::npos) << c.name << ": " << decoded.reason;
    }
}

// A tile whose checksum holds but whose tables point outside themselves (made so on purpose):
// each index is checked before Detour follows it.
TEST(NavMeshCache, ATileThatPointsOutsideItselfIsRefused) {
    const auto mesh = Built();
    ASSERT_TRUE(mesh);
    const std::vector<unsigned char> good = mesh->TileData();
    dtMeshHeader header;
    std::memcpy(&header, good.data(), sizeof header);
    // The cases below overwrite the first polygon and the first tree node, so both tables need at
    // least one entry; otherwise the writes would land in whatever follows.
    ASSERT_GT(header.polyCount, 0);
    ASSERT_GT(header.bvNodeCount, 0);
    auto align = [](size_t size) { return static_cast<size_t>(dtAlign4(static_cast<int>(size))); };
    // These offsets follow Detour's tile layout: header, vertices, polygons, links, detail meshes,
    // detail vertices, detail triangles, tree. Each part is rounded up to 4 bytes. With a 100-byte
    // header and 10 vertices of 12 bytes, the polygons start at 220.
    const size_t polys = align(sizeof(dtMeshHeader)) + align(12 * header.vertCount);
    const size_t detailMeshes = polys + align(sizeof(dtPoly) * header.polyCount) + align(sizeof(dtLink) * header.maxLinkCount);
    const size_t detailTris = detailMeshes + align(sizeof(dtPolyDetail) * header.detailMeshCount) + align(12 * header.detailVertCount);
    const size_t bvNodes = detailTris + align(4 * header.detailTriCount);
    auto put16 = [](std::vector<unsigned char>& t, size_t at, uint16_t v) { std::memcpy(t.data() + at, &v, 2); };
    auto put32 = [](std::vector<unsigned char>& t, size_t at, int32_t v) { std::memcpy(t.data() + at, &v, 4); };
    struct Case {
        const char* name;
        std::function<void(std::vector<unsigned char>&)> change;
    };
    // Most cases write the first value out of range, to catch a check that is off by one. Detour
    // stores a neighbour as polygon index plus one, with 0 for none, so with 5 polygons 5 is still
    // valid and 6 is written. Seven corners is one more than a Detour polygon can hold.
    const Case cases[] = {
        {"cut", [](auto& t) { t.resize(t.size() - 4); }},
        {"more polygons than it holds", [&](auto& t) { put32(t, offsetof(dtMeshHeader, polyCount), header.polyCount + 1); }},
        {"a negative count", [&](auto& t) { put32(t, offsetof(dtMeshHeader, detailTriCount), -1); }},
        {"a corner past the vertices", [&](auto& t) { put16(t, polys + offsetof(dtPoly, verts), static_cast<uint16_t>(header.vertCount)); }},
        {"a neighbour past the polygons",
         [&](auto& t) { put16(t, polys + offsetof(dtPoly, neis), static_cast<uint16_t>(header.polyCount + 1)); }},
        {"seven corners", [&](auto& t) { t[polys + offsetof(dtPoly, vertCount)] = 7; }},
        {"a detail mesh past its table",
         [&](auto& t) { put32(t, detailMeshes + offsetof(dtPolyDetail, triBase), header.detailTriCount); }},
        {"a detail corner past the vertices", [&](auto& t) { t[detailTris] = 255; }},
        {"a tree leaf past the polygons", [&](auto& t) { put32(t, bvNodes + offsetof(dtBVNode, i), header.polyCount); }},
        {"a vertex that is no number",
         [&](auto& t) {
             // NaN compares false with everything, so a check that only asks whether a coordinate
             // is too small or too large would let it through.
             const float nan = std::numeric_limits<float>::quiet_NaN();
             std::memcpy(t.data() + align(sizeof(dtMeshHeader)), &nan, 4);
         }},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> tile = good;
        c.change(tile);
        // Hands over the tile directly, with no file checksum in between, so a refusal can come
        // only from the checks on the tile itself.
        const auto made = RecastNavMesh::FromTileData(Room(), NavMeshBuildSettings{}, tile);
        EXPECT_FALSE(made.mesh) << c.name;
        EXPECT_NE(made.error.find("navigation mesh: "), std::string::npos) << c.name << ": " << made.error;
    }
    // The same call accepts the unchanged tile, which shows that the refusals above come from the
    // changes and not from the room or the settings.
    EXPECT_TRUE(RecastNavMesh::FromTileData(Room(), NavMeshBuildSettings{}, good).mesh);
}

TEST(NavMeshCache, AFileIsWrittenAfterABuildReadAtTheNextAndRebuiltWhenRefused) {
    namespace fs = std::filesystem;
    // The process id gives each running test program its own folder, so parallel runs do not read
    // each other's file.
    const fs::path folder = fs::temp_directory_path() / ("navmesh-cache-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "terminal-navmesh.cache").string();
    auto run = [&] { return navmesh_cache::BuildOrRead(path, Room(), NavMeshBuildSettings{}); };

    const auto first = run();
    ASSERT_TRUE(first.built.mesh) << first.built.error;
    EXPECT_FALSE(first.read);
    EXPECT_TRUE(fs::exists(path));
    // No half-way file may stay beside the finished one.
    EXPECT_FALSE(fs::exists(path + ".new"));
    const auto second = run();
    ASSERT_TRUE(second.built.mesh);
    EXPECT_TRUE(second.read);
    EXPECT_EQ(second.built.mesh->TileData(), first.built.mesh->TileData());

    // The text begins with the 16-byte magic, so it passes as a cache file and fails at the
    // checksum. The stream is a temporary, closed at the end of this statement, so the bytes are
    // on disk before the next run reads them.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "AIRPORT NAVMESH\n and then nothing";
    const auto refused = run();
    // A refused file does not cost the caller its mesh: it is built anew, and the reason is handed
    // back beside it.
    ASSERT_TRUE(refused.built.mesh);
    EXPECT_FALSE(refused.read);
    EXPECT_NE(refused.refusal.find("checksum"), std::string::npos) << refused.refusal;
    EXPECT_TRUE(run().read) << "the rebuilt mesh replaced the refused file";
    fs::remove_all(folder);
}

}  // namespace
}  // namespace airport::engine
