// The starting terminal's walkable floor from the default content pack: every point passengers
// walk to is on the mesh, and a passenger can walk from the entry to the ramp's warp point; the
// floor's coarser cells answer every query over the hall as the engine's default cells do.
#include "game/simulation/passengers/TerminalFloor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/NavMeshCache.h"

#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/GridInfo.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using engine::Vector3;
using Kind = BuildableTemplateKind;

// Bit for bit, not within the vectors' tolerance.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

class TerminalFloorTest : public ::testing::Test {
protected:
    void SetUp() override {
        pack_ = ContentPack::Load(AIRPORT_SOURCE_CONTENT_DIR);
        set_ = pack_->Get<BuilderConfigInfo>()->DefaultBuildables();
        grid_ = pack_->Get<GridInfo>();
        ASSERT_TRUE(set_ && grid_);
    }
    Vector3 World(Kind kind, Vector3 local) const { return set_->OfKind(kind).at(0)->LocalToWorld(local); }
    Vector3 Entry() const { return World(Kind::Entry, *set_->OfKind(Kind::Entry).at(0)->Template().EntryPoint()); }
    // The ramp's inside warp point, the desks' waiting and action points and the gate cells.
    std::vector<Vector3> Targets() const {
        const auto& ramp = *set_->OfKind(Kind::Ramp).at(0);
        std::vector<Vector3> targets = {ramp.LocalToWorld(ramp.Template().Ramp()->_insideWarpPoint).Position};
        for (Kind kind : {Kind::CheckInDesk, Kind::SecurityGate, Kind::PoliceControl, Kind::BoardingDesk, Kind::Shop,
                          Kind::PAXService}) {
            const QueuedEquipmentPoints& q = *set_->OfKind(kind).at(0)->Template().QueuedEquipment();
            targets.push_back(World(kind, q._waitingPoint));
            for (const AuthoredTransform& a : q._actionPoints) targets.push_back(World(kind, a.Position));
        }
        for (Vector3 cell : set_->OfKind(Kind::GateArea).at(0)->Template().GateArea()->GateCells)
            targets.push_back(World(Kind::GateArea, cell));
        return targets;
    }

    std::unique_ptr<ContentPack> pack_;
    const DefaultBuildables* set_ = nullptr;
    const GridInfo* grid_ = nullptr;
};

TEST_F(TerminalFloorTest, PassengersReachEveryPointFromTheEntry) {
    auto built = TerminalFloor::BuildStartingTerminal(*set_, *grid_);
    ASSERT_TRUE(built.mesh) << built.error;
    const engine::RecastNavMesh& mesh = *built.mesh;

    const Vector3 entry = Entry();
    const std::vector<Vector3> targets = Targets();
    for (Vector3 target : targets) {
        SCOPED_TRACE(target.ToString());
        EXPECT_TRUE(mesh.IsOnNavMesh(target));
        engine::NavMeshPath path;
        ASSERT_TRUE(mesh.CalculatePath(entry, target, path));
        EXPECT_EQ(path.Status(), engine::NavMeshPathStatus::PathComplete);
    }
    // The apron is not part of the terminal.
    EXPECT_FALSE(mesh.IsOnNavMesh(World(Kind::Ramp, {0, 0, 0})));
}

