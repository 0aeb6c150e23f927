// The Recast-built mesh and its Detour queries on small floors: a path around an obstacle, an
// unreachable point, the nearest walkable point, refused inputs and a repeatable build.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <future>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/NavMesh.h"
#include "engine/RecastNavMesh.h"

namespace airport::engine {
namespace {

using Shape = NavMeshBuildSourceShape;

NavMeshBuildSource Floor(Vector3 center, Vector2 size, float yaw = 0.0f) {
    return {Shape::Floor, center, size, yaw, 0.0f};
}
NavMeshBuildSource Obstacle(Vector3 center, Vector2 size) { return {Shape::Obstacle, center, size, 0.0f, 2.0f}; }

// A 20 x 20 floor centred on the origin with a wall across its middle, open at the +x end.
std::vector<NavMeshBuildSource> WalledRoom() {
    return {Floor({0, 0, 0}, {20, 20}), Obstacle({-2, 0, 0}, {16, 1})};
}

std::shared_ptr<RecastNavMesh> BuildOrFail(const std::vector<NavMeshBuildSource>& sources) {
    auto result = RecastNavMesh::Build(sources);
    EXPECT_TRUE(result.mesh) << result.error;
    return result.mesh;
}

float PathLength(const NavMeshPath& path) {
    float length = 0.0f;
    for (size_t i = 1; i < path.Corners().size(); ++i) length += Vector3::Distance(path.Corners()[i - 1], path.Corners()[i]);
    return length;
}

TEST(RecastNavMeshTests, PathGoesAroundTheObstacle) {
    auto mesh = BuildOrFail(WalledRoom());
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.Corners();
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().x, -5.0f, 0.01f);
    EXPECT_NEAR(corners.front().z, -5.0f, 0.01f);
    EXPECT_NEAR(corners.back().x, -5.0f, 0.01f);
    EXPECT_NEAR(corners.back().z, 5.0f, 0.01f);
    // The wall ends at x = 6: the path turns round that end, keeping the agent's radius.
    bool passesTheEnd = false;
    for (Vector3 c : corners) passesTheEnd |= c.x > 6.0f && c.z > -1.5f && c.z < 1.5f;
    EXPECT_TRUE(passesTheEnd);
    EXPECT_GT(PathLength(path), 2.0f * 11.0f);
}

TEST(RecastNavMeshTests, UnreachableAndOffMeshTargets) {
    // Two rooms with no way between them.
    auto mesh = BuildOrFail({Floor({0, 0, 0}, {10, 10}), Floor({30, 0, 0}, {10, 10})});
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    // On the mesh but on the other island: partial, ending at the reachable point nearest to it.
    EXPECT_TRUE(mesh->CalculatePath({0, 0, 0}, {30, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.Corners().empty());
    EXPECT_NEAR(path.Corners().back().x, 4.5f, 0.3f);

    struct Case {
        const char* name;
        Vector3 from, to;
    };
    const Case invalid[] = {
        {"target far from any floor", {0, 0, 0}, {15, 0, 40}},
        {"source far from any floor", {15, 0, 40}, {0, 0, 0}},
        {"target far above the floor", {0, 0, 0}, {0, 30, 0}},
        {"not a number", {0, 0, 0}, {std::nanf(""), 0, 0}},
    };
    for (const Case& c : invalid) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(mesh->CalculatePath(c.from, c.to, path));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.Corners().empty());
    }
}

TEST(RecastNavMeshTests, NearestWalkablePoint) {
    auto mesh = BuildOrFail(WalledRoom());
    ASSERT_TRUE(mesh);
    struct Case {
        const char* name;
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    // The floor's walkable edge is the agent's radius (0.5) inside x = 10.
    const Case cases[] = {
        {"on the floor", {3, 0, 5}, 1.0f, true, {3, 0, 5}},
        {"above the floor", {3, 0.5f, 5}, 1.0f, true, {3, 0, 5}},
        {"beyond the edge, within reach", {11, 0, 5}, 2.0f, true, {9.5f, 0, 5}},
        {"beyond the edge, out of reach", {11, 0, 5}, 1.0f, false, {}},
        {"inside the wall", {-2, 0, 0.2f}, 2.0f, true, {-2, 0, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        ASSERT_EQ(mesh->SamplePosition(c.source, hit, c.maxDistance), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.3f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.2f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.3f);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, hit.position), 1e-5f);
        EXPECT_LE(hit.distance, c.maxDistance);
    }
    EXPECT_TRUE(mesh->IsOnNavMesh({3, 0, 5}));
    EXPECT_FALSE(mesh->IsOnNavMesh({-2, 0, 0}));
    EXPECT_FALSE(mesh->IsOnNavMesh({11, 0, 5}));
}

// A query asked again, in any order among others, gets the first answer bit for bit, found or not.
TEST(RecastNavMeshTests, RepeatedNearestPointQueriesGiveTheFirstAnswer) {
    auto mesh = BuildOrFail(WalledRoom());
    ASSERT_TRUE(mesh);
    struct Query {
        Vector3 source;
        float maxDistance;
    };
    const Query queries[] = {{{3, 0, 5}, 1.0f}, {{11, 0, 5}, 2.0f}, {{11, 0, 5}, 1.0f}, {{-2, 0, 0.2f}, 2.0f}, {{7.3f, 0.1f, 2.9f}, 5.0f}};
    std::vector<std::pair<bool, NavMeshHit>> first;
    for (const Query& q : queries) {
        NavMeshHit hit;
        const bool found = mesh->SamplePosition(q.source, hit, q.maxDistance);
        first.emplace_back(found, hit);
    }
    for (int round = 0; round < 3; ++round)
        for (size_t k = 0; k < std::size(queries); ++k) {
            const size_t i = round == 1 ? std::size(queries) - 1 - k : k;
            NavMeshHit hit{{99, 99, 99}, 99, true};
            EXPECT_EQ(mesh->SamplePosition(queries[i].source, hit, queries[i].maxDistance), first[i].first);
            EXPECT_EQ(hit.hit, first[i].second.hit);
            EXPECT_EQ(std::memcmp(&hit.position, &first[i].second.position, sizeof(Vector3)), 0);
            EXPECT_EQ(std::memcmp(&hit.distance, &first[i].second.distance, sizeof(float)), 0);
        }
}

TEST(RecastNavMeshTests, TurnedFloorIsWalkableWhereItLies) {
    // A 4 x 20 strip turned a quarter: it runs along x.
    auto mesh = BuildOrFail({Floor({0, 0, 0}, {4, 20}, 90.0f)});
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->IsOnNavMesh({8, 0, 0}));
    EXPECT_FALSE(mesh->IsOnNavMesh({0, 0, 8}));
}

TEST(RecastNavMeshTests, RefusesBadInput) {
    struct Case {
        const char* name;
        std::vector<NavMeshBuildSource> sources;
        NavMeshBuildSettings settings;
    };
    NavMeshBuildSettings tight;
    tight.maxCellsPerSide = 100;
    const Case cases[] = {
        {"nothing", {}, {}},
        {"only an obstacle", {Obstacle({0, 0, 0}, {4, 4})}, {}},
        {"zero size", {Floor({0, 0, 0}, {0, 10})}, {}},
        {"not finite", {Floor({std::nanf(""), 0, 0}, {10, 10})}, {}},
        {"larger than allowed", {Floor({0, 0, 0}, {30, 10})}, tight},
        {"covered by an obstacle", {Floor({0, 0, 0}, {10, 10}), Obstacle({0, 0, 0}, {12, 12})}, {}},
        {"narrower than the agent", {Floor({0, 0, 0}, {0.8f, 10})}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = RecastNavMesh::Build(c.sources, c.settings);
        EXPECT_FALSE(result.mesh);
        EXPECT_NE(result.error.find("navigation mesh: "), std::string::npos) << result.error;
    }
}

TEST(RecastNavMeshTests, SameInputSamePathBitForBit) {
    auto a = BuildOrFail(WalledRoom());
    auto b = BuildOrFail(WalledRoom());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->PolygonCount(), b->PolygonCount());
    NavMeshPath pa, pb;
    ASSERT_TRUE(a->CalculatePath({-7.3f, 0, -4.1f}, {-6.2f, 0, 8.9f}, pa));
    ASSERT_TRUE(b->CalculatePath({-7.3f, 0, -4.1f}, {-6.2f, 0, 8.9f}, pb));
    ASSERT_EQ(pa.Corners().size(), pb.Corners().size());
    EXPECT_EQ(std::memcmp(pa.Corners().data(), pb.Corners().data(), pa.Corners().size() * sizeof(Vector3)), 0);
}

TEST(RecastNavMeshTests, NavMeshAnswersFromItsSurface) {
    NavMeshPath path;
    NavMeshHit hit;
    // Without a surface nothing is walkable.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 5.0f, NavMesh::AllAreas));

    NavMesh::SetSurface(BuildOrFail(WalledRoom()));
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_GE(path.Corners().size(), 3u);
    // A mask without the walkable area finds nothing.
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, 0, path));
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, hit, 1.0f, 0));
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, hit, 1.0f, NavMesh::AllAreas));

    // The straight-line stand-in: one segment, everything walkable.
    NavMesh::SetSurface(std::make_shared<StraightLineNavMesh>());
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas, path));
    ASSERT_EQ(path.Corners().size(), 2u);
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(NavMesh::SamplePosition({100, 3, 100}, hit, 0.0f, NavMesh::AllAreas));
    EXPECT_EQ(hit.position.y, 3.0f);

    NavMesh::RemoveAllNavMeshData();
    EXPECT_EQ(NavMesh::Surface(), nullptr);
}

