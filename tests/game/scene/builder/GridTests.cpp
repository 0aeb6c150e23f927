// The placement grids: cells from the area's points, footprints and their records, the
// placement test, snapping and clamping, touch rays and the area of effect.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/scene/buildables/core/support/BuildableTestSupport.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/builder/ExteriorGrid.h"
#include "game/scene/builder/TerminalGrid.h"
#include "engine/Debug.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "platform/crashreport/CrashReporter.h"

namespace airport {
namespace grid_tests {

using engine::Vector3;
using testing::BuildableRig;
using Points = std::vector<std::pair<Vector3, AreaType>>;

// Every lattice point of [x0, x1] x [z0, z1] stepping by `step`, of one zone.
Points Lattice(int x0, int x1, int z0, int z1, int step = 1, AreaType type = AreaType::Gate) {
    // Both bounds are inclusive and z runs fastest, so Lattice(0, 2, 0, 1) lists six points:
    // (0,0), (0,1), (1,0), (1,1), (2,0), (2,1). Tests that insert at an index rely on that order.
    Points points;
    for (int x = x0; x <= x1; x += step)
        for (int z = z0; z <= z1; z += step) points.emplace_back(Vector3(static_cast<float>(x), 0, static_cast<float>(z)), type);
    return points;
}

// The fixture keeps each configuration alive for as long as the buildables that point at it are in
// use. Tests still build their own grid, because its points, height and cell size differ from case
// to case.
class PlacementGrid : public ::testing::Test {
protected:
    // Spawns and positions a buildable but takes no cells: the grid knows nothing of it until a
    // test calls AddBuildableToGrid. That lets a test ask about a buildable which is off the grid,
    // past its edge, or not yet recorded.
    Buildable* Put(TerminalGrid& /*grid*/, Vector3 at, int width, int depth, float yaw = 0.0f) {
        nlohmann::json fields{{"width", width}, {"depth", depth}};
        if (width == 2 && depth == 2) fields["overrideDefaultSizeInGridProtection"] = true;
        // The vector holds owning pointers, so when it grows only the pointers move. The raw
        // configuration address handed to a buildable spawned earlier stays valid.
        configurations.push_back(rig.Configuration(fields));
        Buildable* b = rig.Spawn(configurations.back().get());
        b->transform()->SetPosition(at);
        // The yaw turns only the transform. The grid calls take the quarter turn as a separate
        // flag, so a caller passing 90 here must also pass true there.
        b->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        return b;
    }
    BuildableRig rig;
    std::vector<std::unique_ptr<BuildableConfiguration>> configurations;
};

// The grid's size comes from the extent of its points, not from their number. A cell inside that
// extent which no point names still exists, but it is unusable and of type None.
TEST_F(PlacementGrid, CellsComeFromTheAreasPointsAndCellsWithoutOneAreUnusable) {
    Points points = Lattice(0, 2, 0, 1);
    {
        TerminalGrid grid(points, 0.0f, 1);
        EXPECT_EQ(grid.GridWidth(), 3);
        EXPECT_EQ(grid.GridHeight(), 2);
        EXPECT_EQ(grid.OriginPosition(), Vector3(0, 0, 0));
        EXPECT_EQ(grid.EngineGrid().Cell(2, 1)->AreaType(), AreaType::Gate);
    }
    // One point at x = 5 stretches the width from 3 to 6. Columns 3 and 4 have no points at all,
    // and column 5 has one only at z = 0, so (5, 1) is empty too.
    points.emplace_back(Vector3(5, 0, 0), AreaType::Police);
    TerminalGrid grid(points, 0.0f, 1);
    EXPECT_EQ(grid.GridWidth(), 6);
    for (auto [x, z] : {std::pair{3, 0}, {4, 1}, {5, 1}}) {
        EXPECT_FALSE(grid.EngineGrid().Cell(x, z)->Usable.Value()) << x << "," << z;
        EXPECT_EQ(grid.EngineGrid().Cell(x, z)->AreaType(), AreaType::None);
    }
    EXPECT_TRUE(grid.EngineGrid().Cell(5, 0)->Usable.Value());
    EXPECT_EQ(grid.EngineGrid().Cell(5, 0)->AreaType(), AreaType::Police);
    // Still the 3 x 2 cells of the first lattice: neither the Police cell nor the empty ones added
    // by the stretch count as gate cells.
    EXPECT_EQ(grid.EngineGrid().GateCells().size(), 6u);
}

TEST_F(PlacementGrid, AStrayOrRepeatedPointLosesOnlyItself) {
    engine::LogCapture log;
    Points points = Lattice(0, 3, 0, 3);
    // It goes between (0, 1) and (0, 2), so each later point moves one place down the list. A grid
    // that filled cells by list position instead of by coordinates would put all of those in the
    // wrong cell.
    points.insert(points.begin() + 2, {Vector3(1.5f, 0, 1), AreaType::Police});  // off the lattice
    points.push_back(points.front());                                           // listed twice
    TerminalGrid grid(points, 0.0f, 1);
    // The full 4 x 4 lattice must survive: the stray point may not spoil a neighbour, and the
    // repeated (0, 0) may not make its own cell unusable.
    int usable = 0;
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z) usable += grid.EngineGrid().Cell(x, z)->Usable.Value() ? 1 : 0;
    EXPECT_EQ(usable, 16);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Grid] Ignored 1 grid points off the lattice and 1 repeated grid points"));
}

