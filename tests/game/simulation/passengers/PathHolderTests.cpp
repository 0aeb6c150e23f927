// The shared path store: one path per pair of ground points, emptied when full, complete paths
// only, and a pair without one searched once a frame.
#include <gtest/gtest.h>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/NavMesh.h"
#include "engine/RecastNavMesh.h"
#include "game/simulation/passengers/PathHolder.h"

namespace airport {
namespace {

using engine::NavMesh;
using engine::Vector3;

void UseStraightLines() { NavMesh::SetSurface(std::make_shared<engine::StraightLineNavMesh>()); }

TEST(PathHolderTests, PassengersBetweenTheSamePointsShareOnePath) {
    UseStraightLines();
    PathHolder& store = PathHolder::Instance();
    auto first = store.GetOrCreatePath({1, 0, 2}, {10, 0, 20});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Status(), engine::NavMeshPathStatus::PathComplete);
    // Heights take no part in the key.
    EXPECT_EQ(store.GetOrCreatePath({1, 5, 2}, {10, -3, 20}), first);
    EXPECT_EQ(store.GetOrCreatePath({-0.0f, 0, 0}, {1, 0, 1}), store.GetOrCreatePath({0.0f, 0, 0}, {1, 0, 1}));
    EXPECT_EQ(store.Count(), 2u);
    // The other direction, or another point, is another path.
    EXPECT_NE(store.GetOrCreatePath({10, 0, 20}, {1, 0, 2}), first);
    EXPECT_NE(store.GetOrCreatePath({1, 0, 2}, {10, 0, 20.001f}), first);
    EXPECT_EQ(store.Count(), 4u);
    // CreatePath computes without storing.
    EXPECT_TRUE(store.CreatePath({7, 0, 7}, {8, 0, 8}));
    EXPECT_EQ(store.Count(), 4u);
}

TEST(PathHolderTests, AFullStoreIsEmptiedBeforeTheNextRequest) {
    UseStraightLines();
    PathHolder& store = PathHolder::Instance();
    for (int i = 0; i < PathHolder::MaximumKeys - 1; ++i) ASSERT_TRUE(store.GetOrCreatePath({0, 0, 0}, {float(i), 0, 1}));
    EXPECT_EQ(store.Count(), 4999u);
    // At 4999 the next new path is still added.
    auto last = store.GetOrCreatePath({0, 0, 0}, {-1, 0, 1});
    EXPECT_EQ(store.Count(), 5000u);
    // At 5000 every request empties the store first, even one for a stored path.
    auto again = store.GetOrCreatePath({0, 0, 0}, {-1, 0, 1});
    ASSERT_TRUE(again);
    EXPECT_NE(again, last);
    EXPECT_EQ(store.Count(), 1u);
    // A path handed out stays valid after the store lets it go.
    EXPECT_EQ(last->Corners().size(), 2u);
}

TEST(PathHolderTests, OnlyCompletePathsAreStored) {
    // Two rooms with no way between them.
    auto built = engine::RecastNavMesh::Build({{engine::NavMeshBuildSourceShape::Floor, {0, 0, 0}, {10, 10}, 0.0f, 0.0f},
                                               {engine::NavMeshBuildSourceShape::Floor, {30, 0, 0}, {10, 10}, 0.0f, 0.0f}});
    ASSERT_TRUE(built.mesh) << built.error;
    NavMesh::SetSurface(built.mesh);
    PathHolder& store = PathHolder::Instance();
    engine::LogCapture log;

    EXPECT_FALSE(store.GetOrCreatePath({0, 0, 0}, {30, 0, 0}));  // partial
    EXPECT_FALSE(store.GetOrCreatePath({0, 0, 0}, {30, 0, 0}));  // asked again: said once
    // An end off the mesh is a walk over the apron: no path, and nothing to act on.
    EXPECT_FALSE(store.GetOrCreatePath({0, 0, 0}, {0, 0, 50}));
    EXPECT_FALSE(store.GetOrCreatePath({0, 0, 50}, {0, 0, 0}));
    EXPECT_EQ(log.Messages(engine::LogType::Error), (std::vector<std::string>{"Invalid path: (0.00, 0.00), (30.00, 0.00)"}));
    EXPECT_TRUE(log.Messages(engine::LogType::Warning).empty());
    EXPECT_EQ(store.Count(), 0u);
    // Once the floor changes (the store is cleared) the pair is reported again.
    store.ClearPaths();
    EXPECT_FALSE(store.GetOrCreatePath({0, 0, 0}, {30, 0, 0}));
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 2u);
    EXPECT_FALSE(store.CreatePath({0, 0, 0}, {0, 0, 50}));

