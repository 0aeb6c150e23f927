// The service buildings and their vehicles in a headless game on the default pack: a depot's
// fuel trucks taken by a new fuel station, the fuel depots' links and the station's suppliers,
// the depot's sale, the restore of vehicles and stocks in order, the assignment counts, the texts,
// and the delivery of a fuel order on real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerOrderData.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "base/RuntimeRegistry.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/buildables/services/OrderDeliveryManager.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "base/StringUtils.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/support/TestPack.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/core/LightSimulation.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/CurrencyType.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/rows/VehicleRow.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/scene/hud/WorldElements.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/ServiceFlow.h"
#include "game/simulation/core/FuelOrderDelivery.h"
#include "game/scene/host/GameEngineScene.h"
#include "support/TempFolder.h"

namespace airport::service_buildings_tests {
namespace {

using airport::testing::TestPack;
using engine::testing::TempFolder;
using Rows = std::vector<std::vector<std::string>>;

// Seconds since the Unix epoch. The real-time clock and the game date both start here, so a test
// can write a due time as kStart plus some seconds.
constexpr int64_t kStart = 1'750'000'000;
// Far from the default airport, so that only what a test places reaches what it places.
const engine::Vector3 kFar{400.0f, 0.0f, 400.0f};

// The first element of a registry collection.
template <class Collection>
auto First(Collection& collection) {
    // The const view picks the collection's const index operator. Element 0 is read without a
    // check, so something of that kind must have been placed or restored before.
    return std::as_const(collection)[0];
}

// Runs each test in a headless game on the default pack, with a save in a temporary folder of its
// own. The folder belongs to the fixture and outlasts Restart, which is how a second start finds
// the save of the first. The contracts and flights are owned here, while the simulation's flight
// list holds plain pointers to the flights.
class ServiceBuildings : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    // The flight list holds plain pointers into flights_. They are taken out here, before the
    // fixture's members are destroyed, or the list would keep dangling pointers for the next test.
    void TearDown() override {
        for (auto& flight : flights_) std::erase(SimulationEngine::FlightList(), flight.get());
    }

    // Brings the process up in dependency order: the data path before the save is opened, the pack
    // before the configurations read from it, and the currencies before the currency manager.
    // SaveFileLoaded and TagGameAsReady are left to the tests, because several of them check what
    // happens before those are raised.
    void Start() {
        WorldElementTemplates::CreateInScene(0);
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        // A tick is 100 nanoseconds, so a second is 10,000,000 ticks. Setting the clock by hand
        // makes real time begin exactly at kStart instead of at the time of the run.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(testing::DefaultContentRoot().string()));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        // The player's money in the pack's currencies, as the game starts it.
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        // The manager is given the address of the fixture's member, which stays valid through a
        // Restart and until the test ends.
        CurrencyManager::Initialize(&currencies_);
        engine_ = GameEngineScene::Create();
        GameEngine::InitGameDate(kStart);
        // Creates the save on the first start in the folder and opens the existing one after a
        // Restart.
        const auto save = UserSaveManager::OpenOrCreateAtStartup();
        ASSERT_TRUE(save.ok) << save.error;
    }
    // Closes the save and starts the process afresh, as a new run of the game would.
    void Restart() {
        // The save is closed while the objects around it still exist, and only then is the runtime
        // state reset. Buildables, trucks and twins fetched before a Restart must be fetched again
        // afterwards.
        UserSaveManager::SetUserSave(nullptr);
        RuntimeRegistry::ResetAll();
        Start();
    }
    // The pack's airport-wide truck levels, each bought once now, as a new game starts them.
    void UseTruckLevels() {
        // The component needs its level infos from the current pack before Initialize, so this may
        // run only after Start. Tests that read or buy truck levels have to call it, as Start does
        // not.
        engine::GameObject::Create("GlobalUpgradesManager")->AddComponent<GlobalUpgradesManager>()->SetLevelInfosFrom(*ContentPack::Current());
        GlobalUpgradesManager::Initialize();
    }
    GameEngineBuildableManager& Registry() { return *engine_->BuildableManager(); }
    Rows Query(const std::string& sql) { return UserSaveManager::UserSave()->Database().ReadStrings(sql); }

    // Puts a buildable through the whole chain: created by the registry, dated, initialized, added
    // to the engines and written to the save. Returns null for an unknown template, for a refused
    // placement, or when the buildable is not a T.
    template <class T>
    T* Place(const std::string& id, engine::Vector3 position) {
        BuildableConfiguration* configuration = GameData::GetBuildableTemplate(id);
        EXPECT_NE(configuration, nullptr) << id;
        if (!configuration) return nullptr;
        Buildable* buildable = Registry().AddBuildableToGame(*configuration, position, engine::Quaternion::identity(), BuilderStatus::Active);
        if (!buildable) return nullptr;
        // Dated with the current game time before it is initialized and saved, so the row written
        // at the end already carries the date.
        buildable->SetActivationDate(GameEngine::GetTime());
        buildable->Initialize();
        GameEngineBuildableManager::AddBuildableToEngines(buildable);
        // Without its own row the queries by uid in the tests would find nothing, and a restart
        // would not bring the building back.
        buildable->AddToSave();
        return dynamic_cast<T*>(buildable);
    }
    // A passenger flight landing in an hour whose contract needs the given services.
    PAXFlight* PlanFlight(std::vector<std::string> services) {
        // Ids are numbered by the list's size before the insertion: C0 and F0 first, then C1 and
        // F1. The first aircraft model is taken, so the pack must have at least one.
        contracts_.push_back(std::make_unique<ContractInfo>("C" + std::to_string(contracts_.size()), GameData::AllAircraftModels().front(),
                                                            "Blue", 500, 2.0, 10));
        contracts_.back()->SetNecessaryServicesIds(std::move(services));
        flights_.push_back(std::make_unique<PAXFlight>("F" + std::to_string(flights_.size()), "R1", contracts_.back().get(),
                                                       GameEngine::GetTime() + 3600, 0, 0));
        // The list gets the plain pointer while flights_ keeps the ownership; TearDown takes the
        // pointer out again.
        SimulationEngine::FlightList().push_back(flights_.back().get());
        return flights_.back().get();
    }