TEST_F(TerminalFloorTest, TheFloorsCellsAnswerEveryQueryOverTheHallAsTheDefaultCellsDo) {
    const std::vector<engine::NavMeshBuildSource> floor = TerminalFloor::FromDefaultBuildables(*set_, *grid_);
    auto fine = engine::RecastNavMesh::Build(floor);
    auto coarse = TerminalFloor::BuildStartingTerminal(*set_, *grid_);
    ASSERT_TRUE(fine.mesh && coarse.mesh);
    EXPECT_GT(coarse.mesh->Settings().voxelSize, fine.mesh->Settings().voxelSize);

    std::vector<Vector3> points = Targets();
    points.push_back(Entry());
    // Points strewn over the hall, a margin inside it, and a little above and below the floor.
    const engine::NavMeshBuildSource& hall = floor.at(0);
    const float inset = TerminalFloor::kMarginUnits * grid_->UnitSize();
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j)
            points.push_back({hall.center.x - hall.size.x * 0.5f + inset + (hall.size.x - 2 * inset) * static_cast<float>(i) / 20.0f,
                              static_cast<float>((i + j) % 3) * 0.2f - 0.2f,
                              hall.center.z - hall.size.y * 0.5f + inset + (hall.size.y - 2 * inset) * static_cast<float>(j) / 20.0f});
    for (size_t a = 0; a < points.size(); ++a) {
        SCOPED_TRACE(points[a].ToString());
        engine::NavMeshHit fineHit, coarseHit;
        ASSERT_EQ(fine.mesh->SamplePosition(points[a], fineHit, 5.0f), coarse.mesh->SamplePosition(points[a], coarseHit, 5.0f));
        EXPECT_TRUE(Same(fineHit.position, coarseHit.position)) << fineHit.position.ToString() << " " << coarseHit.position.ToString();
        EXPECT_EQ(fine.mesh->IsOnNavMesh(points[a]), coarse.mesh->IsOnNavMesh(points[a]));
        for (size_t b = a + 1; b < points.size(); b += 37) {
            engine::NavMeshPath finePath, coarsePath;
            ASSERT_EQ(fine.mesh->CalculatePath(points[a], points[b], finePath), coarse.mesh->CalculatePath(points[a], points[b], coarsePath));
            EXPECT_EQ(finePath.Status(), coarsePath.Status());
            ASSERT_EQ(finePath.Corners().size(), coarsePath.Corners().size());
            for (size_t c = 0; c < finePath.Corners().size(); ++c) EXPECT_TRUE(Same(finePath.Corners()[c], coarsePath.Corners()[c]));
        }
    }
}

// A floor started ahead is the one handed over only for exactly its sources (a hall one float
// step wider is another floor); the one dropped never writes the cache file after the floor that
// replaced it.
TEST_F(TerminalFloorTest, AFloorStartedAheadIsTakenOnlyForExactlyItsSources) {
    const std::vector<engine::NavMeshBuildSource> floor = TerminalFloor::FromDefaultBuildables(*set_, *grid_);
    ASSERT_EQ(floor.size(), 1u);
    std::vector<engine::NavMeshBuildSource> wider = floor;
    wider[0].size.x = std::nextafter(wider[0].size.x, 1e9f);
    const auto direct = engine::RecastNavMesh::Build(floor, TerminalFloor::BuildSettings());
    ASSERT_TRUE(direct.mesh) << direct.error;
    const std::string dropped = "[TerminalFloor] The floor built ahead is not the one placed: it is built again";

    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "the same floor" : "a wider floor");
        engine::testing::TempFolder folder;
        const std::string file = (folder.Path() / "terminal-navmesh.cache").string();
        const std::vector<engine::NavMeshBuildSource>& placed = same ? floor : wider;
        engine::LogCapture log;
        TerminalFloor::StartAhead(floor, file);
        const engine::navmesh_cache::Result result = TerminalFloor::BuildOrReadAside(placed, file).get();
        ASSERT_TRUE(result.built.mesh) << result.built.error;
        EXPECT_FALSE(result.read);
        EXPECT_EQ(result.built.mesh->Sources()[0].size.x, placed[0].size.x);
        if (same) {
            EXPECT_EQ(result.built.mesh->TileData(), direct.mesh->TileData());
        }
        EXPECT_EQ(log.Contains(engine::LogType::Log, dropped), !same);
        // The cache holds the floor placed, whichever build ended last.
        EXPECT_TRUE(engine::navmesh_cache::Decode(engine::testing::TempFolder::Read(file), placed, TerminalFloor::BuildSettings()).mesh);
    }
    // Nothing is held after a hand-over: the next floor is built for itself.
    engine::LogCapture log;
    EXPECT_TRUE(TerminalFloor::BuildOrReadAside(floor, {}).get().built.mesh);
    EXPECT_FALSE(log.Contains(engine::LogType::Log, dropped));
}

TEST_F(TerminalFloorTest, NoInteriorBuildableGivesNoFloor) {
    DefaultBuildables empty;
    EXPECT_TRUE(TerminalFloor::FromDefaultBuildables(empty, *grid_).empty());
    auto built = TerminalFloor::BuildStartingTerminal(empty, *grid_);
    EXPECT_FALSE(built.mesh);
    EXPECT_NE(built.error.find("no walkable floor"), std::string::npos);
}

}  // namespace
}  // namespace airport