// An odd span lies evenly about its centre cell, while an even span reaches one cell further
// towards the low side. With its centre at (10, 20), a 3 x 2 desk takes x 9 to 11 and z 19 to 20.
// The scan goes past the footprint on each side, so a cell too many is noticed as well as one too
// few.
TEST_F(PlacementGrid, FootprintsCoverTheirCellsAndRecordExactlyThose) {
    TerminalGrid grid(Lattice(0, 30, 0, 30), 0.0f, 1);
    Buildable* desk = Put(grid, {10, 0, 20}, 3, 2);
    grid.AddBuildableToGrid(desk, false, 3, 2);
    for (int x = 8; x <= 12; ++x)
        for (int z = 18; z <= 22; ++z)
            EXPECT_EQ(grid.EngineGrid().CellIsOccupied(x, z), x >= 9 && x <= 11 && z >= 19 && z <= 20) << x << "," << z;
    CellRectangle r;
    ASSERT_TRUE(grid.RecordedRectangle(desk, r));
    // Both ends of the recorded rectangle are inclusive, so the width in cells is maxX - minX + 1,
    // here 11 - 9 + 1 = 3.
    EXPECT_EQ((std::vector<int32_t>{r.minX, r.maxX, r.minZ, r.maxZ}), (std::vector<int32_t>{9, 11, 19, 20}));
    // The neighbour's cell above an even span is not the buildable's.
    EXPECT_EQ(grid.GetBuildableAtCell(10, 21), nullptr);
    EXPECT_EQ(grid.GetBuildableAtCell(11, 20), desk);
    // Turned a quarter: width runs along z.
    Buildable* turned = Put(grid, {25, 0, 5}, 3, 2, 90.0f);
    // The spans swap before the even and odd rule is applied: 2 cells along x give 24 to 25 and 3
    // along z give 4 to 6. Column 26 would be taken only if the width still ran along x.
    grid.AddBuildableToGrid(turned, true, 3, 2);
    EXPECT_TRUE(grid.EngineGrid().CellIsOccupied(24, 4));
    EXPECT_TRUE(grid.EngineGrid().CellIsOccupied(25, 6));
    EXPECT_FALSE(grid.EngineGrid().CellIsOccupied(26, 5));
    // Removed: the cells are free and nothing is found there.
    grid.RemoveBuildableFromGrid(desk, false, 3, 2);
    EXPECT_FALSE(grid.EngineGrid().CellIsOccupied(10, 20));
    EXPECT_EQ(grid.GetBuildableAtCell(10, 20), nullptr);
}