    TempFolder folder_;
    CurrencySettings currencies_;
    GameEngine* engine_ = nullptr;
    std::vector<std::unique_ptr<ContractInfo>> contracts_;
    std::vector<std::unique_ptr<PAXFlight>> flights_;
};

TEST_F(ServiceBuildings, ANewStationTakesTheDepotsFreeTrucksAndCountsItsSuppliersOnceAFlightNeedsFuel) {
    // Raised before anything is placed, because assignments are written to the trucks' rows only
    // once the save counts as loaded, and those rows are queried below.
    GameInitializationStatus::SaveFileLoaded().Raise();
    GameInitializationStatus::TagGameAsReady();
    // The starting airport too: the kinds may not close or sell their last building.
    Registry().AddDefaultBuildablesToGame();
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    ASSERT_NE(depot, nullptr);
    // Both trucks are bought before any station stands within reach, so they are still free when
    // the station is placed.
    ASSERT_NE(depot->AddNewTruck(VehicleType::FuelTruck), nullptr);
    ASSERT_NE(depot->AddNewTruck(VehicleType::FuelTruck), nullptr);
    EXPECT_EQ(depot->Twin().FuelTrucks.Count(), 2);
    // Indexes start at 1, not 0, and follow the order of purchase.
    EXPECT_EQ(depot->AllTrucks()[0]->Index(), 1);
    EXPECT_EQ(depot->AllTrucks()[1]->Index(), 2);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM vehicle WHERE associated_vehicle_depot = '" + depot->UID() + "';"), (Rows{{"2"}}));

    // The fuel depot and the station stand 10 units apart, close enough to be linked. The station
    // comes last, so it finds both the free trucks and the depot.
    FuelDepot* fuel = Place<FuelDepot>("fuel_depot", kFar + engine::Vector3{10.0f, 0.0f, 0.0f});
    FuelStation* station = Place<FuelStation>("fuel_station", kFar + engine::Vector3{20.0f, 0.0f, 0.0f});
    ASSERT_NE(fuel, nullptr);
    ASSERT_NE(station, nullptr);
    // Up to MaxTrucks (4): both free trucks, saved with the station and on each truck's row.
    EXPECT_EQ(station->AssignedVehicleCount(), 2);
    EXPECT_EQ(depot->AllTrucks()[0]->AssignedServiceEquipment(), station);
    EXPECT_EQ(Query("SELECT assigned_truck_count FROM fuel_station WHERE buildable_uid = '" + station->UID() + "';"), (Rows{{"2"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM vehicle WHERE assigned_service_equipment = '" + station->UID() + "';"), (Rows{{"2"}}));
    EXPECT_FLOAT_EQ(fuel->Twin().CurrentFuel().Value(), static_cast<float>(fuel->Capacity())) << "a new depot starts full";
    EXPECT_GT(fuel->Capacity(), 0);
    EXPECT_EQ(station->GetGreyModeBubbleInfoText(), "1 links");
    // The view counts the open depots that supply the station, while the twin lists the linked
    // ones. They agree as long as the depot is open.
    EXPECT_EQ(station->SupplyingDepotCount(), 1);
    EXPECT_EQ(station->Twin().FuelDepots().size(), 1u);

    // Closing the depot keeps the link; the station no longer counts it as supplying.
    ASSERT_TRUE(fuel->ToggleClose(true, GameEngine::GetTime()));
    const auto& links = fuel->Twin().SuppliedFuelStations();
    EXPECT_NE(std::find(links.begin(), links.end(), station->UID()), links.end());
    // The link list holds station uids and does not change on closing; SuppliesStation also asks
    // that the depot be open.
    EXPECT_FALSE(fuel->SuppliesStation(station));
    EXPECT_EQ(station->SupplyingDepotCount(), 0);
    engine::EngineLoop::Step();
    EXPECT_FALSE(UIElementsDisplayer::FuelStationSupplyShown(station)) << "no flight needs fuel yet";
    // A flight whose contract needs fuel makes the station's supply display appear on the next
    // frame. It then shows 0, because the one linked depot is closed.
    PlanFlight({"fuel"});
    engine::EngineLoop::Step();
    EXPECT_EQ(UIElementsDisplayer::FuelStationSupplyShown(station), 0);
}

TEST_F(ServiceBuildings, AssignmentCountsAreBoundedAndLoweringReleasesOnlyAvailableTrucks) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    Registry().AddDefaultBuildablesToGame();
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    // The depot is filled to one slot short of its limit, to check CanAddNewTruck on both sides of
    // it.
    for (int i = 0; i < 3; ++i) depot->AddNewTruck(VehicleType::CateringTruck);
    EXPECT_TRUE(depot->CanAddNewTruck()) << "4 slots, 3 vehicles";
    // No kind of vehicle: an argument error naming the type, nothing bought.
    for (const VehicleType bad : {VehicleType::None, static_cast<VehicleType>(17)}) {
        // The exception is caught by hand, because its text is checked too: it must name the
        // argument.
        try {
            depot->AddNewTruck(bad);
            ADD_FAILURE() << "no error for vehicle type " << static_cast<int>(bad);
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("truckType"), std::string::npos) << error.what();
        }
    }
    // The two refused calls must not have used up a slot or left a half-made vehicle.
    EXPECT_EQ(depot->TruckCount(), 3);
    depot->AddNewTruck(VehicleType::CateringTruck);
    EXPECT_FALSE(depot->CanAddNewTruck()) << "4 slots, 4 vehicles";
    CateringBuilding* catering = Place<CateringBuilding>("catering_building", kFar + engine::Vector3{20.0f, 0.0f, 0.0f});
    // All four free trucks go to the new building at once, which is also the most the depot can
    // hold.
    ASSERT_EQ(catering->AssignedVehicleCount(), 4);

    // These are the nearest values outside the allowed range of 0 to MaxTrucks. They are refused
    // outright and not clamped: a request of -1 leaves four trucks, not none.
    for (const int32_t bad : {catering->MaxTrucks() + 1, -1}) {
        engine::LogCapture log;
        catering->SetAssignedTruckCount(bad);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Trying to set an incorrect number of trucks: " + std::to_string(bad)));
        EXPECT_EQ(catering->AssignedVehicleCount(), 4);
    }
    // Going from 4 to 2 frees two trucks, which stay in the depot; raising the count to 3 takes
    // one of them back.
    catering->SetAssignedTruckCount(2);
    EXPECT_EQ(catering->AssignedVehicleCount(), 2);
    catering->SetAssignedTruckCount(3);
    EXPECT_EQ(catering->AssignedVehicleCount(), 3);

    // While every truck serves, lowering releases none and closing is refused.
    auto setStatus = [catering](VehicleStatus status) {
        // Reaches the trucks through the building's twin, so it changes the three assigned ones
        // and not the fourth, which is free.
        for (EngineCateringTruck* truck : catering->Twin().AssignedVehicles()) truck->SetStatus(status);
    };
    setStatus(VehicleStatus::GoingToRamp);
    catering->SetAssignedTruckCount(0);
    // Only trucks with the status Available may be released. All three are under way, so the
    // request for 0 ends with 3 still assigned and no truck is taken from its flight.
    EXPECT_EQ(catering->AssignedVehicleCount(), 3);
    EXPECT_FALSE(catering->ToggleClose(true, GameEngine::GetTime()));
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, platform::Localization::Translate(CateringBuilding::kCannotCloseKey));
    EXPECT_FALSE(catering->Twin().Closed().Value());
    // The trucks have to be available again, or the closing further down would be refused as well.
    setStatus(VehicleStatus::Available);

    // A depot holding vehicles can be neither closed nor stashed.
    EXPECT_FALSE(depot->ToggleClose(true, GameEngine::GetTime()));
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, platform::Localization::Translate(VehicleDepot::TrucksCloseWarningKey));
    EXPECT_FALSE(depot->CanStash());

    // Closing the building releases every truck and saves 0; reopening assigns none.
    ASSERT_TRUE(catering->ToggleClose(true, GameEngine::GetTime()));
    // Closing goes through the same release as lowering the count, so it takes effect only when
    // every truck can go.
    EXPECT_EQ(catering->AssignedVehicleCount(), 0);
    EXPECT_EQ(Query("SELECT assigned_truck_count FROM catering_building WHERE buildable_uid = '" + catering->UID() + "';"), (Rows{{"0"}}));
    ASSERT_TRUE(catering->ToggleClose(false, GameEngine::GetTime()));
    // The trucks released by closing are free again, yet the reopened building leaves them alone.
    // They return only through SetAssignedTruckCount.
    EXPECT_EQ(catering->AssignedVehicleCount(), 0);
}

TEST_F(ServiceBuildings, SellingADepotEarnsItsVehiclesAndDeletesTheirRows) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    Registry().AddDefaultBuildablesToGame();
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    // Bought before the station is placed, this truck is taken by it. The second one, bought
    // afterwards, stays free, because the station takes free trucks when it is placed and not at
    // later purchases.
    depot->AddNewTruck(VehicleType::FuelTruck);
    FuelStation* station = Place<FuelStation>("fuel_station", kFar + engine::Vector3{20.0f, 0.0f, 0.0f});
    depot->AddNewTruck(VehicleType::FuelTruck);
    ASSERT_EQ(station->AssignedVehicleCount(), 1) << "one assigned, one free";
    // Price, balance, refund and uid are all read before the sale, which removes the vehicles and
    // the depot. Both trucks are of one kind, so one price serves for both.
    const int64_t price = depot->AllTrucks()[0]->Info->SellingPrice();
    const int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    const int64_t refund = depot->GetRefundValue();
    const std::string uid = depot->UID();
    ASSERT_TRUE(depot->TrySell());
    // The depot's refund and the vehicles' prices add up. The assigned truck earns as much as the
    // free one.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + refund + 2 * price);
    EXPECT_EQ(station->AssignedVehicleCount(), 0);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM vehicle WHERE associated_vehicle_depot = '" + uid + "';"), (Rows{{"0"}}));
    // Each vehicle is booked as its own operation, so two rows of the single price are expected
    // and not one row of the sum.
    EXPECT_EQ(Query("SELECT value FROM financial_operation WHERE operation_id = 'VehicleSale';"),
              (Rows{{std::to_string(price)}, {std::to_string(price)}}));
}

