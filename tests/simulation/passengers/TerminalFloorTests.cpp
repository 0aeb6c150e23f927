// The starting terminal's walkable floor from the default content pack: every point passengers
// walk to is on the mesh, and a passenger can walk from the entry to the ramp's warp point.
#include "simulation/passengers/TerminalFloor.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/config/BuilderConfigInfo.h"
#include "foundation/config/ContentPack.h"
#include "foundation/config/DefaultBuildables.h"
#include "foundation/config/GridInfo.h"

namespace airport {
namespace {

using engine::Vector3;
using Kind = BuildableTemplateKind;

// Loads the content pack anew for each test. The pack owns the buildables and the grid, so the two
// raw pointers are usable only while pack_ lives.
class TerminalFloorTest : public ::testing::Test {
protected:
    void SetUp() override {
        pack_ = ContentPack::Load(AIRPORT_SOURCE_CONTENT_DIR);
        set_ = pack_->Get<BuilderConfigInfo>()->DefaultBuildables();
        grid_ = pack_->Get<GridInfo>();
        // A fatal failure in SetUp keeps the test body from running, so the tests dereference both
        // pointers without checking them.
        ASSERT_TRUE(set_ && grid_);
    }
    // Turns a point in a template's own coordinates into a world position, using the first placed
    // buildable of that kind.
    Vector3 World(Kind kind, Vector3 local) const { return set_->OfKind(kind).at(0)->LocalToWorld(local); }

    std::unique_ptr<ContentPack> pack_;
    const DefaultBuildables* set_ = nullptr;
    const GridInfo* grid_ = nullptr;
};

TEST_F(TerminalFloorTest, PassengersReachEveryPointFromTheEntry) {
    auto built = TerminalFloor::BuildStartingTerminal(*set_, *grid_);
    ASSERT_TRUE(built.mesh) << built.error;
    const engine::RecastNavMesh& mesh = *built.mesh;

    const Vector3 entry = World(Kind::Entry, *set_->OfKind(Kind::Entry).at(0)->Template().EntryPoint());
    const auto& ramp = *set_->OfKind(Kind::Ramp).at(0);
    // The warp point is a transform, not a bare point, so it is converted whole and only its
    // position is kept.
    const Vector3 warp = ramp.LocalToWorld(ramp.Template().Ramp()->_insideWarpPoint).Position;
    std::vector<Vector3> targets = {warp};
    for (Kind kind : {Kind::CheckInDesk, Kind::SecurityGate, Kind::PoliceControl, Kind::BoardingDesk, Kind::Shop,
                      Kind::PAXService}) {
        // Each kind adds its waiting point and all its action points, since passengers must reach
        // both.
        const QueuedEquipmentPoints& q = *set_->OfKind(kind).at(0)->Template().QueuedEquipment();
        targets.push_back(World(kind, q._waitingPoint));
        for (const AuthoredTransform& a : q._actionPoints) targets.push_back(World(kind, a.Position));
    }
    for (Vector3 cell : set_->OfKind(Kind::GateArea).at(0)->Template().GateArea()->GateCells)
        targets.push_back(World(Kind::GateArea, cell));

    // Every path starts at the entry. The trace names the target in a failure message, as the loop
    // gives no other clue to which point failed.
    for (Vector3 target : targets) {
        SCOPED_TRACE(target.ToString());
        EXPECT_TRUE(mesh.IsOnNavMesh(target));
        engine::NavMeshPath path;
        ASSERT_TRUE(mesh.CalculatePath(entry, target, path));
        // A true return is not enough: the status must also say that the path goes all the way to
        // the target.
        EXPECT_EQ(path.Status(), engine::NavMeshPathStatus::PathComplete);
    }
    // The apron is not part of the terminal.
    EXPECT_FALSE(mesh.IsOnNavMesh(World(Kind::Ramp, {0, 0, 0})));
}

// With no buildables the floor is empty, and the build must report this through a null mesh and an
// error text.
TEST_F(TerminalFloorTest, NoInteriorBuildableGivesNoFloor) {
    DefaultBuildables empty;
    EXPECT_TRUE(TerminalFloor::FromDefaultBuildables(empty, *grid_).empty());
    auto built = TerminalFloor::BuildStartingTerminal(empty, *grid_);
    EXPECT_FALSE(built.mesh);
    EXPECT_NE(built.error.find("no walkable floor"), std::string::npos);
}

}  // namespace
}  // namespace airport