// Sizes are given in world units, and this grid's cells are 2 units wide, so 10 x 6 becomes 5 x 3
// cells. About cell (10, 10) that is x 8 to 12 and z 9 to 11.
TEST_F(PlacementGrid, OnTheAirfieldATenBySixCoversFiveByThreeCells) {
    ExteriorGrid grid(Lattice(0, 40, 0, 40, 2), -5.0f, 2);
    configurations.push_back(rig.Configuration({{"width", 10}, {"depth", 6}}));
    Buildable* depot = rig.Spawn(configurations.back().get());
    depot->transform()->SetPosition({20, -5, 20});  // cell (10, 10)
    grid.AddBuildableToGrid(depot, false, 10, 6);
    int covered = 0;
    for (int x = 0; x < grid.GridWidth(); ++x)
        for (int z = 0; z < grid.GridHeight(); ++z)
            if (grid.EngineGrid().CellIsOccupied(x, z)) {
                ++covered;
                EXPECT_TRUE(x >= 8 && x <= 12 && z >= 9 && z <= 11) << x << "," << z;
            }
    // That rectangle holds exactly 15 cells, and each taken cell was checked to lie inside it, so
    // the count proves that none of them was left free.
    EXPECT_EQ(covered, 15);
}

TEST_F(PlacementGrid, AFootprintOffTheGridIsRefusedWholeAndReported) {
    engine::LogCapture log;
    // The report list is shared by the whole process and may already hold entries from other
    // tests, so only the growth is compared.
    const size_t reportsBefore = platform::CrashReporter::Reports().size();
    TerminalGrid grid(Lattice(0, 9, 0, 9), 0.0f, 1);
    // Four cells about x = 9 run from 7 to 10, and the last column of this grid is 9. A single
    // column over the edge is enough to refuse the footprint.
    Buildable* edge = Put(grid, {9, 0, 5}, 4, 2);
    EXPECT_FALSE(grid.BuildableIsPlaceable({9, 0, 5}, false, 4, 2));
    grid.AddBuildableToGrid(edge, false, 4, 2);
    // No cell of the footprint was taken, nothing was recorded, and both were reported.
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 10; ++z) EXPECT_FALSE(grid.EngineGrid().CellIsOccupied(x, z)) << x << "," << z;
    CellRectangle r;
    EXPECT_FALSE(grid.RecordedRectangle(edge, r));
    EXPECT_EQ(platform::CrashReporter::Reports().size(), reportsBefore + 2);
    // Placeable inside, not over a taken cell; a missing size passes with the configuration error.
    Buildable* inside = Put(grid, {5, 0, 5}, 4, 2);
    EXPECT_TRUE(grid.BuildableIsPlaceable({5, 0, 5}, false, 4, 2));
    grid.AddBuildableToGrid(inside, false, 4, 2);
    // The recorded footprint covers x 3 to 6, and one centred on 6 would cover 4 to 7, so they
    // share three columns.
    EXPECT_FALSE(grid.BuildableIsPlaceable({6, 0, 5}, false, 4, 2));
    EXPECT_TRUE(grid.BuildableIsPlaceable({6, 0, 5}, false, 4, 0));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Wrong buildable configuration: width and/or depth are not configured"));
    // Added twice: refused, the first record stays.
    grid.AddBuildableToGrid(inside, false, 4, 2);
    ASSERT_TRUE(grid.RecordedRectangle(inside, r));
    EXPECT_EQ(r.minX, 3);
}