TEST_F(ServiceBuildings, ASoldVehicleIsLoggedLeavesItsBuildingAndItsRowAndEarnsItsPriceOnceButTheLastStairTruckStays) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    GameInitializationStatus::FirebaseInitialized().Raise();
    // The default airport is left out here, so the two vehicles bought below are the only ones.
    // The amount in the sale event and the check for the last stair truck depend on that.
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    DepotVehicle* fuel = depot->AddNewTruck(VehicleType::FuelTruck);
    FuelStation* station = Place<FuelStation>("fuel_station", kFar + engine::Vector3{20.0f, 0.0f, 0.0f});
    DepotVehicle* stairs = depot->AddNewTruck(VehicleType::StairTruck);
    ASSERT_TRUE(fuel && stairs && fuel->View && stairs->View);
    ASSERT_EQ(station->AssignedVehicleCount(), 1);
    // The id, price and balance are copied now, as the vehicle's record must not be read after the
    // sale.
    const std::string fuelId = fuel->Id();
    const int64_t price = fuel->Info->SellingPrice();
    const int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);

    ASSERT_TRUE(fuel->View->CanBeSold());
    // The sale starts from the vehicle's view, and it has to reach the depot's list, the station's
    // assignment, the save and the player's money.
    fuel->View->Sell();
    EXPECT_EQ(depot->TruckCount(), 1);
    EXPECT_EQ(station->AssignedVehicleCount(), 0);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + price);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM vehicle WHERE vehicle_id = '" + fuelId + "';"), (Rows{{"0"}}));
    EXPECT_EQ(Query("SELECT value FROM financial_operation WHERE operation_id = 'VehicleSale';"), (Rows{{std::to_string(price)}}));
    int sold = 0;
    for (const auto& event : platform::AnalyticsService::Events()) {
        // Other events may have been recorded as well, so they are filtered by name, and the
        // counter makes sure that exactly one sale was reported.
        if (event.name != VehicleDepot::VehicleSoldEvent) continue;
        ++sold;
        // The parameters are compared by position: the amount first, then the type. The amount is
        // 2 because the fuel truck itself is still counted.
        EXPECT_EQ(event.parameters[0], (std::pair<std::string, std::string>{"vehicle_amount", "2"})) << "counted before the sale";
        EXPECT_EQ(event.parameters[1], (std::pair<std::string, std::string>{"vehicle_type_sold", "FuelTruck"}));
    }
    EXPECT_EQ(sold, 1);

    // The airport's only stair truck: refused with the feedback popup, nothing sold.
    EXPECT_FALSE(stairs->View->CanBeSold());
    ASSERT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text,
              StringUtils::Replace(platform::Localization::Translate("FloatingText/Equipment/LastEquipmentError"), "#EQUIPMENT",
                                   platform::Localization::Translate("BaseTranslation/StairTruck")));
    // Closed by hand, so that the last check shows whether the second CanBeSold call opened a
    // popup of its own.
    UIManager::CloseGenericFeedbackPopup();
    DepotVehicle* second = depot->AddNewTruck(VehicleType::StairTruck);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(stairs->View->CanBeSold()) << "one of two";
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible());
}

TEST_F(ServiceBuildings, ANewVehicleTakesTheFirstFreeIndexAndAnAssignmentIsWrittenOnlyOnceTheSaveIsLoaded) {
    // Still loading: an assignment writes nothing, an unassignment always writes.
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    // These pointers are to the depot's own records. The one at position 2 is sold near the end
    // and not used after that.
    std::vector<DepotVehicle*> trucks;
    for (int i = 0; i < 4; ++i) trucks.push_back(depot->AddNewTruck(VehicleType::FuelTruck));
    // SaveFileLoaded has not been raised yet, so the station takes its trucks in memory only.
    FuelStation* station = Place<FuelStation>("fuel_station", kFar + engine::Vector3{20.0f, 0.0f, 0.0f});
    ASSERT_GE(station->AssignedVehicleCount(), 1);
    // Any assigned truck will do; the loop ends up with the last one found.
    DepotVehicle* assigned = nullptr;
    for (DepotVehicle* truck : trucks)
        if (truck->AssignedServiceEquipment()) assigned = truck;
    ASSERT_NE(assigned, nullptr);
    // A null column is turned into an empty string, so that it can be compared as text.
    const std::string sql = "SELECT IFNULL(assigned_service_equipment, '') FROM vehicle WHERE vehicle_id = '" + assigned->Id() + "';";
    EXPECT_EQ(Query(sql), (Rows{{""}})) << "assigned while the save loads: not written";
    // A value is planted in the row first. Without it the row would be empty anyway, and the check
    // could not tell a written unassignment from one that was skipped.
    UserSaveManager::UserSave()->UpdateAssignedServiceEquipment(assigned->Id(), std::string("stale"));
    VehicleDepot::UnassignServiceEquipment(*assigned);
    EXPECT_EQ(Query(sql), (Rows{{""}})) << "unassigned: written even while loading";
    GameInitializationStatus::SaveFileLoaded().Raise();
    // The same kind of assignment as before, but with the save loaded, and now the station's uid
    // reaches the row.
    VehicleDepot::SetServiceEquipment(*assigned, station);
    EXPECT_EQ(Query(sql), (Rows{{station->UID()}}));

    // Numbered 1, 2, 3, 4; with the third sold, the next one is 3.
    std::vector<int32_t> indexes;
    for (const auto& truck : depot->AllTrucks()) indexes.push_back(truck->Index());
    EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2, 3, 4}));
    // The vehicle at position 2 carries the index 3. Its sale leaves 1, 2 and 4, so the next index
    // is the gap at 3 and not 5, the highest plus one.
    trucks[2]->View->Sell();
    EXPECT_EQ(depot->GetNextAvailableIndex(VehicleType::FuelTruck), 3);
    EXPECT_EQ(depot->AddNewTruck(VehicleType::FuelTruck)->Index(), 3);
}

TEST_F(ServiceBuildings, AVehicleIdTheSaveHoldsIsDrawnAgainAndTheSelectedVehicleShowsItsBubble) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    // Vehicle ids are built from the depot's uid, the kind, the game time and a random number. The
    // game time stands still here, so only the random number can tell two ids apart.
    const std::string stem = depot->UID() + "_CateringTruck_" + std::to_string(GameEngine::GetTime()) + "_";
    // The draw that comes next, held by a row of the save already.
    const engine::Random::State state = engine::Random::state();
    // The number is drawn and the generator is then put back to its earlier state, so AddNewTruck
    // draws the same number first and meets the id already in the save.
    const std::string taken = stem + std::to_string(engine::Random::Range(0, 1000));
    engine::Random::SetState(state);
    // Written directly to the table under another depot's name, so the id exists in the save but
    // not among this depot's vehicles. The check for a free id must therefore ask the save.
    UserSaveManager::UserSave()->Database().ExecuteWrite("INSERT INTO vehicle (vehicle_id, vehicle_type, creation_time, associated_vehicle_depot, assigned_agents) VALUES ('" +
                                                    taken + "', 'CateringTruck', 0, 'elsewhere', 0);");
    DepotVehicle* truck = depot->AddNewTruck(VehicleType::CateringTruck);
    ASSERT_NE(truck, nullptr);
    EXPECT_NE(truck->Id(), taken);
    // A search that may match only at position 0 tests for the prefix: the new id differs just in
    // its random ending.
    EXPECT_EQ(truck->Id().rfind(stem, 0), 0u) << truck->Id();
    EXPECT_EQ(Query("SELECT COUNT(*) FROM vehicle WHERE vehicle_id = '" + truck->Id() + "';"), (Rows{{"1"}}));

    // Selected (a tap in the airfield view), it shows its load bubble through the HUD's pool.
    GameInitializationStatus::TagGameAsReady();
    // The bubble is looked up by this interface of the view, so the same interface pointer has to
    // be passed to ShownFor below.
    auto* view = dynamic_cast<IVehicleBubbleSource*>(truck->View);
    ASSERT_NE(view, nullptr);
    auto* focusable = truck->Object->GetComponent<FocusableObject>();
    ASSERT_NE(focusable, nullptr);
    ASSERT_NE(truck->Object->GetComponent<engine::SphereCollider>(), nullptr);
    // The object gets one frame before its selectable state is read.
    engine::EngineLoop::Step(1, 0.1);
    EXPECT_TRUE(focusable->IsSelectable().Value()) << "the airfield view";
    ObjectFocuser::SetObjectSelected(focusable);
    IUIElement* bubble = UIElementsDisplayer::ShownFor(UIElementsDisplayer::UiElementType::TruckBubbleInfo, view);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(UIElementsDisplayer::Behaviour(bubble)->ShownText(), view->GetFormattedCurrentLoadBubbleInfo());
    // The text must end with this tag, which is 17 characters long, so its last occurrence starts
    // 17 before the end.
    EXPECT_EQ(view->GetFormattedCurrentLoadBubbleInfo().rfind("<sprite=8 tint=1>"), view->GetFormattedCurrentLoadBubbleInfo().size() - 17);
    // Leaving the exterior view changes the selectable state at once; no frame is stepped in
    // between.
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_FALSE(focusable->IsSelectable().Value()) << "the terminal view";
}

