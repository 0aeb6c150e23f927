// The engine grids: world points to cells, lookups on and off the array, new cells and the gate
// cells of the terminal.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "game/simulation/core/EngineExteriorGrid.h"
#include "game/simulation/core/EngineTerminalGrid.h"

namespace airport {
namespace engine_grid_tests {

using engine::Vector3;

TEST(EngineGrid, WorldPointsGoToTheNearestCellHalvesAwayFromZero) {
    EngineExteriorGrid grid(Vector3(0, 0, 0), 4, 3, 2);
    struct Case {
        Vector3 point;
        int32_t x;
        int32_t z;
    };
    const Case cases[] = {{{3, 0, 1}, 2, 1}, {{-3, 0, 0}, -2, 0}, {{2.9f, 7, 0.9f}, 1, 0}, {{-1, 0, -1}, -1, -1}, {{0.99f, 0, 0}, 0, 0}};
    for (const Case& c : cases) {
        int32_t x = 0;
        int32_t z = 0;
        grid.GetXZ(c.point, x, z);
        EXPECT_EQ(x, c.x) << c.point.ToString();
        EXPECT_EQ(z, c.z) << c.point.ToString();
    }
    // A point too far to index lies off the grid.
    int32_t x = 0;
    int32_t z = 0;
    grid.GetXZ(Vector3(1e20f, 0, 0), x, z);
    EXPECT_FALSE(grid.Contains(x, z));
}

TEST(EngineGrid, LookupsOffTheArrayAnswerNoneOrFreeWhileTheIndexFormRefuses) {
    EngineTerminalGrid grid(Vector3(0, 0, 0), 4, 3, 1);
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t z = 0; z < 3; ++z) grid.AddCell(x, z, Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
    const EngineTerminalGridCell* cell = grid.GetCell(Vector3(3, 0, 2));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Usable.Value());
    EXPECT_FALSE(cell->Occupied.Value());
    EXPECT_EQ(cell->WorldPosition(), Vector3(3, 0, 2));
    grid.Cell(3, 2)->Occupied.SetValue(true);
    EXPECT_TRUE(grid.CellIsOccupied(Vector3(3.2f, 0, 1.8f)));
    EXPECT_TRUE(grid.CellIsOccupied(3, 2));
    // x equal to the width: no cell, not occupied, and the index form throws.
    EXPECT_EQ(grid.GetCell(Vector3(4, 0, 0)), nullptr);
    EXPECT_EQ(grid.GetCell(Vector3(-3, 0, 0)), nullptr);
    EXPECT_FALSE(grid.CellIsOccupied(Vector3(4, 0, 0)));
    EXPECT_THROW(grid.CellIsOccupied(4, 0), std::out_of_range);
    EXPECT_THROW(grid.CellIsOccupied(0, -1), std::out_of_range);
    // An element never filled counts as none and free.
    EngineExteriorGrid empty(Vector3(0, -5, 0), 2, 2, 2);
    EXPECT_EQ(empty.GetCell(Vector3(0, 0, 0)), nullptr);
    EXPECT_FALSE(empty.CellIsOccupied(0, 0));
}

TEST(EngineGrid, CellsTakeTheirWorldPositionFromTheOriginAndCellSize) {
    EngineExteriorGrid grid(Vector3(-10, -5, 4), 3, 3, 2);
    EngineExteriorGridCell* made = grid.AddCell(2, 1, Vector3(2, -5, 1));
    ASSERT_EQ(made, grid.Cell(2, 1));
    EXPECT_EQ(grid.Cell(2, 1)->WorldPosition(), Vector3(-6, -10, 6));
    EXPECT_EQ(grid.Cell(2, 1)->Position(), Vector3(2, -5, 1));
    // A filled element keeps its cell; off the array nothing is made.
    made->Occupied.SetValue(true);
    EXPECT_EQ(grid.AddCell(2, 1, Vector3(0, 0, 0)), made);
    EXPECT_TRUE(grid.Cell(2, 1)->Occupied.Value());
    EXPECT_EQ(grid.Cell(2, 1)->Position(), Vector3(2, -5, 1));
    EXPECT_EQ(grid.AddCell(3, 0, Vector3(3, 0, 0)), nullptr);
    EXPECT_EQ(grid.AddCell(0, -1, Vector3(0, 0, -1)), nullptr);
}

TEST(EngineTerminalGrid, GateCellsAreTheGateZonesCellsInArrayOrderAroundTheirMean) {
    EngineTerminalGrid grid(Vector3(10, 0, 20), 3, 2, 1);
    for (int32_t x = 0; x < 3; ++x) {
        for (int32_t z = 0; z < 2; ++z) {
            grid.AddCell(x, z, Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
            grid.Cell(x, z)->SetAreaType(x == 1 ? AreaType::Security : AreaType::Gate);
        }
    }
    grid.SetGateAreaCenter();
    ASSERT_EQ(grid.GateCells().size(), 4u);
    EXPECT_EQ(grid.GateCells()[0], grid.Cell(0, 0));
    EXPECT_EQ(grid.GateCells()[1], grid.Cell(0, 1));
    EXPECT_EQ(grid.GateCells()[2], grid.Cell(2, 0));
    EXPECT_EQ(grid.GateAreaCenter(), Vector3(11, 0, 20.5f));
    EXPECT_EQ(grid.CellCenter(*grid.GateCells()[3]), Vector3(12.5f, 0, 21.5f));
    // Without a gate zone the centre is the origin.
    EngineTerminalGrid none(Vector3(3, 0, 4), 1, 1, 1);
    none.AddCell(0, 0, Vector3());
    none.SetGateAreaCenter();
    EXPECT_TRUE(none.GateCells().empty());
    EXPECT_EQ(none.GateAreaCenter(), Vector3(3, 0, 4));
}

}  // namespace engine_grid_tests
}  // namespace airport
