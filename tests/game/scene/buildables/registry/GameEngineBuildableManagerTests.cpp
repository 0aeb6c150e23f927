// The registry of placed buildables: a new game's default airport placed, saved and restored from
// its save in the registry's order of kinds (in a temporary folder), rows of unknown kinds
// skipped, seat packages' waiting points, and the terminal floor rebuilt on a terminal change.
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RuntimeRegistry.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/PAXService.h"
#include "game/scene/buildables/terminal/PoliceControl.h"
#include "game/scene/buildables/terminal/SeatPackage.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/buildables/terminal/SelfCheckInKiosk.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/scene/buildables/terminal/WaitingPoint.h"
#include "game/scene/builder/BuilderArea.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/RecastNavMesh.h"
#include "engine/Time.h"
#include "game/data/core/GameData.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/GridInfo.h"
#include "game/data/config/support/TestPack.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/EngineTerminalGrid.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/simulation/passengers/PathHolder.h"
#include "game/simulation/passengers/TerminalFloor.h"
#include "support/TempFolder.h"
#include "game/scene/views/Entry.h"
#include "game/scene/host/GameEngineScene.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using engine::testing::TempFolder;
using Rows = std::vector<std::vector<std::string>>;

constexpr int64_t kStart = 1'750'000'000;

// An element of a registry collection.
template <class Collection>
auto At(Collection& collection, int index) {
    return std::as_const(collection)[index];
}

class BuildableRegistry : public ::testing::Test {
protected:
    void SetUp() override { Start(testing::DefaultContentRoot().string()); }

    // A fresh process on the given pack and the temporary data folder: the pack current, the game
    // data loaded, the engine in the scene, the save opened (or created).
    void Start(const std::string& contentRoot) {
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(contentRoot));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        engine_ = GameEngineScene::Create();
        GameEngine::InitGameDate(kStart);
        const auto save = UserSaveManager::OpenOrCreateAtStartup();
        ASSERT_TRUE(save.ok) << save.error;
        created_ = save.created;
    }
    // Closes the save and returns the process to a fresh start, as a new run of the game would.
    void Restart(const std::string& contentRoot = testing::DefaultContentRoot().string()) {
        UserSaveManager::SetUserSave(nullptr);
        RuntimeRegistry::ResetAll();
        Start(contentRoot);
    }
    GameEngineBuildableManager& Registry() { return *engine_->BuildableManager(); }
    Rows Query(const std::string& sql) { return UserSaveManager::UserSave()->Database().ReadStrings(sql); }

    // The configuration ids of the registered buildables, in registration order.
    std::vector<std::string> RegisteredIds() {
        std::vector<std::string> ids;
        for (Buildable* buildable : Registry().Buildables()) ids.push_back(buildable->BuildableId());
        return ids;
    }
    Buildable* Place(const std::string& id, engine::Vector3 position) {
        BuildableConfiguration* configuration = GameData::GetBuildableTemplate(id);
        EXPECT_NE(configuration, nullptr) << id;
        if (!configuration) return nullptr;
        Buildable* buildable = Registry().AddBuildableToGame(*configuration, position, engine::Quaternion::identity(), BuilderStatus::Active);
        if (!buildable) return nullptr;
        buildable->Initialize();
        GameEngineBuildableManager::AddBuildableToEngines(buildable);
        return buildable;
    }

    TempFolder folder_;
    GameEngine* engine_ = nullptr;
    bool created_ = false;
};