TEST_F(ServiceBuildings, AnInspectionBuildingTakesNoCarWhenNewAndReleasesItsCarsWhenSold) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    Registry().AddDefaultBuildablesToGame();
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    // The car is bought first and is free when the building is placed. The count of 0 below is
    // therefore the building's own rule and not a lack of cars.
    DepotVehicle* car = depot->AddNewTruck(VehicleType::InspectionCar);
    ASSERT_NE(car, nullptr);
    InspectionBuilding* inspection = Place<InspectionBuilding>("inspection_building", kFar + engine::Vector3{20.0f, 0.0f, 0.0f});
    EXPECT_EQ(inspection->AssignedVehicleCount(), 0) << "cars come only through the assignment counter";
    inspection->SetAssignedTruckCount(1);
    EXPECT_EQ(car->AssignedServiceEquipment(), inspection);
    // Selling the building must let go of the car, which stays in its depot with its row.
    ASSERT_TRUE(inspection->TrySell());
    EXPECT_EQ(car->AssignedServiceEquipment(), nullptr);
    // The comparison yields 1 for a null column, so this tells a cleared assignment from an empty
    // text.
    EXPECT_EQ(Query("SELECT assigned_service_equipment IS NULL FROM vehicle WHERE vehicle_id = '" + car->Id() + "';"), (Rows{{"1"}}));
}

TEST_F(ServiceBuildings, DepotAgentsGoToTheVehiclesOnlyOnceTheyCoverEveryNeedAndNeverBelowZero) {
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    for (int i = 0; i < 3; ++i) depot->AddNewTruck(VehicleType::CateringTruck);
    // Reads the agents of each vehicle in the depot's order. The order matters, since extra agents
    // go to the first vehicle in need.
    auto agents = [depot] {
        std::vector<int32_t> each;
        for (const auto& truck : depot->AllTrucks()) each.push_back(truck->Engine->AssignedAgentsCount().Value());
        return each;
    };
    // Every vehicle needs 1: take them all away, the depot down to 2.
    for (const auto& truck : depot->AllTrucks()) truck->Engine->AssignAgents(-1);
    depot->Twin().LoadMaintenanceAgentsAssignedFromSave(2);
    // The three vehicles need 3 agents together. With 2 nothing is handed out, not even to the
    // first two vehicles.
    depot->UpdateMaintenanceAgentsAssigned(2);
    EXPECT_EQ(agents(), (std::vector<int32_t>{0, 0, 0})) << "2 do not cover the need of 3";
    // Going from 2 to 3 covers the whole need, but only the increase of 1 is passed on, so the
    // result is 1, 0, 0 and not 1, 1, 1.
    depot->UpdateMaintenanceAgentsAssigned(3);
    EXPECT_EQ(agents(), (std::vector<int32_t>{1, 0, 0})) << "the 1 extra agent, to the first vehicle";
    depot->UpdateMaintenanceAgentsAssigned(1);
    EXPECT_EQ(agents(), (std::vector<int32_t>{1, 0, 0})) << "lowering never takes agents back";
    // The depot's count is set to 0 while the first vehicle still has an agent. Removing that
    // vehicle must then leave the count at 0 and not bring it to -1.
    depot->Twin().LoadMaintenanceAgentsAssignedFromSave(0);
    depot->RemoveSingleVehicle(*depot->AllTrucks()[0]);
    EXPECT_EQ(depot->Twin().MaintenanceAgentsAssigned.Value(), 0);
    EXPECT_EQ(depot->TruckCount(), 2);
}

TEST_F(ServiceBuildings, ASavedAirportGetsBackItsVehiclesAssignedAndItsStocks) {
    Registry().AddDefaultBuildablesToGame();
    VehicleDepot* depot = First(Registry().VehicleDepots());
    // The default airport's depot comes with one vehicle for each of its three service buildings,
    // each already assigned.
    ASSERT_EQ(depot->TruckCount(), 3);
    CateringBuilding* catering = First(Registry().CateringBuildings());
    FuelDepot* fuel = First(Registry().FuelDepots());
    const std::string cateringUid = catering->UID();
    // These stocks are written straight to the save and differ from the live ones, so after the
    // restart they can only have come from the rows.
    UserSaveManager::UserSave()->UpdateCurrentMeals(cateringUid, 12.5f);
    UserSaveManager::UserSave()->UpdateFuelForDepot(fuel->UID(), 321.0f);
    // Each building's upgrade rows carry its own uid (not its configuration id), so that they find it again.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid IN ('catering_building', 'fuel_station', "
                    "'fuel_depot', 'inspection_building', 'vehicle_depot');"),
              (Rows{{"0"}}));
    // The building's three upgrade rows are filed under its own uid. The capacity level checked
    // after the restart depends on finding them there.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid = '" + cateringUid + "';"), (Rows{{"3"}}));
    // A vehicle short of agents comes back short.
    UserSaveManager::UserSave()->UpdateVehicleAgents(depot->AllTrucks()[0]->Id(), 0);
    // Sorted by id, because the rows are deleted and written again below and would otherwise come
    // back in another order.
    const std::string allRows = "SELECT * FROM vehicle ORDER BY vehicle_id;";
    const Rows saved = Query(allRows);

    Restart();
    Registry().LoadBuildablesFromSave(*UserSaveManager::UserSave());
    // The earlier pointers belonged to the process before the restart, so both buildings are
    // looked up again.
    depot = First(Registry().VehicleDepots());
    catering = First(Registry().CateringBuildings());
    ASSERT_EQ(depot->TruckCount(), 3);
    // The vehicles' own records (on their scene objects) give back the rows they were read from.
    for (const auto& truck : depot->AllTrucks()) {
        // Each restored record must have a living view on its scene object, as the following
        // checks read through it.
        ASSERT_NE(truck->LiveView(), nullptr);
        EXPECT_EQ(truck->LiveView()->VehicleId(), truck->Id());
        EXPECT_EQ(truck->LiveView()->AssociatedVehicleDepot(), depot);
        // Indexes count within a kind, so the three different vehicles all have the index 1.
        EXPECT_EQ(truck->LiveView()->VehicleIndex(), 1) << "one vehicle of each kind";
        EXPECT_NE(truck->LiveView()->ParkingSpot(), nullptr);
        // The assigned flag belongs to the service vehicles' interface; a vehicle of another sort
        // would give null and be passed over.
        if (auto* service = dynamic_cast<IServiceVehicle*>(truck->LiveView())) {
            EXPECT_TRUE(service->Assigned()) << truck->Id();
        }
        // Written again from the vehicle, its row is the one read.
        UserSaveManager::UserSave()->RemoveVehicle(truck->Id());
        // Each row is deleted and written again from the live vehicle. Comparing the whole table
        // afterwards shows that no column is lost or changed between reading and saving.
        UserSaveManager::UserSave()->AddVehicle(truck->Save());
    }
    EXPECT_EQ(Query(allRows), saved);
    EXPECT_EQ(catering->AssignedVehicleCount(), 1);
    EXPECT_EQ(Registry().FuelStations().front()->AssignedVehicleCount(), 1);
    EXPECT_EQ(First(Registry().InspectionBuildings())->AssignedVehicleCount(), 1);
    // The row was saved with 0 agents, so the vehicle must not be topped up to its need while it
    // is restored.
    EXPECT_EQ(depot->AllTrucks()[0]->Engine->AssignedAgentsCount().Value(), 0);
    EXPECT_FALSE(depot->AllTrucks()[0]->Engine->HasRequiredAgents());
    EXPECT_FLOAT_EQ(catering->Twin().CurrentMeals().Value(), 12.5f);
    ASSERT_NE(catering->Twin().EngineCateringCapacity(), nullptr);
    EXPECT_EQ(catering->Twin().EngineCateringCapacity()->GetCurrentUpgradeIndex(), 1);
    // The restored depot holds the saved 321 and not a full tank, which is what a newly placed
    // depot starts with.
    EXPECT_FLOAT_EQ(First(Registry().FuelDepots())->Twin().CurrentFuel().Value(), 321.0f);

    // A vehicle whose building is gone comes back unassigned.
    Query("DELETE FROM catering_building;");
    Restart();
    Registry().LoadBuildablesFromSave(*UserSaveManager::UserSave());
    depot = First(Registry().VehicleDepots());
    ASSERT_EQ(depot->TruckCount(), 3);
    int unassigned = 0;
    // Adds 1 for each vehicle without a building. The fuel truck and the inspection car keep
    // theirs, so the sum is 1.
    for (const auto& truck : depot->AllTrucks()) unassigned += truck->AssignedServiceEquipment() ? 0 : 1;
    EXPECT_EQ(unassigned, 1);
}

