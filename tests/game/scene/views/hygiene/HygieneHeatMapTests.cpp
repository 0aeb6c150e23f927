// The hygiene heat map over a small terminal: its tile lattice and slots, the u of each kind of
// cell, the local redraws (the start column, the quarter turn, a moving preview) and the loaded map.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/scene/views/hygiene/HeatMap.h"
#include "game/simulation/core/EngineTerminalGrid.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"

namespace airport::heat_map_tests {

using engine::Vector3;

// A terminal of width x height one-unit cells from the origin, hygiene bounded to minimum..100,
// and a heat map lying flat at the origin.
class HeatMapTerminal : public ::testing::Test {
protected:
    void Build(int32_t width, int32_t height, int32_t minimum = -10) {
        grid_ = std::make_unique<EngineTerminalGrid>(Vector3(0, 0, 0), width, height, 1);
        for (int32_t x = 0; x < width; ++x)
            for (int32_t z = 0; z < height; ++z) grid_->AddCell(x, z, Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
        SimulationEngine::SetEngineTerminalGrid(grid_.get());
        config_ = engine::ScriptableObject::CreateInstance<PaxSatisfactionConfig>();
        config_->FromJson(ConfigJson(minimum));
        GamePaxSatisfaction::CreateInScene(config_.get());
        engine::GameObject* object = engine::GameObject::Create("HygieneHeatMap");
        object->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
        map_ = object->AddComponent<HygieneHeatMap>();
        width_ = width;
        height_ = height;
    }
    void Load() { HygieneHeatMapData::SetLoadedHeatMap(map_, width_, height_, 1); }
    ~HeatMapTerminal() override { SimulationEngine::SetEngineTerminalGrid(nullptr); }

    static nlohmann::json ConfigJson(int32_t minimum) {
        return {{"id", "sat"},
                {"speedSimulationDelta", 1.5},
                {"secondsToDensityCheck", 30},
                {"densityCheckRadius", 3},
                {"densitySimulationDelta", 1},
                {"minimumHygiene", minimum},
                {"maximumHygiene", 100},
                {"simulationAverageSecondsToMoveToShop", 60},
                {"simulationAverageSecondsToMoveToSeat", 45},
                {"simulationExtraSecondsPerService", 30},
                {"simulationShopProcessDelta", 1},
                {"simulationMinimumSecondsToShop", 600},
                {"maxThoughtCountCurve",
                 {{"curve", {{{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
                             {{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}}}}},
                {"flightsCountToCalculateAverageSatisfaction", 10}};
    }
    // The cell tile (i, j) reads.
    HygienePointState& CellOf(int32_t i, int32_t j) { return grid_->Cell(i + 1, j + 1)->Hygiene; }

    std::unique_ptr<EngineTerminalGrid> grid_;
    std::unique_ptr<PaxSatisfactionConfig> config_;
    HygieneHeatMap* map_ = nullptr;
    int32_t width_ = 0, height_ = 0;
};

TEST_F(HeatMapTerminal, TenBySixGivesFifteenTilesOnEverySecondCellAtTheirSlots) {
    Build(10, 6);
    Load();
    const engine::Mesh* mesh = map_->Mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetIndexFormat(), engine::IndexFormat::UInt32);
    EXPECT_EQ(map_->TileCount(), 15);
    EXPECT_EQ(mesh->Vertices().size(), 10u * 6u * 4u);  // every slot, built or not
    EXPECT_EQ(mesh->Triangles().size(), 15u * 6u);
    std::set<uint32_t> slots;
    for (std::size_t k = 0; k < mesh->Triangles().size(); k += 6) slots.insert(mesh->Triangles()[k] / 4);
    std::set<uint32_t> expected;
    for (int32_t i = 0; i < 10; i += 2)
        for (int32_t j = 0; j < 6; j += 2) expected.insert(static_cast<uint32_t>(i * 6 + j));
    EXPECT_EQ(slots, expected);
    // Tile (8, 4) at slot 52, centred on (9, 5), 1.9 wide; an odd cell has no tile.
    const auto& v = mesh->Vertices();
    EXPECT_FLOAT_EQ(v[52 * 4].x, 9 - 0.95f);
    EXPECT_FLOAT_EQ(v[52 * 4].y, 5 - 0.95f);
    EXPECT_FLOAT_EQ(v[52 * 4 + 2].x - v[52 * 4].x, 1.9f);
    EXPECT_FLOAT_EQ(v[52 * 4 + 2].z, 0);
    EXPECT_TRUE(map_->HasTile(8, 4));
    EXPECT_FALSE(map_->HasTile(1, 0));
    EXPECT_FALSE(map_->HasTile(10, 0));
    // The texture rectangle of a tile: (u, 0) to (u + 0.001, 1), neutral everywhere.
    const auto& uv = mesh->UVs();
    EXPECT_FLOAT_EQ(uv[52 * 4].x, 0.91f);
    EXPECT_FLOAT_EQ(uv[52 * 4 + 2].x, 0.911f);
    EXPECT_FLOAT_EQ(uv[52 * 4 + 2].y, 1.0f);
    EXPECT_EQ(HygieneHeatMapData::LoadedHeatmap().Value(), map_);
}

TEST_F(HeatMapTerminal, CellsWithoutAUsableGridCellGetNoTile) {
    Build(10, 6);
    grid_->Cell(1, 1)->Usable.SetValue(false);  // tile (0, 0) reads (1, 1)
    Load();
    EXPECT_FALSE(map_->HasTile(0, 0));
    EXPECT_EQ(map_->TileCount(), 14);
}

TEST_F(HeatMapTerminal, EachKindOfCellTakesItsUForAMinimumOfMinusTen) {
    struct Case {
        const char* name;
        int32_t cleanliness, dirtiness;
        bool blocked;
        float u;
    };
    const Case cases[] = {
        {"hygiene -10", 0, 10, false, 0.6f},   {"hygiene -5", 0, 5, false, 0.755f}, {"hygiene -30 clamped", 0, 30, false, 0.6f},
        {"blocked", 0, 10, true, 0.91f},       {"neutral", 0, 0, false, 0.91f},     {"hygiene 0", 5, 5, false, 1.22f},
        {"hygiene 3", 3, 0, false, 1.22f},
    };
    Build(10, 6);
    int32_t i = 0;
    for (const Case& c : cases) {
        CellOf(2 * (i % 5), 2 * (i / 5)) = HygienePointState{c.cleanliness, c.dirtiness, c.blocked};
        ++i;
    }
    Load();
    i = 0;
    for (const Case& c : cases) {
        EXPECT_NEAR(map_->TileU(2 * (i % 5), 2 * (i / 5)), c.u, 1e-5f) << c.name;
        ++i;
    }
}

TEST(HygieneHeatMapRules, ClampsTheVisualHygieneAndMapsValuesToU) {
    EXPECT_EQ(HygieneHeatMap::ClampVisualHygiene(0), 10);
    EXPECT_EQ(HygieneHeatMap::ClampVisualHygiene(4), 10);
    EXPECT_EQ(HygieneHeatMap::ClampVisualHygiene(-3), -3);
    // Not clamped: a clean cell lies beyond the ramp's 1 for minima of -34 and above.
    EXPECT_NEAR(HygieneHeatMap::UOf(10, -10), 1.22f, 1e-6f);
    EXPECT_NEAR(HygieneHeatMap::UOf(-40, -20), 0.29f, 1e-6f);
    // A minimum of 0 or more would divide by 0: the map keeps the scale of -10.
    EXPECT_NEAR(HygieneHeatMap::UOf(0, 0), 0.91f, 1e-6f);
    EXPECT_NEAR(HygieneHeatMap::UOf(10, 5), 1.22f, 1e-6f);
    EXPECT_TRUE(std::isfinite(HygieneHeatMap::UOf(3, 0)));
}

TEST(HygieneHeatMapRules, TheLocalStartRoundsHalvesToEvenAndLowersOddColumns) {
    struct Case {
        float centre, position;
        int32_t size;
        float start;
    };
    const Case cases[] = {
        {5.3f, 0, 0, 4.3f},   // odd whole part lowered
        {10, 0, 5, 8},        // 2.5 gives 2
        {10, 0, 7, 6},        // 3.5 gives 4
        {9, 0, 4, 6},         // 7 is odd
        {12.5f, 2, 3, 8.5f},  // 12.5 - 2 - 2 = 8.5
        {-1.5f, 0, 0, -2.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HygieneHeatMap::LocalStart(c.centre, c.position, c.size), c.start, 1e-5f) << c.centre << " " << c.size;
}

// Dirt everywhere (hygiene -10): a redraw shows which tiles it visits by the u it leaves.
class HeatMapLocalUpdate : public HeatMapTerminal {
protected:
    void SetUp() override {
        Build(20, 12);
        for (int32_t x = 0; x < 20; ++x)
            for (int32_t z = 0; z < 12; ++z) grid_->Cell(x, z)->Hygiene = HygienePointState{0, 10, false};
        Load();
    }
    // The tiles whose u is not the dirty 0.6.
    std::set<std::pair<int32_t, int32_t>> Changed() const {
        std::set<std::pair<int32_t, int32_t>> changed;
        for (int32_t i = 0; i < 20; i += 2)
            for (int32_t j = 0; j < 12; j += 2)
                if (std::abs(map_->TileU(i, j) - 0.6f) > 1e-5f) changed.insert({i, j});
        return changed;
    }
};

TEST_F(HeatMapLocalUpdate, AStartOfFivePointThreeVisitsTheEvenColumnsFromFour) {
    // Centre 6.3 with a width of 2: 6.3 - 1 = 5.3, lowered to 4.3; columns 4.3 only (< 6.3).
    map_->UpdateLocalHeatMapMesh(false, Vector3(6.3f, 0, 4), 2, 2, 5);
    EXPECT_EQ(Changed(), (std::set<std::pair<int32_t, int32_t>>{{4, 2}}));
    // A width of 6 from 5.3: 4.3, 6.3, 8.3.
    map_->UpdateLocalHeatMapMesh(false, Vector3(8.3f, 0, 4), 6, 2, 5);
    EXPECT_EQ(Changed(), (std::set<std::pair<int32_t, int32_t>>{{4, 2}, {6, 2}, {8, 2}}));
    EXPECT_NEAR(map_->TileU(6, 2), 0.755f, 1e-5f);  // -10 + 5
}

TEST_F(HeatMapLocalUpdate, AQuarterTurnSwapsTheArea) {
    // 6 wide and 2 deep around (8, 4); turned, 2 wide and 6 deep.
    map_->UpdateLocalHeatMapMesh(true, Vector3(8, 0, 6), 6, 2, 5);
    EXPECT_EQ(Changed(), (std::set<std::pair<int32_t, int32_t>>{{6, 2}, {6, 4}, {6, 6}}));
}

TEST_F(HeatMapLocalUpdate, AMovingPreviewShowsTheEffectAndTheMoveRedrawsBothPlaces) {
    const Vector3 from(6, 0, 6), to(14, 0, 6);
    // While moved: the buildable's value over the hygiene the cells have.
    map_->UpdateLocalHeatMapMesh(false, from, 4, 4, 5);
    EXPECT_NEAR(map_->TileU(4, 4), 0.755f, 1e-5f);
    map_->UpdateLocalHeatMapMesh(false, to, 4, 4, 15);
    EXPECT_NEAR(map_->TileU(12, 4), 1.22f, 1e-5f);  // -10 + 15 >= 0 on a cell with hygiene
    // After the move: the old place without the value, the new one with it.
    map_->UpdateLocalHeatMapMesh(false, from, 4, 4, 0);
    map_->UpdateLocalHeatMapMesh(false, to, 4, 4, 5);
    EXPECT_NEAR(map_->TileU(4, 4), 0.6f, 1e-5f);
    EXPECT_NEAR(map_->TileU(12, 4), 0.755f, 1e-5f);
    EXPECT_EQ(Changed(), (std::set<std::pair<int32_t, int32_t>>{{12, 4}, {12, 6}, {14, 4}, {14, 6}}));
    // The mesh holds what the map says.
    EXPECT_NEAR(map_->Mesh()->UVs()[static_cast<std::size_t>(12 * 12 + 4) * 4].x, 0.755f, 1e-5f);
}

TEST_F(HeatMapLocalUpdate, AnAreaOverTheEdgeRedrawsOnlyTheTilesOnTheMap) {
    const uint64_t before = map_->Mesh()->Revision();
    map_->UpdateLocalHeatMapMesh(false, Vector3(0, 0, 0), 6, 6, 5);
    // From -3, lowered to -4: columns -4, -2 and 0, rows the same; only (0, 0) lies on the map.
    EXPECT_EQ(Changed(), (std::set<std::pair<int32_t, int32_t>>{{0, 0}}));
    map_->UpdateLocalHeatMapMesh(false, Vector3(-500, 0, 1e12f), 12, 12, 5);
    map_->UpdateLocalHeatMapMesh(false, Vector3(NAN, 0, 3), 12, 12, 5);
    EXPECT_GT(map_->Mesh()->Revision(), before);
}

TEST_F(HeatMapTerminal, AMapDestroyedIsNoLongerLoaded) {
    Build(10, 6);
    Load();
    ASSERT_EQ(HygieneHeatMapData::LoadedHeatmap().Value(), map_);
    engine::Object::DestroyImmediate(map_->gameObject());
    EXPECT_EQ(HygieneHeatMapData::LoadedHeatmap().Value(), nullptr);
}

}  // namespace airport::heat_map_tests