// Snapping also replaces the height with the grid's own: y = 2 becomes 0 in the terminal and y = 0
// becomes -5 on the airfield.
TEST_F(PlacementGrid, SnappingRoundsDownToTheSnapStepAndTheClampKeepsTheFootprintOn) {
    TerminalGrid terminal(Lattice(0, 19, 0, 9), 0.0f, 1);
    EXPECT_EQ(terminal.GetNearestCellOnGrid({3.7f, 2, 4.2f}), Vector3(3, 0, 4));
    ExteriorGrid exterior(Lattice(0, 38, 0, 18, 2), -5.0f, 2);
    // The airfield snaps in steps of 4, two of its cells, so 7.9 falls to 4 and not to 6.
    EXPECT_EQ(exterior.GetNearestCellOnGrid({7.9f, 0, 4.0f}), Vector3(4, -5, 4));
    // Conversion rounds to the nearest cell instead of down. Both values lie halfway, 3 / 2 = 1.5
    // and 1 / 2 = 0.5, and both go up, to cells 2 and 1, which are world 4 and 2.
    EXPECT_EQ(exterior.ConvertPointToGridCoordinates({3, 0, 1}), Vector3(4, -5, 2));
    // Odd span (3 cells) dragged past the high edge: its last column ends on the last cell.
    Buildable* desk = Put(terminal, {30, 0, -4}, 3, 2);
    const Vector3 clamped = terminal.ClampBuildableToGrid(*desk);
    // Centre 18 covers columns 17 to 19, the last of twenty. On the low side the even depth needs
    // z = 1, since it covers rows 0 to 1.
    EXPECT_EQ(clamped, Vector3(18, 0, 1));
    desk->transform()->SetPosition(clamped);
    EXPECT_TRUE(terminal.BuildableIsPlaceable(clamped, false, 3, 2));
    // Even span on the airfield: the centre lies (width - hx) cells from the origin.
    configurations.push_back(rig.Configuration({{"width", 8}, {"depth", 4}}));
    Buildable* wide = rig.Spawn(configurations.back().get());
    wide->transform()->SetPosition({100, -5, 10});
    // A width of 8 is 4 cells, half of which is 2. The centre cell is 20 - 2 = 18, world 36, and
    // covers columns 16 to 19.
    EXPECT_EQ(exterior.ClampBuildableToGrid(*wide).x, 2.0f * (20 - 2));
}

TEST_F(PlacementGrid, RaysMeetTheGroundAndFindTheBuildableUnderThem) {
    TerminalGrid grid(Lattice(0, 9, 0, 9), 0.0f, 1);
    Buildable* desk = Put(grid, {5, 0, 5}, 2, 2);
    grid.AddBuildableToGrid(desk, false, 2, 2);
    const Ray down{{5, 10, 5}, {0, -1, 0}};
    EXPECT_TRUE(grid.CellIsOnGridAndOccupied(down));
    EXPECT_EQ(grid.RayCastInsideBuildable(down), desk);
    // The ray drops 1 for each 0.4 it moves sideways, so falling 10 carries it 4 along x and z.
    // Cell (4, 4) is the lowest corner of the desk, which covers 4 to 5 both ways.
    const Ray slanted{{0, 10, 0}, {0.4f, -1, 0.4f}};  // meets the ground at (4, 0, 4)
    EXPECT_TRUE(grid.CellIsOnGridAndOccupied(slanted));
    EXPECT_FALSE(grid.CellIsOnGridAndOccupied(Ray{{50, 10, 5}, {0, -1, 0}}));
    EXPECT_EQ(grid.RayCastInsideBuildable(Ray{{50, 10, 5}, {0, -1, 0}}), nullptr);
}

// The size 8 is the full side of the square, so about (20, 20) it runs from 16 to 24. Touching
// that border does not count.
TEST_F(PlacementGrid, TheAreaOfEffectCountsACornerStrictlyInsideItsSquare) {
    TerminalGrid grid(Lattice(0, 60, 0, 60), 0.0f, 1);
    Buildable* depot = Put(grid, {20, 0, 20}, 2, 2);
    Buildable* near = Put(grid, {24, 0, 20}, 2, 2);  // rectangle 23..25: corner 23 < 20 + 4
    Buildable* edge = Put(grid, {25, 0, 20}, 2, 2);  // rectangle 24..26: 24 is not < 24
    Buildable* large = Put(grid, {20, 0, 20}, 30, 30);
    for (Buildable* b : {depot, near, edge}) grid.AddBuildableToGrid(b, false, 2, 2);
    grid.AddBuildableToGrid(large, false, 30, 30);
    EXPECT_TRUE(grid.BuildablesInAoEContains(depot, near, {20, 0, 20}, 8));
    EXPECT_FALSE(grid.BuildablesInAoEContains(depot, edge, {20, 0, 20}, 8));
    // The large rectangle runs from 5 to 35 and encloses the square, so none of its corners falls
    // inside. Only corners are tested, hence it does not count.
    EXPECT_FALSE(grid.BuildablesInAoEContains(depot, large, {20, 0, 20}, 8));
    EXPECT_FALSE(grid.BuildablesInAoEContains(depot, depot, {20, 0, 20}, 8));
}