TEST_F(ServiceBuildings, TextsRoundTheStocksDownAndTheFlightCapacityHalfToEven) {
    Registry().AddDefaultBuildablesToGame();
    CateringBuilding* catering = First(Registry().CateringBuildings());
    // 12.7 tells rounding down from rounding to nearest: the texts must say 12, where rounding to
    // nearest would give 13. The detail line still prints one decimal.
    catering->Twin().SetCurrentMeals(12.7f);
    EXPECT_EQ(catering->GetFormattedPerformanceDetail(), "12.0 / " + std::to_string(catering->Capacity()));
    EXPECT_EQ(catering->GetGreyModeBubbleInfoText(), "+12 <sprite=8>");
    catering->Twin().Closed().SetValue(true);
    // A closed building gives an empty bubble text, even though its meals are still there.
    EXPECT_EQ(catering->GetGreyModeBubbleInfoText(), "");
    // Both values are exact in binary and lie halfway between two results. Half to even gives 1.12
    // and 1.38, whereas rounding halves up would turn the first into 1.13.
    EXPECT_EQ(FuelStation::FormatFlightCapacity(1.125), "1.12");
    EXPECT_EQ(FuelStation::FormatFlightCapacity(1.375), "1.38");
}

// The flight capacity the stations share is kept between readings (the maintenance list reads it
// every frame) and follows at once each change that moves it: the kept figure and the details line
// are always the station's own reckoning, within one frame and one game time.
TEST_F(ServiceBuildings, TheKeptFlightCapacityFollowsEachChangeAtOnce) {
    // Start does not set the contract generation's configuration, so a test that reckons real
    // capacities sets it itself.
    ContractGeneration::SetConfig(ContentPack::Current()->Get<ContractGenerationConfig>());
    // A text of the test's own, with the placeholder for the figure, keeps the expected line
    // independent of the pack's translations.
    platform::Localization::LoadFromJson("English", R"({"Menus": {"PopupInfos": {"FuelStation": {"General": {"FlightCapacity": "#FLIGHTS flights"}}}}})");
    Registry().AddDefaultBuildablesToGame();
    FuelDepot* first = Place<FuelDepot>("fuel_depot", kFar);
    FuelStation* station = Place<FuelStation>("fuel_station", kFar + engine::Vector3{10.0f, 0.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(station, nullptr);
    // Filled by the second step and used by the later ones, so the steps work only in the order of
    // the table.
    FuelDepot* second = nullptr;
    std::string suffix = " flights";
    // One change to the airport and the direction in which it must move the figure.
    struct Step {
        const char* name;
        std::function<void()> change;
        int moves;  // +1 the figure rises, -1 it falls, 0 either
    };
    // The steps build on each other and share the locals by reference. The second depot stands
    // about 7 units from the station (5 along x and 5 along z), so it is within reach. Closing the
    // first depot and selling the second leaves no supplier. The last step changes the text but
    // not the figure, which shows that the finished line follows the language too.
    const Step steps[] = {
        {"first reading", [] {}, 0},
        {"a second depot within reach", [&] { second = Place<FuelDepot>("fuel_depot", kFar + engine::Vector3{15.0f, 0.0f, 5.0f}); }, +1},
        {"its capacity upgraded", [&] { second->Twin().EngineFuelDepotCapacity()->UpgradeTimes().Add(GameEngine::GetTime()); }, +1},
        {"the first depot closed", [&] { first->Twin().Closed().SetValue(true); }, -1},
        {"a ramp placed", [&] { Place<Ramp>("ramp_short_haul", kFar + engine::Vector3{-400.0f, 0.0f, 0.0f}); }, 0},
        {"the second depot sold", [&] { ASSERT_TRUE(second->TrySell()); }, -1},
        {"the texts changed",
         [&] {
             platform::Localization::LoadFromJson("English", R"({"Menus/PopupInfos/FuelStation/General/FlightCapacity": "#FLIGHTS vols"})");
             suffix = " vols";
         },
         0},
    };
    double before = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Reading the kept figure before the change makes sure one is stored, so that a stale
        // value would show up afterwards.
        const double kept = station->KeptFlightCapacity();
        step.change();
        const double now = station->CalculateFlightCapacity();
        // Compared for exact equality, with no frame stepped and no game time passed since the
        // change: the kept figure may not lag even within a frame.
        EXPECT_EQ(station->KeptFlightCapacity(), now);
        EXPECT_EQ(station->GetFormattedPerformanceDetail(), FuelStation::FormatFlightCapacity(now) + suffix);
        // The direction is checked as well, since a change that moved nothing would let the
        // comparison above pass without proving anything.
        if (step.moves > 0) {
            EXPECT_GT(now, kept);
        } else if (step.moves < 0) {
            EXPECT_LT(now, kept);
        }
        // After the loop this holds the figure of the last step.
        before = now;
    }
    EXPECT_EQ(before, 0.0) << "no open depot is left";
}

TEST_F(ServiceBuildings, FlightCapacityIsZeroWithoutRampOrAircraftOfTheHaul) {
    FuelDepot* fuel = Place<FuelDepot>("fuel_depot", kFar);
    FuelStation* station = Place<FuelStation>("fuel_station", kFar + engine::Vector3{10.0f, 0.0f, 0.0f});
    // On the view this is a number, unlike the twin's list of station uids under the same name.
    // The link exists, so the zero below comes from the missing ramp.
    ASSERT_EQ(fuel->SuppliedFuelStations(), 1);
    EXPECT_EQ(station->CalculateFlightCapacity(), 0.0) << "no placed ramp";
    // No enumerator has this value, so no aircraft model matches, and the average over nothing has
    // to be 0 and not a division by zero.
    EXPECT_EQ(FuelStation::AverageRefuelQuantityByHaul(static_cast<HaulType>(99)), 0.0) << "no model of the haul";

    // Trucks, a level and a supplying depot, but no ramp: no flow figure either.
    UseTruckLevels();
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar + engine::Vector3{-20.0f, 0.0f, 0.0f});
    depot->AddNewTruck(VehicleType::FuelTruck);
    // The station was placed before the truck was bought and took none by itself, so the truck is
    // assigned explicitly.
    station->SetAssignedTruckCount(1);
    ASSERT_EQ(station->AssignedVehicleCount(), 1);
    EXPECT_EQ(station->CalculateFlowCapacity(), 0.0) << "no placed ramp";
}

TEST_F(ServiceBuildings, FlowCapacityCountsTheTrucksServiceAndTripsAndIsZeroWithoutTruckOrSupplier) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    ContractGeneration::SetConfig(ContentPack::Current()->Get<ContractGenerationConfig>());
    UseTruckLevels();
    // Supplies the ramps: without one the flow figure would be 0 whatever the trucks do.
    Registry().AddDefaultBuildablesToGame();
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    depot->AddNewTruck(VehicleType::FuelTruck);
    depot->AddNewTruck(VehicleType::FuelTruck);
    FuelDepot* fuel = Place<FuelDepot>("fuel_depot", kFar + engine::Vector3{10.0f, 0.0f, 0.0f});
    FuelStation* station = Place<FuelStation>("fuel_station", kFar + engine::Vector3{20.0f, 0.0f, 0.0f});
    ASSERT_EQ(station->AssignedVehicleCount(), 2);
    ASSERT_EQ(station->SupplyingDepotCount(), 1);

    // Ramps are counted by haul, with the enumerator's value, 0 to 2, as the index.
    int ramps[3] = {0, 0, 0};
    for (Ramp* ramp : Registry().Ramps()) ++ramps[static_cast<int>(ramp->Twin().HaulType())];
    // Held as a floating-point number for the formula below.
    const double rampCount = Registry().Ramps().Count();
    ASSERT_GT(rampCount, 0.0);
    // The two buildings are placed 10 units apart, which makes d 0.01.
    const double d = engine::Vector3::Distance(station->transform()->Position(), fuel->transform()->Position()) / 1000.0;
    // Divided by 16.7 like the trucks' own flow speeds passed to the formula, so that filling a
    // truck and fuelling an aircraft are reckoned in the same unit.
    const double r = ServiceFlow::FromUpgrade(station->Twin().Flow()).GetFlowRate() / 16.7;
    ASSERT_GT(r, 0.0);
    // Two trucks of capacity c and flow speed f shuttling between the station and the depot.
    auto expected = [&](double c, double f) {
        double time = 0.0, quantity = 0.0;
        for (int h = 0; h < 3; ++h) {
            // A haul without a ramp adds nothing. Skipping it also keeps its average, which may be
            // 0, out of the division by q below.
            if (ramps[h] == 0) continue;
            const double q = FuelStation::AverageRefuelQuantityByHaul(static_cast<HaulType>(h));
            // An aircraft that needs less than a truckload costs just the pumping time. From a
            // full load on, the pumping and a refill are counted once per load: with c = 10000, a
            // q of 25000 gives 2.5 loads, rounded up to 3. A q of exactly c already takes this
            // second branch, with one refill.
            const double t = q < c ? q / f : (q / f + c / r) * std::ceil(q / c);
            // Each haul weighs in with its number of ramps, both in time and in fuel.
            time += (t + d / (q / 60.0)) * ramps[h];
            quantity += q * ramps[h];
        }
        // The rounds both trucks need together: 30000 of fuel at 10000 a truck is 1.5, rounded up
        // to 2. The first round starts with full trucks, so the next line charges the distance for
        // one round less.
        const double trips = std::ceil(quantity / (c * 2.0));
        return 60.0 / (time / 2.0 + (trips - 1.0) * d) * rampCount;
    };
    EXPECT_GT(station->CalculateFlowCapacity(), 0.0);
    // The first level's trucks carry 10000 at a flow of 20. The tolerance allows for a different
    // order of the floating-point operations, nothing more.
    EXPECT_NEAR(station->CalculateFlowCapacity(), expected(10000.0, 20.0 / 16.7), 1e-9);
    // The second level's trucks carry 20000 at 35 a second; the station's trucks take it at once.
    GlobalUpgradesManager::FuelTruckLevel()->UpgradeTimes().Add(GameEngine::GetTime());
    EXPECT_NEAR(station->CalculateFlowCapacity(), expected(20000.0, 35.0 / 16.7), 1e-9);
    // Makes sure the two expected figures really differ, so that the check after the upgrade could
    // not pass on the old level.
    EXPECT_GT(expected(20000.0, 35.0 / 16.7), expected(10000.0, 20.0 / 16.7));

    // Each condition is taken away alone: first the supplier, with the trucks still assigned, and
    // then, with the depot open again, the trucks.
    ASSERT_TRUE(fuel->ToggleClose(true, GameEngine::GetTime()));
    EXPECT_EQ(station->CalculateFlowCapacity(), 0.0) << "the closed depot supplies no more";
    ASSERT_TRUE(fuel->ToggleClose(false, GameEngine::GetTime()));
    EXPECT_GT(station->CalculateFlowCapacity(), 0.0);
    station->SetAssignedTruckCount(0);
    EXPECT_EQ(station->CalculateFlowCapacity(), 0.0) << "no truck";
}

TEST_F(ServiceBuildings, ABoughtTruckLevelReachesTheDepotsVehiclesOfItsKindOnly) {
    UseTruckLevels();
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    DepotVehicle* fuelTruck = depot->AddNewTruck(VehicleType::FuelTruck);
    DepotVehicle* cateringTruck = depot->AddNewTruck(VehicleType::CateringTruck);
    ASSERT_NE(fuelTruck, nullptr);
    ASSERT_NE(cateringTruck, nullptr);
    // Both kinds start at their first level, so the change below is due to the purchase.
    EXPECT_EQ(fuelTruck->Engine->GetVehicleInfo()->Id(), "fuel_truck_1");
    // Kept as a pointer, so that the later check shows the catering truck still has the very same
    // info object.
    VehicleInfo* catering = cateringTruck->Engine->GetVehicleInfo();
    GlobalUpgradesManager::FuelTruckLevel()->UpgradeTimes().Add(GameEngine::GetTime());
    EXPECT_EQ(fuelTruck->Engine->GetVehicleInfo()->Id(), "fuel_truck_2");
    EXPECT_EQ(cateringTruck->Engine->GetVehicleInfo(), catering) << "another kind's level";
    // A truck bought after the upgrade must start at the current level and not at the first one.
    DepotVehicle* later = depot->AddNewTruck(VehicleType::FuelTruck);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Engine->GetVehicleInfo()->Id(), "fuel_truck_2") << "bought after the purchase";
}