// A surface built on a worker lands when it is first needed, whole and in order, and is the very
// mesh the main thread builds.
TEST(RecastNavMeshTests, APendingSurfaceBuiltAsideIsHandedOverBeforeAnyQuery) {
    const auto onMain = BuildOrFail(WalledRoom());
    ASSERT_TRUE(onMain);
    std::vector<std::string> handed;
    auto aside = [&handed](std::string name) {
        std::shared_future<RecastNavMesh::BuildResult> work =
            std::async(std::launch::async, [] { return RecastNavMesh::Build(WalledRoom()); }).share();
        NavMesh::SetPendingSurface([work, name, &handed](bool handOver) {
            work.wait();
            handed.push_back(name + (handOver ? " handed over" : " dropped"));
            if (handOver) NavMesh::SetSurface(work.get().mesh);
        });
    };

    aside("first");
    EXPECT_TRUE(NavMesh::HasPendingSurface());
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas, path));  // waits for it
    EXPECT_FALSE(NavMesh::HasPendingSurface());
    const auto* built = dynamic_cast<const RecastNavMesh*>(NavMesh::Surface());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->TileData(), onMain->TileData());
    NavMeshPath expected;
    ASSERT_TRUE(onMain->CalculatePath({-5, 0, -5}, {-5, 0, 5}, expected));
    ASSERT_EQ(path.Corners().size(), expected.Corners().size());
    EXPECT_EQ(std::memcmp(path.Corners().data(), expected.Corners().data(), path.Corners().size() * sizeof(Vector3)), 0);

    // A second one aside lands before a third and before a surface set at once; the last set stays.
    aside("second");
    aside("third");
    NavMesh::SetSurface(std::make_shared<StraightLineNavMesh>());
    EXPECT_NE(dynamic_cast<const StraightLineNavMesh*>(NavMesh::Surface()), nullptr);
    // Removing the data waits for the work and drops it.
    aside("fourth");
    NavMesh::RemoveAllNavMeshData();
    EXPECT_EQ(NavMesh::Surface(), nullptr);
    EXPECT_EQ(handed, (std::vector<std::string>{"first handed over", "second handed over", "third handed over", "fourth dropped"}));
}

}  // namespace
}  // namespace airport::engine