TEST_F(PlacementGrid, TheBuildableHeldToBeMovedCountsInTheAreaWhereItStandsNow) {
    TerminalGrid grid(Lattice(0, 60, 0, 60), 0.0f, 1);
    Buildable* depot = Put(grid, {20, 0, 20}, 2, 2);
    Buildable* station = Put(grid, {40, 0, 20}, 2, 2);
    grid.AddBuildableToGrid(depot, false, 2, 2);
    grid.AddBuildableToGrid(station, false, 2, 2);
    // Picked up, it leaves the grid; held, it is tested where the finger has taken it.
    grid.RemoveBuildableFromGrid(station, false, 2, 2);
    // Only the third and last rows differ in reason: one fails by touching the border, the other
    // because nobody holds it. The row at z = 23 has its low edge at 22, which shows that both
    // axes are tested.
    const struct {
        Vector3 at;
        bool held;
        bool inside;
    } cases[] = {
        {{40, 0, 20}, true, false},
        {{24, 0, 20}, true, true},
        {{25, 0, 20}, true, false},  // the same edge as a recorded one's
        {{20, 0, 23}, true, true},
        {{24, 0, 20}, false, false},  // off the grid and not held: not counted
    };
    for (const auto& c : cases) {
        station->transform()->SetPosition(c.at);
        BuildablePlacer::SetCurrentBuildable(c.held ? station : nullptr);
        EXPECT_EQ(grid.BuildablesInAoEContains(depot, station, {20, 0, 20}, 8), c.inside) << c.at.ToString() << (c.held ? " held" : "");
    }
    // Being held does not override the rule that a buildable never counts in its own area.
    BuildablePlacer::SetCurrentBuildable(depot);
    EXPECT_FALSE(grid.BuildablesInAoEContains(depot, depot, {20, 0, 20}, 8));
    // The held buildable is static state. Left set, it would carry over into later tests and point
    // at a buildable of this one.
    BuildablePlacer::SetCurrentBuildable(nullptr);
}

TEST_F(PlacementGrid, TaxiwayBlocksTakeTheirCellsUnturnedAndRecordNothing) {
    ExteriorGrid grid(Lattice(0, 200, 0, 200, 2), -5.0f, 2);
    // The 79 is 39.5 cells and the half cell is dropped, so the block covers 40 x 39.
    grid.AddTaxiwayBlockToGrid({100, -5, 100}, {80, 79});
    int covered = 0;
    for (int x = 0; x < grid.GridWidth(); ++x)
        for (int z = 0; z < grid.GridHeight(); ++z) covered += grid.EngineGrid().CellIsOccupied(x, z) ? 1 : 0;
    EXPECT_EQ(covered, 40 * 39);
    // Cell (50, 50) is the block's centre and is taken, yet it has no owner: occupied does not
    // imply that a buildable can be found there.
    EXPECT_EQ(grid.GetBuildableAtCell(50, 50), nullptr);
    // A block reaching past the edge takes only the cells on the grid.
    grid.AddTaxiwayBlockToGrid({0, -5, 0}, {40, 40});
    EXPECT_TRUE(grid.EngineGrid().CellIsOccupied(0, 0));
}

}  // namespace grid_tests
}  // namespace airport