    auto inside = store.GetOrCreatePath({-3, 0, -3}, {3, 0, 3});
    ASSERT_TRUE(inside);
    EXPECT_EQ(store.Count(), 1u);
}

// Finds no way to x < 0 and counts its searches.
class CountingSurface final : public engine::INavMeshSurface {
public:
    bool CalculatePath(Vector3 source, Vector3 target, engine::NavMeshPath& path) const override {
        ++searches;
        path.ClearCorners();
        if (target.x < 0) return false;
        path.Set({source, target}, engine::NavMeshPathStatus::PathComplete);
        return true;
    }
    bool SamplePosition(Vector3, engine::NavMeshHit&, float) const override { return false; }
    bool IsOnNavMesh(Vector3) const override { return true; }
    mutable int searches = 0;
};

TEST(PathHolderTests, APairWithoutAPathIsSearchedOnceAFrameAndEveryAskerIsTold) {
    auto surface = std::make_shared<CountingSurface>();
    NavMesh::SetSurface(surface);
    PathHolder& store = PathHolder::Instance();
    engine::LogCapture log;
    for (int asker = 0; asker < 3; ++asker) EXPECT_FALSE(store.GetOrCreatePath({0, 0, 0}, {-5, 0, 0}));
    EXPECT_EQ(surface->searches, 1);
    // Said once for the pair, whoever asks.
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>(1, "Invalid path: (0.00, 0.00), (-5.00, 0.00)"));
    EXPECT_EQ(store.Count(), 0u);
    // Another pair is searched for itself; a found path is stored as always.
    EXPECT_FALSE(store.GetOrCreatePath({1, 0, 0}, {-5, 0, 0}));
    EXPECT_TRUE(store.GetOrCreatePath({0, 0, 0}, {5, 0, 0}));
    EXPECT_EQ(surface->searches, 3);

    // The next frame, another mesh or a cleared store asks the mesh again.
    engine::EngineLoop::Step(1);
    EXPECT_FALSE(store.GetOrCreatePath({0, 0, 0}, {-5, 0, 0}));
    EXPECT_EQ(surface->searches, 4);
    auto other = std::make_shared<CountingSurface>();
    NavMesh::SetSurface(other);
    EXPECT_FALSE(store.GetOrCreatePath({0, 0, 0}, {-5, 0, 0}));
    EXPECT_EQ(other->searches, 1);
    store.ClearPaths();
    EXPECT_FALSE(store.GetOrCreatePath({0, 0, 0}, {-5, 0, 0}));
    EXPECT_EQ(other->searches, 2);
}

TEST(PathHolderTests, ClearPathsAndTheRuntimeResetEmptyTheStore) {
    UseStraightLines();
    PathHolder& store = PathHolder::Instance();
    store.GetOrCreatePath({0, 0, 0}, {1, 0, 1});
    store.ClearPaths();
    EXPECT_EQ(store.Count(), 0u);
    store.GetOrCreatePath({0, 0, 0}, {1, 0, 1});
    RuntimeRegistry::ResetAll();
    EXPECT_EQ(store.Count(), 0u);
    // Without a mesh no path exists.
    EXPECT_FALSE(store.GetOrCreatePath({0, 0, 0}, {1, 0, 1}));
}

}  // namespace
}  // namespace airport