TEST_F(ServiceBuildings, TheNoTruckBubbleWaitsForTheGameToBeReadyThenFollowsTheAssignedCars) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    InspectionBuilding* inspection = Place<InspectionBuilding>("inspection_building", kFar);
    ASSERT_NE(inspection, nullptr);
    // A flight that needs the inspection gives the bubble its reason, so before the game is ready
    // only the missing status holds it back.
    PlanFlight({"inspection"});
    // Two frames give the bubble every chance to appear too early.
    engine::EngineLoop::Step();
    engine::EngineLoop::Step();
    EXPECT_FALSE(UIElementsDisplayer::TruckNotAssignedShown(inspection)) << "not before the game is ready";
    GameInitializationStatus::TagGameAsReady();
    // No frame is stepped after the game becomes ready, so the bubble must come from the status
    // change itself.
    EXPECT_TRUE(UIElementsDisplayer::TruckNotAssignedShown(inspection)) << "at once when it is";

    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar + engine::Vector3{-20.0f, 0.0f, 0.0f});
    // Buying the car alone changes nothing for the building; the assignment on the next line is
    // what hides the bubble.
    ASSERT_NE(depot->AddNewTruck(VehicleType::InspectionCar), nullptr);
    inspection->SetAssignedTruckCount(1);
    EXPECT_FALSE(UIElementsDisplayer::TruckNotAssignedShown(inspection)) << "an assigned car hides it at once";
    inspection->SetAssignedTruckCount(0);
    // The car is still in the depot, but the bubble is about assigned cars, so it returns.
    EXPECT_TRUE(UIElementsDisplayer::TruckNotAssignedShown(inspection));
}

