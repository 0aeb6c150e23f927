// The building areas: the lattice points of their zones, the terminal's extent, and the grids
// they publish through the grid manager to the simulation.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/scene/builder/AirportArea.h"
#include "game/scene/builder/GridArea.h"
#include "game/scene/builder/GridManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/simulation/core/EngineTerminalGrid.h"
#include "game/simulation/core/SimulationEngine.h"

namespace airport {
namespace airport_area_tests {

using engine::Vector3;

// `centre` is the middle of the zone and `scale` its full size, so the zone covers centre ± scale
// / 2 along x and z. The expected points below are worked out from those bounds.
GridArea* Zone(Vector3 centre, Vector3 scale, AreaType type) {
    engine::GameObject* object = engine::GameObject::Create("Zone");
    object->transform()->SetPosition(centre);
    object->transform()->SetLocalScale(scale);
    GridArea* zone = object->AddComponent<GridArea>();
    zone->SetAreaType(type);
    return zone;
}

// Drops height and area type, leaving the order of the points as it was, so the comparisons below
// check the order as well as the values.
std::vector<std::pair<float, float>> XZ(const std::vector<std::pair<Vector3, AreaType>>& points) {
    std::vector<std::pair<float, float>> xz;
    for (const auto& [p, type] : points) xz.emplace_back(p.x, p.z);
    return xz;
}

TEST(AirportAreas, ZonesGiveTheirLatticePointsAndTheAreasPublishTheirGrids) {
    EXPECT_EQ(GridManager::GetGrid(false), nullptr);  // before the exterior area started
    auto* terminal = engine::GameObject::Create("Terminal")->AddComponent<TerminalArea>();
    // x runs from 10.5 - 1.5 = 9 to 12 and z from 4 - 1 = 3 to 5. With a step of 1 and the high
    // edge left out, that gives x = 9, 10, 11 and z = 3, 4: six points, x in the outer loop.
    terminal->AddArea(Zone({10.5f, 3, 4}, {3, 1, 2}, AreaType::Gate));
    terminal->InitAreas();
    EXPECT_EQ(XZ(terminal->PositionsAndAreas()),
              (std::vector<std::pair<float, float>>{{9, 3}, {9, 4}, {10, 3}, {10, 4}, {11, 3}, {11, 4}}));
    ASSERT_NE(terminal->Grid(), nullptr);
    EXPECT_EQ(GridManager::GetGrid(true), terminal->Grid());
    // Addresses are compared, not contents: the simulation must see the very grid the area holds,
    // so that changes on one side show on the other.
    EXPECT_EQ(&SimulationEngine::EngineTerminalGrid(), &terminal->Grid()->EngineGrid());
    // One gate cell for each of the six lattice points, since the whole zone is of type Gate.
    EXPECT_EQ(SimulationEngine::EngineTerminalGrid().GateCells().size(), 6u);

    auto* exterior = engine::GameObject::Create("Exterior")->AddComponent<ExteriorArea>();
    // In z the zone runs from -0.5 to 0.5. The low edge truncates to 0 and the next point, 2, is
    // past the high edge, which leaves a single row at z = 0.
    exterior->AddArea(Zone({-0.5f, 0, 0}, {6, 1, 1}, AreaType::Apron));
    exterior->InitAreas();
    // -3.5 is truncated toward zero to -3, then every 2 units below 2.5.
    EXPECT_EQ(XZ(exterior->PositionsAndAreas()), (std::vector<std::pair<float, float>>{{-3, 0}, {-1, 0}, {1, 0}}));
    EXPECT_EQ(GridManager::GetGrid(false), exterior->Grid());
    EXPECT_EQ(SimulationEngine::EngineExteriorGrid(), &exterior->Grid()->EngineGrid());
    // The areas withdraw their grids when they go.
    engine::Object::DestroyImmediate(exterior->gameObject());
    EXPECT_EQ(GridManager::GetGrid(false), nullptr);
    EXPECT_EQ(SimulationEngine::EngineExteriorGrid(), nullptr);
}

TEST(AirportAreas, TheTerminalsExtentDropsFractionsAndTheAreaMovesToItsLowCorner) {
    auto* terminal = engine::GameObject::Create("Terminal")->AddComponent<TerminalArea>();
    // Half of each size equals the centre, so the low corner is x = 20.35 - 20.35 = 0 and z = 15.1
    // - 15.1 = 0, while the sizes 40.7 and 30.2 come out as 40 and 30.
    terminal->AddArea(Zone({20.35f, 0, 15.1f}, {40.7f, 1, 30.2f}, AreaType::Checkin));
    terminal->InitAreas();
    EXPECT_EQ(terminal->TerminalAreaData().TotalWidth, 40);
    EXPECT_EQ(terminal->TerminalAreaData().TotalHeight, 30);
    EXPECT_EQ(terminal->TerminalAreaData().CellSize, 1);
    const Vector3 at = terminal->transform()->Position();
    // The corner comes from float subtraction, hence the tolerance. The height is not the zone's
    // own: the zone lies at y = 0 and the area ends at 0.15.
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 0.15f, 1e-4f);
}

}  // namespace airport_area_tests
}  // namespace airport