TEST_F(BuildableRegistry, ANewGamePlacesTheDefaultAirportRegisteredSavedAndLinked) {
    ASSERT_TRUE(created_);
    GameEngineBuildableManager& registry = Registry();
    // The scene's entrance and gate area, found at creation.
    ASSERT_EQ(registry.Entries().size(), 1u);
    EXPECT_EQ(SimulationEngine::EngineEntries().size(), 1u);
    ASSERT_NE(registry.GateArea(), nullptr);
    EXPECT_EQ(registry.GateArea()->AreaTag(), "BoardingArea");

    registry.AddDefaultBuildablesToGame();
    // Every default buildable but the entrance and the gate area, active, in set order.
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"runway", "taxiway", "ramp_short_haul", "ramp_general_aviation",
                                                          "checkin_desk", "security_gate", "police_control", "shop", "pax_service",
                                                          "seat_package", "boarding_desk_simple", "vehicle_depot", "fuel_depot",
                                                          "fuel_station", "catering_building", "inspection_building", "worksite"}));
    EXPECT_EQ(registry.InactiveBuildables().Count(), 0);
    EXPECT_EQ(registry.Runways().size(), 1u);
    EXPECT_EQ(registry.Taxiways().size(), 1u);
    EXPECT_EQ(registry.Ramps().Count(), 1);
    EXPECT_EQ(registry.GeneralAviationRamps().size(), 1u);
    EXPECT_EQ(registry.CheckInDesks().Count(), 1);
    EXPECT_EQ(registry.SecurityGates().size(), 1u);
    EXPECT_EQ(registry.PoliceControls().size(), 1u);
    EXPECT_EQ(registry.Shops().Count(), 1);
    EXPECT_EQ(registry.PAXServices().size(), 1u);
    EXPECT_EQ(registry.SeatPackages().Count(), 1);
    EXPECT_EQ(registry.WaitingPoints().Count(), 4);
    EXPECT_EQ(registry.BoardingDesks().Count(), 1);
    EXPECT_EQ(registry.VehicleDepots().Count(), 1);
    EXPECT_EQ(registry.FuelDepots().Count(), 1);
    EXPECT_EQ(registry.FuelStations().size(), 1u);
    EXPECT_EQ(registry.CateringBuildings().Count(), 1);
    EXPECT_EQ(registry.InspectionBuildings().Count(), 1);
    for (Buildable* buildable : registry.Buildables()) {
        EXPECT_TRUE(buildable->IsDefaultBuildable()) << buildable->BuildableId();
        EXPECT_EQ(buildable->ActivationDate(), GameEngine::GetTime()) << buildable->BuildableId();
    }

    // The twins joined the simulation, with their authored points through the placed buildables.
    EXPECT_EQ(SimulationEngine::EngineRunways().size(), 1u);
    Runway* runway = registry.Runways().front();
    EXPECT_EQ(SimulationEngine::EngineRunways().front(), &runway->Twin());
    EXPECT_NE(runway->Twin().RunwayEndLink(), nullptr) << "the runway found the links of the taxiway placed after it";
    // The default desk is linked to the default ramp, twins too.
    Ramp* ramp = At(registry.Ramps(), 0);
    BoardingDesk* desk = At(registry.BoardingDesks(), 0);
    EXPECT_EQ(desk->LinkedRamp(), ramp);
    ASSERT_EQ(ramp->BoardingDesks().size(), 1u);
    EXPECT_EQ(ramp->Twin().BoardingDesks, (std::vector<EngineBoardingDesk*>{&desk->Twin()}));
    // The terminal floor was built from the placed buildables, on a worker: the mesh handed over
    // at the first query is the one built here and now.
    EXPECT_TRUE(engine::NavMesh::HasPendingSurface());
    const auto* aside = dynamic_cast<const engine::RecastNavMesh*>(engine::NavMesh::Surface());
    ASSERT_NE(aside, nullptr);
    EXPECT_FALSE(engine::NavMesh::HasPendingSurface());
    const auto inPlace = TerminalFloor::Build(registry.TerminalPlacements(), *ContentPack::Current()->Get<GridInfo>(),
                                              registry.TerminalObstacles());
    ASSERT_TRUE(inPlace.mesh) << inPlace.error;
    EXPECT_EQ(aside->TileData(), inPlace.mesh->TileData());

    // Each kind's row is in its table, the desk's with its ramp.
    EXPECT_EQ(Query("SELECT buildable_uid, builder_status, default_buildable FROM runway;"),
              (Rows{{runway->UID(), "Active", "True"}}));
    EXPECT_EQ(Query("SELECT ramp_uid FROM boarding_desk;"), (Rows{{ramp->UID()}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM checkin_desk;"), (Rows{{"1"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM seat_package;"), (Rows{{"1"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM catering_building;"), (Rows{{"1"}}));
}

// A new game starts its floor from the default set before the scene places anything: the
// buildables placed give exactly that floor, so its mesh is the one handed over.
TEST_F(BuildableRegistry, ANewGamesFloorStartedAheadIsTheOneItsDefaultBuildablesGive) {
    const BuilderConfigInfo* builder = ContentPack::Current()->Get<BuilderConfigInfo>();
    const GridInfo& grid = *ContentPack::Current()->Get<GridInfo>();
    engine::LogCapture log;
    TerminalFloor::StartAhead(TerminalFloor::Sources(builder->DefaultBuildables()->Items(), grid, {}), TerminalFloor::MeshCacheFile());
    Registry().AddDefaultBuildablesToGame();
    const auto* handed = dynamic_cast<const engine::RecastNavMesh*>(engine::NavMesh::Surface());
    ASSERT_NE(handed, nullptr);
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "[TerminalFloor] The floor built ahead is not the one placed: it is built again"));
    const auto inPlace = TerminalFloor::Build(Registry().TerminalPlacements(), grid, Registry().TerminalObstacles());
    ASSERT_TRUE(inPlace.mesh) << inPlace.error;
    EXPECT_EQ(handed->TileData(), inPlace.mesh->TileData());
}

TEST_F(BuildableRegistry, ASavedAirportIsRestoredKindByKindWithRampsBeforeTheirDesks) {
    Registry().AddDefaultBuildablesToGame();
    const std::string rampUid = At(Registry().Ramps(), 0)->UID();
    const std::string deskUid = At(Registry().BoardingDesks(), 0)->UID();
    const std::string runwayUid = Registry().Runways().front()->UID();

    Restart();
    ASSERT_FALSE(created_);
    Registry().LoadBuildablesFromSave(*UserSaveManager::UserSave());
    // The order of the restore: shops, runways, taxiways, fuel depots, fuel stations, seats,
    // desks, gates, controls, catering and inspection, ramps, general-aviation ramps, boarding
    // desks, vehicle depots, passenger services.
    EXPECT_EQ(RegisteredIds(), (std::vector<std::string>{"shop", "runway", "taxiway", "fuel_depot", "fuel_station", "seat_package",
                                                          "checkin_desk", "security_gate", "police_control", "catering_building",
                                                          "inspection_building", "ramp_short_haul", "ramp_general_aviation",
                                                          "boarding_desk_simple", "vehicle_depot", "worksite", "pax_service"}));
    // Saved uids, the desk linked again to its saved ramp, the runway to the taxiway restored after it.
    ASSERT_EQ(Registry().Ramps().Count(), 1);
    Ramp* ramp = At(Registry().Ramps(), 0);
    EXPECT_EQ(ramp->UID(), rampUid);
    BoardingDesk* desk = At(Registry().BoardingDesks(), 0);
    EXPECT_EQ(desk->UID(), deskUid);
    EXPECT_EQ(desk->LinkedRamp(), ramp);
    EXPECT_EQ(ramp->Twin().BoardingDesks, (std::vector<EngineBoardingDesk*>{&desk->Twin()}));
    EXPECT_EQ(Registry().Runways().front()->UID(), runwayUid);
    EXPECT_NE(Registry().Runways().front()->Twin().RunwayEndLink(), nullptr);
    EXPECT_EQ(Registry().WaitingPoints().Count(), 4);
    EXPECT_EQ(SimulationEngine::EngineRunways().size(), 1u);
    EXPECT_NE(engine::NavMesh::Surface(), nullptr);
}

TEST_F(BuildableRegistry, ARestoredTerminalCountsItsHygieneOnceEveryBuildableIsBack) {
    // The shop dirties a 2 x 2 area around (-60, 560): x -61..-59, z 559..560.
    TestPack pack;
    pack.Edit("equipment/shop_info.json", [](nlohmann::json& shop) {
        shop["hygieneEffect"] = true;
        shop["hygieneUnderneath"] = true;
        shop["hygieneValue"] = -2;
        shop["hygieneAoeWidth"] = 2;
        shop["hygieneAoeDepth"] = 2;
    });
    Restart(pack.Root());
    Registry().AddDefaultBuildablesToGame();
    Restart(pack.Root());
    EngineTerminalGrid grid(engine::Vector3(-100, 0, 500), 300, 100, 1);
    for (int32_t x = 0; x < 300; ++x)
        for (int32_t z = 0; z < 100; ++z)
            grid.AddCell(x, z, engine::Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
    SimulationEngine::SetEngineTerminalGrid(&grid);
    GamePaxSatisfaction* holder = GamePaxSatisfaction::CreateInScene();
    Registry().LoadBuildablesFromSave(*UserSaveManager::UserSave());
    EXPECT_EQ(holder->TotalDirtiness().Value(), 12);
    EXPECT_EQ(holder->SolvedDirtiness().Value(), 0);
    SimulationEngine::SetEngineTerminalGrid(nullptr);
}

TEST_F(BuildableRegistry, ARowOfAnUnknownTemplateIsLoggedAndSkippedAndTheNextRowStillLoads) {
    Registry().AddDefaultBuildablesToGame();
    // A second desk of a kind no loaded template has, saved before the real one's copy.
    Query("CREATE TEMP TABLE copy AS SELECT * FROM checkin_desk;");
    Query("UPDATE copy SET buildable_uid = 'ghost_1', prefab_id = 'ghost_desk';");
    Query("INSERT INTO checkin_desk SELECT * FROM copy;");
    Query("UPDATE copy SET buildable_uid = 'checkin_desk_copy', prefab_id = 'checkin_desk';");
    Query("INSERT INTO checkin_desk SELECT * FROM copy;");
    // A stashed desk stays in the inventory.
    Query("UPDATE copy SET buildable_uid = 'checkin_desk_stashed', stashed = 'True';");
    Query("INSERT INTO checkin_desk SELECT * FROM copy;");

    Restart();
    engine::LogCapture log;
    Registry().LoadBuildablesFromSave(*UserSaveManager::UserSave());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Tried to load a building that is not in the building types: ghost_desk"));
    ASSERT_EQ(Registry().CheckInDesks().Count(), 2);
    EXPECT_EQ(At(Registry().CheckInDesks(), 1)->UID(), "checkin_desk_copy");
    // The kinds after the desks still load.
    EXPECT_EQ(Registry().BoardingDesks().Count(), 1);
}

TEST_F(BuildableRegistry, ASeatPackageBringsItsSeatsAndTakesExactlyThemAway) {
    Buildable* first = Place("seat_package", {40, 0, 545});
    Buildable* second = Place("seat_package", {60, 0, 545});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto& secondSeats = static_cast<SeatPackage*>(second)->Seats();
    ASSERT_EQ(secondSeats.size(), 4u);
    ASSERT_EQ(Registry().WaitingPoints().Count(), 8);
    EXPECT_NE(secondSeats[0]->GetEngineWaitingPoint(), nullptr);

    Registry().RemoveBuildable(first);
    ASSERT_EQ(Registry().WaitingPoints().Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(At(Registry().WaitingPoints(), i), secondSeats[static_cast<size_t>(i)]);
    EXPECT_EQ(Registry().SeatPackages().Count(), 1);

    // A buildable never registered (or no longer) changes nothing and logs nothing.
    engine::LogCapture log;
    Registry().RemoveBuildable(first);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Registry().Buildables().Count(), 1);
}

TEST_F(BuildableRegistry, ASelfCheckInKioskCountsAmongTheCheckInDesks) {
    engine::GameObject* object = engine::GameObject::Create("kiosk");
    auto* kiosk = object->AddComponent<SelfCheckInKiosk>();
    Registry().AddNewBuildable(kiosk);
    EXPECT_EQ(Registry().CheckInDesks().Count(), 1);
    EXPECT_EQ(Registry().Buildables().Count(), 1);
    EXPECT_TRUE(Registry().IsOwnedByPlayer(kiosk));
    // A second inactive registration of one buildable is refused with the log.
    engine::LogCapture log;
    Registry().AddInactiveBuildable(kiosk);
    Registry().AddInactiveBuildable(kiosk);
    EXPECT_EQ(Registry().InactiveBuildables().Count(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "kiosk already exists in the Inactive Buildable List !"));
}

TEST_F(BuildableRegistry, AChangeOfTheTerminalRebuildsTheFloorAndEmptiesThePathStore) {
    Registry().AddDefaultBuildablesToGame();
    const engine::INavMeshSurface* before = engine::NavMesh::Surface();
    ASSERT_NE(before, nullptr);
    const engine::Vector3 entry = Registry().Entries()[0]->GetEngineEntry().Position();
    const engine::Vector3 desk = At(Registry().CheckInDesks(), 0)->Twin().Position();
    ASSERT_NE(PathHolder::Instance().GetOrCreatePath(entry, desk), nullptr);
    ASSERT_EQ(PathHolder::Instance().Count(), 1u);

    // An airside change leaves the floor and the paths alone.
    ASSERT_NE(Place("fuel_station", {560, 0, 300}), nullptr);
    engine::EngineLoop::Step(1, 1.0 / 60);
    EXPECT_EQ(engine::NavMesh::Surface(), before);
    EXPECT_EQ(PathHolder::Instance().Count(), 1u);

    // A shop placed beyond the hall: the floor grows to it on the next frame, the paths go.
    ASSERT_NE(Place("shop", {-120, 0, 700}), nullptr);
    EXPECT_EQ(engine::NavMesh::Surface(), before) << "rebuilt once per frame, not at each change";
    engine::EngineLoop::Step(1, 1.0 / 60);
    EXPECT_NE(engine::NavMesh::Surface(), before);
    EXPECT_EQ(PathHolder::Instance().Count(), 0u);
    EXPECT_TRUE(engine::NavMesh::IsOnNavMesh({-120, 0, 700}));
}

TEST_F(BuildableRegistry, ADefaultSetWithoutRampOrDeskIsPlacedUnlinkedAndReported) {
    TestPack pack;
    pack.Edit("builder/default_buildables.json", [](nlohmann::json& set) {
        auto& items = set["defaultBuildables"];
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [](const nlohmann::json& item) {
                                       const std::string id = item["buildableConfiguration"];
                                       return id == "ramp_short_haul" || id == "boarding_desk_simple";
                                   }),
                    items.end());
    });
    Restart(pack.Root());
    Registry().AddDefaultBuildablesToGame();
    EXPECT_EQ(Registry().Ramps().Count(), 0);
    EXPECT_EQ(Registry().Buildables().Count(), 15);
    ASSERT_EQ(platform::CrashReporter::Reports().size(), 1u);
    EXPECT_NE(platform::CrashReporter::Reports()[0].message.find(GameEngineBuildableManager::kNoRampOrDesk), std::string::npos);
}

TEST_F(BuildableRegistry, TheLevelQueriesAndTheDefaultWorksitesComeFromTheBuilderConfiguration) {
    BuildableConfiguration* desk = GameData::GetBuildableTemplate("checkin_desk");
    ASSERT_NE(Registry().GetLevelingData(desk), nullptr);
    EXPECT_EQ(Registry().GetLevelingData(desk)->GetBuildLimit(3), 4);
    const auto increments = Registry().GetBuildLimitIncrements(3, true);
    ASSERT_FALSE(increments.empty());
    EXPECT_EQ(increments.front().first, desk);
    EXPECT_EQ(increments.front().second, 2);
    EXPECT_EQ(Registry().GetBuildableUnlocked(2, false).size(), 2u);  // the shop and the passenger service
    // The default airport's one worksite, beside the general-aviation ramp.
    ASSERT_EQ(Registry().GetAllWorksites().size(), 1u);
    EXPECT_EQ(Registry().GetAllWorksites().front()->Id(), "worksite");
}


TEST_F(BuildableRegistry, TheDefaultServiceBuildingsHaveTheirVehiclesBoundToTheirStockAndTheCateringProducesEachFrame) {
    Registry().AddDefaultBuildablesToGame();
    CateringBuilding* catering = At(Registry().CateringBuildings(), 0);
    FuelStation* station = Registry().FuelStations().front();
    InspectionBuilding* inspection = At(Registry().InspectionBuildings(), 0);
    VehicleDepot* depot = At(Registry().VehicleDepots(), 0);
    // The depot bought each building's template vehicle and assigned it to the building.
    ASSERT_EQ(depot->TruckCount(), 3);
    EXPECT_EQ(catering->AssignedVehicleCount(), 1);
    EXPECT_EQ(station->AssignedVehicleCount(), 1);
    EXPECT_EQ(inspection->AssignedVehicleCount(), 1);
    EXPECT_EQ(catering->Twin().AssignedVehicles().Count(), 1);
    EXPECT_EQ(depot->Twin().CateringTrucks.Count(), 1);
    EXPECT_EQ(depot->Twin().FuelTrucks.Count(), 1);
    EXPECT_EQ(depot->Twin().InspectionCars.Count(), 1);

    EngineCateringTruck& truck = *catering->Twin().AssignedVehicles()[0];
    EXPECT_EQ(truck.AssociatedServiceEquipment().Value(), &catering->Twin());
    EXPECT_TRUE(truck.IsOperational().Value()) << "staffed, with a building";
    EXPECT_EQ(truck.BuildingFlow().Upgrade(), catering->Twin().Flow());
    EXPECT_NE(truck.Speed(), 0.0f);
    const float meals = catering->Twin().CurrentMeals().Value();
    ASSERT_GT(meals, 5.0f) << "the service's starting meals";
    EXPECT_FLOAT_EQ(truck.SupplyBuildingsValue(), meals);
    EXPECT_FLOAT_EQ(truck.RefillVehicleFromSupplyBuildings(5), 5);
    EXPECT_FLOAT_EQ(catering->Twin().CurrentMeals().Value(), meals - 5);

    EngineFuelTruck& fuelTruck = *station->Twin().AssignedVehicles()[0];
    ASSERT_FALSE(station->Twin().FuelDepots().empty()) << "the depot in reach supplies the station";
    EXPECT_FLOAT_EQ(fuelTruck.SupplyBuildingsValue(), station->Twin().SupplyBuildingsValue());
    EngineInspectionCar& car = *inspection->Twin().AssignedVehicles()[0];
    EXPECT_EQ(car.AssociatedServiceEquipment().Value(), &inspection->Twin());
    EXPECT_NE(car.Position(), truck.Position()) << "each on its own depot spot";

    // One frame: meals produced at the production speed (below the capacity), none while closed.
    GameEngine::SetSpeed(2);
    const float before = catering->Twin().CurrentMeals().Value();
    engine::EngineLoop::Step(1, 0.25);
    const float speed = catering->Twin().ProductionSpeed(GameEngine::GetTime());
    EXPECT_FLOAT_EQ(catering->Twin().CurrentMeals().Value(), before + engine::Time::DeltaTime() * speed * 2.0f);
    catering->Twin().Closed().SetValue(true);
    const float closed = catering->Twin().CurrentMeals().Value();
    engine::EngineLoop::Step(1, 0.25);
    EXPECT_FLOAT_EQ(catering->Twin().CurrentMeals().Value(), closed);
}

// The contract prerequisites read the registry's airport: its buildables in registration order,
// the passenger speeds of its processing equipment, and each ramp's boarding desks.
TEST_F(BuildableRegistry, TheContractPrerequisitesReadThePlacedAirport) {
    Registry().AddDefaultBuildablesToGame();
    const ContractPrerequisiteAirport* airport = ContractPrerequisiteAirport::Current();
    ASSERT_NE(airport, nullptr);
    std::vector<std::string> ids;
    int32_t desks = 0;
    for (const auto& placed : airport->PlacedBuildables()) {
        ids.push_back(placed.buildableId);
        if (placed.buildableId == "checkin_desk") {
            EXPECT_TRUE(placed.isPaxEquipment);
            EXPECT_GT(placed.paxSpeed, 0.0f);
            ++desks;
        }
        if (placed.buildableId == "runway") {
            EXPECT_FALSE(placed.isPaxEquipment);
        }
    }
    EXPECT_EQ(ids, RegisteredIds());
    EXPECT_GT(desks, 0);
    const auto ramps = airport->RampBoardingDeskSpeeds();
    ASSERT_EQ(static_cast<int>(ramps.size()), Registry().Ramps().Count());
    ContractPrerequisiteCheckInCapacityCondition checkIn;
    EXPECT_GT(checkIn.GetCapacity(), 0);
    EXPECT_TRUE(airport->EquipmentUpgrades(1, {"no_such_upgrade"}).empty());
}

}  // namespace
}  // namespace airport