TEST_F(ServiceBuildings, CapacityMessagesCarryTheTotalOfEveryBuilding) {
    Registry().AddDefaultBuildablesToGame();
    // A second building of each kind makes the airport's total differ from the capacity of any
    // single one.
    Place<CateringBuilding>("catering_building", kFar);
    Place<FuelDepot>("fuel_depot", kFar + engine::Vector3{30.0f, 0.0f, 0.0f});
    std::vector<int32_t> meals;
    std::vector<int32_t> fuel;
    // The listeners are added after the placements, so they record only the two calls made below.
    platform::Messenger::AddListener<int32_t>(CateringBuilding::kMealsCapacityChanged, [&](int32_t total) { meals.push_back(total); });
    platform::Messenger::AddListener<int32_t>(FuelDepot::kFuelCapacityChanged, [&](int32_t total) { fuel.push_back(total); });
    // The expected totals are summed over the registry, which includes the default airport's
    // buildings.
    int32_t mealsTotal = 0;
    for (CateringBuilding* building : Registry().CateringBuildings()) mealsTotal += building->Capacity();
    int32_t fuelTotal = 0;
    for (FuelDepot* depot : Registry().FuelDepots()) fuelTotal += depot->Capacity();
    CateringBuilding::OnCapacityChanged();
    FuelDepot::OnCapacityChanged();
    // A list of exactly one entry checks two things: the total, and that one call sends one
    // message and not one per building.
    EXPECT_EQ(meals, (std::vector<int32_t>{mealsTotal}));
    EXPECT_EQ(fuel, (std::vector<int32_t>{fuelTotal}));
    // Guards the setup: with a single building the total and its own capacity would be the same,
    // and the test would prove nothing.
    EXPECT_GT(mealsTotal, First(Registry().CateringBuildings())->Capacity());
}

TEST_F(ServiceBuildings, ADepotWarnsBelowATenthOfFuel) {
    GameInitializationStatus::TagGameAsReady();  // the warnings show from game ready on
    FuelDepot* fuel = Place<FuelDepot>("fuel_depot", kFar);
    // The limit is the plain amount of 0.1 and not a tenth of the capacity. 0.05 lies below it and
    // warns.
    fuel->SetCurrentFuel(0.05f);
    ASSERT_TRUE(UIElementsDisplayer::AoeWarningShown(fuel).has_value());
    // Exactly 0.1 no longer warns, so the comparison is strict, and the warning goes without a
    // frame being stepped.
    fuel->SetCurrentFuel(0.1f);
    EXPECT_FALSE(UIElementsDisplayer::AoeWarningShown(fuel).has_value());
}

TEST_F(ServiceBuildings, ABoughtPushbackIsAnnouncedWithNoneAssigned) {
    // The purchase is read back from the analytics events, so the status they depend on is raised
    // first.
    GameInitializationStatus::FirebaseInitialized().Raise();
    VehicleDepot* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    ASSERT_NE(depot->AddNewTruck(VehicleType::PushBackTruck), nullptr);
    bool found = false;
    for (const auto& event : platform::AnalyticsService::Events()) {
        if (event.name != VehicleDepot::PushbackBoughtEvent) continue;
        found = true;
        // The new truck is already counted here, so the amount is 1, unlike the sale event, which
        // is counted before the vehicle leaves.
        EXPECT_EQ(event.parameters[0], (std::pair<std::string, std::string>{"pushback_amount", "1"}));
        EXPECT_EQ(event.parameters[2], (std::pair<std::string, std::string>{"pushback_assigned_amount", "0"}));
    }
    EXPECT_TRUE(found);
}

TEST_F(ServiceBuildings, AFuelOrderIsDeliveredAtTheFirstCheckAtOrAfterItsTimeAndWritten) {
    GameInitializationStatus::SaveFileLoaded().Raise();
    Registry().AddDefaultBuildablesToGame();
    FuelDepot* fuel = First(Registry().FuelDepots());
    // A known amount well below the capacity, so the whole order fits and the sum can be checked.
    fuel->SetCurrentFuel(100.0f);
    ASSERT_NE(OrderDeliveryManager::Instance(), nullptr) << "on the engine's object";
    const int64_t due = kStart + 3;
    // The order is set both in memory, where the delivery reads it, and in the save, whose row the
    // delivery has to clear.
    PlayerOrderData::CurrentFuelOrder().SetValue(std::make_shared<FuelOrderRow>(500, due));
    UserSaveManager::UserSave()->UpdateCurrentOrder(FuelOrderRow(500, due));

    // One check a second of real time: not before the delivery time.
    engine::EngineLoop::Step(1, 1.0);
    engine::EngineLoop::Step(1, 1.0);
    EXPECT_FALSE(FuelOrderDelivery::FuelIsNullEmpty());
    EXPECT_FLOAT_EQ(fuel->Twin().CurrentFuel().Value(), 100.0f);
    // The check runs on its own one-second rhythm and may come a step after the due time. The
    // limit of three steps lets the test fail instead of running on.
    for (int i = 0; i < 3 && !FuelOrderDelivery::FuelIsNullEmpty(); ++i) engine::EngineLoop::Step(1, 1.0);
    EXPECT_TRUE(FuelOrderDelivery::FuelIsNullEmpty());
    // 100 in the tank plus the 500 ordered.
    EXPECT_FLOAT_EQ(fuel->Twin().CurrentFuel().Value(), 600.0f);
    EXPECT_EQ(Query("SELECT current_fuel FROM fuel_depot;"), (Rows{{"600"}}));
    // A delivered order is not deleted; its row is kept and set to zeros.
    EXPECT_EQ(Query("SELECT fuel_quantity, delivery_time, time_reduction FROM fuel_order;"), (Rows{{"0", "0", "0"}}));

    // An empty order is refused.
    engine::LogCapture log;
    EXPECT_FALSE(FuelOrderDelivery::DeliverOrder(GameEngine::GetTime(), true));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, PlayerOrderData::kEmptyOrderError));
}

TEST_F(ServiceBuildings, AServiceIsAvailableOnceItsKindsOfBuildingStandAndRecountedWhenOneLeaves) {
    // The default airport is not placed in this test, so no building of any service stands yet.
    EXPECT_FALSE(PlayerServiceData::IsServiceAvailable("catering"));
    Place<CateringBuilding>("catering_building", kFar);
    EXPECT_TRUE(PlayerServiceData::IsServiceAvailable("catering")) << "one kind needed";

    // Fuel needs a depot and a station.
    FuelDepot* fuel = Place<FuelDepot>("fuel_depot", kFar + engine::Vector3{40.0f, 0.0f, 0.0f});
    // A depot alone is not enough: each kind the service needs must be there.
    EXPECT_FALSE(PlayerServiceData::IsServiceAvailable("fuel"));
    FuelStation* station = Place<FuelStation>("fuel_station", kFar + engine::Vector3{60.0f, 0.0f, 0.0f});
    EXPECT_TRUE(PlayerServiceData::IsServiceAvailable("fuel"));
    FuelStation* second = Place<FuelStation>("fuel_station", kFar + engine::Vector3{80.0f, 0.0f, 0.0f});
    // Takes the station out of the engine without selling it, so the object stays usable and the
    // first one can be added again below.
    second->RemoveFromGameEngine();
    EXPECT_TRUE(PlayerServiceData::IsServiceAvailable("fuel")) << "the other station still stands";
    station->RemoveFromGameEngine();
    EXPECT_FALSE(PlayerServiceData::IsServiceAvailable("fuel"));
    // Adding the same station back must count it once more, without a new placement.
    GameEngineBuildableManager::AddBuildableToEngines(station);
    EXPECT_TRUE(PlayerServiceData::IsServiceAvailable("fuel"));
    // The other half of the rule: a station without a depot makes the service unavailable too.
    fuel->RemoveFromGameEngine();
    EXPECT_FALSE(PlayerServiceData::IsServiceAvailable("fuel"));
}


// ---- The fuel order: ordering and delivery ------------------------------------------------------

TEST_F(ServiceBuildings, AFuelOrderIsPaidAndWrittenOnceAndRefusedWhilePendingOrUnaffordable) {
    // The live currency object, so that each case can set the balance directly and read what was
    // paid.
    Currency* dollars = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    ASSERT_NE(dollars, nullptr);
    const int64_t due = kStart + 600;
    // One attempt to order: the state before it, the order asked for, and the state expected after
    // it.
    struct Case {
        const char* name;
        int64_t balance;
        int32_t pending;  // fuel of an order already pending, 0 for none
        int32_t quantity;
        int32_t price;
        bool created;
        int64_t balanceAfter;
        int32_t fuelAfter;  // of the order then held, 0 for none
        const char* log;
    };
    // The cases differ in what stops the order. A pending order of 400 is refused with an error
    // although the money would do; a price of 300 against a balance of 100 is refused without an
    // error being checked. In both, the balance and the held order stay as they were.
    const Case cases[] = {
        {"created", 1000, 0, 500, 300, true, 700, 500, nullptr},
        {"second refused", 1000, 400, 500, 300, false, 1000, 400, PlayerOrderData::kOrderPendingError},
        {"unaffordable", 100, 0, 500, 300, false, 100, 0, nullptr},
        // The depot screen never orders nothing; an order of 0 is taken as given and is no order.
        {"no fuel", 1000, 0, 0, 300, true, 700, 0, nullptr},
    };
    // All cases share one save and one player, so the balance and the pending order are set anew
    // for each, in memory and in the save.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dollars->SetValue(c.balance);
        // The pending order is due one second before the new one, so the saved time also shows
        // which of the two is in the row.
        PlayerOrderData::CurrentFuelOrder().SetValue(std::make_shared<FuelOrderRow>(c.pending, c.pending ? due - 1 : 0));
        UserSaveManager::UserSave()->UpdateCurrentOrder(FuelOrderRow(c.pending, c.pending ? due - 1 : 0));
        // Payments of earlier cases stay in the table, so each case is judged by the difference
        // and not by the total.
        const Rows operationsBefore = Query("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'FuelOrder';");
        engine::LogCapture log;

        EXPECT_EQ(FuelOrderDelivery::CreateFuelOrder(c.quantity, due, c.price), c.created);
        EXPECT_EQ(dollars->Value(), c.balanceAfter);
        EXPECT_EQ(PlayerOrderData::CurrentFuelOrder().Value()->FuelQuantity(), c.fuelAfter);
        // After a success the row holds the new order, and after a refusal the pending one or
        // zeros.
        const std::string written = std::to_string(c.created ? c.quantity : c.pending);
        const std::string writtenDue = std::to_string(c.created ? due : (c.pending ? due - 1 : 0));
        EXPECT_EQ(Query("SELECT fuel_quantity, delivery_time, time_reduction FROM fuel_order;"), (Rows{{written, writtenDue, "0"}}));
        const int64_t paidRows = std::stoll(Query("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'FuelOrder';")[0][0]) -
                                 std::stoll(operationsBefore[0][0]);
        // One payment for a created order and none for a refused one. The order of 0 fuel counts
        // as created, so it is paid as well.
        EXPECT_EQ(paidRows, c.created ? 1 : 0);
        // A null entry means that no message is expected to be checked, not that the log must be
        // empty.
        if (c.log) {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, c.log));
        }
    }
}

TEST_F(ServiceBuildings, AFuelOrderFillsTheFullestDepotsFirstAndEvenSharesTheRest) {
    // Rooms and received amounts go together by position, one entry for each depot.
    struct Case {
        const char* name;
        std::vector<float> rooms;  // free space of each depot, in placement order
        int32_t quantity;
        std::vector<float> received;
    };
    // The depot with the least room is served first, and what it cannot take goes to the others.
    // In the first case 1200 over three depots is 400 each; the one with room for 100 takes 100,
    // and the remaining 1100 is split into 550 and 550. In the second case only 300 of the 1000
    // fit and the rest is lost.
    const Case cases[] = {
        {"shares passed on", {1000, 100, 1000}, 1200, {550, 100, 550}},
        {"more than all free space", {100, 200}, 1000, {100, 200}},
        {"a full depot", {0, 1000}, 600, {0, 600}},
        // A depot over its capacity keeps its fuel.
        {"over capacity", {-50, 1000}, 500, {0, 500}},
        {"no depot", {}, 500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case an airport without depots. The save may still hold rows of earlier
        // cases, but nothing loads them here.
        Restart();
        std::vector<FuelDepot*> depots;
        std::vector<float> before;
        for (size_t i = 0; i < c.rooms.size(); ++i) {
            depots.push_back(Place<FuelDepot>("fuel_depot", kFar + engine::Vector3{40.0f * static_cast<float>(i), 0.0f, 0.0f}));
            ASSERT_NE(depots.back(), nullptr);
            const float capacity = static_cast<float>(depots.back()->Twin().Capacity(GameEngine::GetTime()));
            // The largest room in the table is 1000. A smaller capacity would make the starting
            // fuel below negative.
            ASSERT_GE(capacity, 1000.0f);
            // The fuel is set from the room wanted: a room of -50 puts the depot 50 over its
            // capacity.
            depots.back()->SetCurrentFuel(capacity - c.rooms[i]);
            before.push_back(capacity - c.rooms[i]);
        }
        PlayerOrderData::CurrentFuelOrder().SetValue(std::make_shared<FuelOrderRow>(c.quantity, kStart));
        engine::LogCapture log;

        // The delivery succeeds even with no depot or with too little room; the order is used up
        // either way.
        ASSERT_TRUE(FuelOrderDelivery::DeliverOrder(GameEngine::GetTime(), true));
        for (size_t i = 0; i < depots.size(); ++i)
            EXPECT_NEAR(depots[i]->Twin().CurrentFuel().Value() - before[i], c.received[i], 0.01f) << "depot " << i;
        // Nothing is held back for later, so the order must be empty even when part of the fuel
        // found no room.
        EXPECT_TRUE(FuelOrderDelivery::FuelIsNullEmpty());
        ASSERT_NE(PlayerOrderData::CurrentFuelOrder().Value(), nullptr) << "no order is a row of zeros";
        EXPECT_EQ(Query("SELECT fuel_quantity, delivery_time, time_reduction FROM fuel_order;"), (Rows{{"0", "0", "0"}}));
        // The preference stores the quantity ordered and not the amount received: 1000 in the
        // second case, although only 300 fitted.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerOrderData::kFuelOrderPreference), c.quantity);
        EXPECT_TRUE(log.Contains(engine::LogType::Log, PlayerOrderData::kDeliveredLog));
    }
}

TEST_F(ServiceBuildings, AFuelOrderDeliveredDuringTheReplayChangesTheDepotsButWritesNothing) {
    FuelDepot* depot = Place<FuelDepot>("fuel_depot", kFar);
    depot->SetCurrentFuel(100.0f);
    // The pending order is in the save as well, so the last check can show that its row was left
    // untouched.
    UserSaveManager::UserSave()->UpdateCurrentOrder(FuelOrderRow(300, kStart));
    PlayerOrderData::CurrentFuelOrder().SetValue(std::make_shared<FuelOrderRow>(300, kStart));
    // The depot's rows are taken before the delivery, as the expected state of the save after it.
    const Rows depotRows = Query("SELECT current_fuel FROM fuel_depot;");

    // The flag is on only around the delivery and is cleared before the checks.
    LightSimulation::SimulationIsRunning().SetValue(true);
    ASSERT_TRUE(FuelOrderDelivery::DeliverOrder(GameEngine::GetTime(), false));
    LightSimulation::SimulationIsRunning().SetValue(false);
    // The fuel arrives in memory as usual: 100 plus the 300 ordered.
    EXPECT_FLOAT_EQ(depot->Twin().CurrentFuel().Value(), 400.0f);
    EXPECT_TRUE(depot->Twin().IsDirty()) << "left for the replay's final save";
    EXPECT_TRUE(FuelOrderDelivery::FuelIsNullEmpty());
    EXPECT_EQ(Query("SELECT current_fuel FROM fuel_depot;"), depotRows);
    // The saved order still stands at 300 while the one in memory is already empty.
    EXPECT_EQ(Query("SELECT fuel_quantity, delivery_time, time_reduction FROM fuel_order;"), (Rows{{"300", std::to_string(kStart), "0"}}));
}

}  // namespace
}  // namespace airport::service_buildings_tests
