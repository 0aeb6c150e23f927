// The game-play analytics the initializer wires, in a headless game on the default pack: a
// construction's validation with its speed-up flag, upgrade purchases with the kind's own event,
// the service vehicles' notations (passenger and general-aviation aircraft, the counts read when
// logged), the listeners' end with the component, and the daily reports' scene sources.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/core/GameAssetCache.h"
#include "engine/MonoBehaviour.h"
#include "rx/Subject.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/buildables/services/VehicleHelpers.h"
#include "game/scene/host/AnalyticsGameplayEvents.h"
#include "game/scene/host/AnalyticsInitializer.h"
#include "game/scene/hud/WorldElements.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineEquipmentAsphalt.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"
#include "game/simulation/vehicles/IEngineServiceVehicle.h"
#include "game/scene/host/GameEngineScene.h"
#include "platform/analytics/AnalyticsService.h"
#include "support/TempFolder.h"

namespace airport::analytics_gameplay_tests {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;
// Unix seconds. SetUp passes it unchanged to InitGameDate but turns it into 100 ns ticks for the
// clock, so both stand at the same moment.
constexpr int64_t kStart = 1'750'000'000;
// Shared base for the test placements, which step along x in multiples of 20 from here so that no
// two buildings in a test get the same spot.
const engine::Vector3 kFar{400.0f, 0.0f, 400.0f};

// The event's own parameters (the mandatory "player_level" and "game_version" dropped).
Parameters Own(const platform::AnalyticsServiceEvent& event) {
    // The remaining parameters keep their logged order, so comparing whole lists below checks the
    // order as well as the values.
    Parameters own;
    for (const auto& parameter : event.parameters)
        if (parameter.first != "player_level" && parameter.first != "game_version") own.push_back(parameter);
    return own;
}
// The events of that name logged since the `from`th.
std::vector<Parameters> Logged(const std::string& name, size_t from = 0) {
    // Callers take Events().size() before acting and pass it as `from`. When nothing was logged
    // since, `from` equals the size, the loop does not run and the result is empty.
    std::vector<Parameters> found;
    const auto& events = platform::AnalyticsService::Events();
    for (size_t i = from; i < events.size(); ++i)
        if (events[i].name == name) found.push_back(Own(events[i]));
    return found;
}
// A missing parameter gives a readable text instead of an empty one, so a failed comparison shows
// what is wrong. Passing that text on to std::stof would throw.
std::string Value(const Parameters& parameters, const std::string& name) {
    for (const auto& parameter : parameters)
        if (parameter.first == name) return parameter.second;
    return "(absent)";
}

// Gives each test a new game with its own save folder and a clock that is set by hand. A test
// places its buildables with Place and turns the analytics on with Listen; the order of the two
// matters, since a truck added before Listen is not followed. Events are then read back from the
// platform service's list through Logged.
class GameplayAnalytics : public ::testing::Test {
protected:
    // The order counts: the data path must point at the temporary folder before the save is
    // opened, and the pack must be current before the two LoadConfiguration calls dereference it.
    void SetUp() override {
        WorldElementTemplates::CreateInScene(0);
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        // One second is 10,000,000 ticks, so kStart adds 17,500,000,000,000,000 ticks to the Unix
        // epoch. The LL suffix keeps the product in 64 bits.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(airport::testing::DefaultContentRoot().string()));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        engine_ = GameEngineScene::Create();
        GameEngine::InitGameDate(kStart);
        const auto save = UserSaveManager::OpenOrCreateAtStartup();
        // A fatal failure here leaves SetUp before the two signals are raised, and GoogleTest then
        // skips the test body.
        ASSERT_TRUE(save.ok) << save.error;
        // Both signals are already raised when a test creates its initializer; only the game-ready
        // signal is left for Listen.
        GameInitializationStatus::FirebaseInitialized().Raise();
        GameInitializationStatus::SaveFileLoaded().Raise();
    }
    void TearDown() override {
        // The simulation's list is static and holds raw pointers to flights owned by this fixture.
        // They must leave it before flights_ is destroyed, or the next test would find dangling
        // entries.
        for (auto& flight : flights_) std::erase(SimulationEngine::FlightList(), flight.get());
    }

    // The initializer created and the game made ready: its listeners are on.
    AnalyticsInitializer* Listen() {
        // One engine step passes between creating the component and tagging the game as ready, so
        // the component's first frame is over when the ready signal arrives.
        auto* initializer = engine::GameObject::Create("AnalyticsInitializer")->AddComponent<AnalyticsInitializer>();
        engine::EngineLoop::Step();
        GameInitializationStatus::TagGameAsReady();
        return initializer;
    }

    // Puts a buildable into the game the long way: created by the manager, initialized, handed to
    // the simulation engines, then saved. Returns null for an unknown id, for a placement the
    // manager refuses, and for a buildable that is not a T. In that last case the buildable stays
    // placed.
    template <class T>
    T* Place(const std::string& id, engine::Vector3 position, BuilderStatus status = BuilderStatus::Active) {
        BuildableConfiguration* configuration = GameData::GetBuildableTemplate(id);
        EXPECT_NE(configuration, nullptr) << id;
        if (!configuration) return nullptr;
        Buildable* buildable = engine_->BuildableManager()->AddBuildableToGame(*configuration, position, engine::Quaternion::identity(), status);
        if (!buildable) return nullptr;
        // Only a building placed active gets its date here; one still in construction is left
        // without it.
        if (status == BuilderStatus::Active) buildable->SetActivationDate(GameEngine::GetTime());
        buildable->Initialize();
        GameEngineBuildableManager::AddBuildableToEngines(buildable);
        buildable->AddToSave();
        return dynamic_cast<T*>(buildable);
    }
    // Plans a flight landing an hour from now. Ids are numbered from the vector sizes before each
    // push, so the first pair is C0 and F0. The returned pointer stays valid while the vectors
    // grow because they hold unique_ptrs.
    PAXFlight* PlanFlight() {
        contracts_.push_back(std::make_unique<ContractInfo>("C" + std::to_string(contracts_.size()), GameData::AllAircraftModels().front(),
                                                            "Blue", 500, 2.0, 10));
        // All three services are asked for so that a single aircraft can be used for the catering,
        // fuel and inspection notations.
        contracts_.back()->SetNecessaryServicesIds({"fuel", "catering", "inspection"});
        flights_.push_back(std::make_unique<PAXFlight>("F" + std::to_string(flights_.size()), "R1", contracts_.back().get(),
                                                       GameEngine::GetTime() + 3600, 0, 0));
        SimulationEngine::FlightList().push_back(flights_.back().get());
        return flights_.back().get();
    }
    // The game data's buildable list, as the start-up's asset cache fills it (a template a frame).
    static void LoadAssetCache() {
        // An empty component whose one use is to carry the coroutine, which the engine loop
        // advances frame by frame.
        struct CacheLoader : engine::MonoBehaviour {};
        engine::GameObject* object = engine::GameObject::Create("AssetCacheLoader");
        rx::Subject<rx::Unit> loaded;
        bool done = false;
        rx::Disposable subscription = loaded.Subscribe([&done](const rx::Unit&) { done = true; });
        object->AddComponent<CacheLoader>()->StartCoroutine(GameAssetCache::LoadBuildables(loaded.AsObserver()));
        // The frame limit turns a cache that never signals into a failed assertion instead of an
        // endless loop.
        for (int frame = 0; frame < 10'000 && !done; ++frame) engine::EngineLoop::Step();
        // The callback writes to the local `done` by reference, so the subscription has to end
        // before this function returns. The clean-up stands before the assertion so that it also
        // runs on failure.
        subscription.Dispose();
        engine::Object::DestroyImmediate(object);
        ASSERT_TRUE(done) << "the asset cache did not load";
    }
    // Expects a vehicle whose engine is a service vehicle: the cast's result is dereferenced
    // without a check.
    static IEngineServiceVehicle& Service(DepotVehicle* vehicle) { return *dynamic_cast<IEngineServiceVehicle*>(vehicle->Engine.get()); }

    engine::testing::TempFolder folder_;
    // The upgrade test buys 40,000 + 90,000 in each of its four cases, 520,000 in all, which fits
    // in this million.
    airport::testing::Money money_{1'000'000};
    GameEngine* engine_ = nullptr;
    // Declared before flights_ and so destroyed after it, because each flight is built with a raw
    // pointer to its contract.
    std::vector<std::unique_ptr<ContractInfo>> contracts_;
    std::vector<std::unique_ptr<PAXFlight>> flights_;
};

TEST_F(GameplayAnalytics, AConstructionLogsItsFirstValidationWithTheSpeedUpFlagInLowerCase) {
    Place<CateringBuilding>("catering_building", kFar, BuilderStatus::Active);  // placed active: never in construction
    Listen();
    // The flag depends on the status at validation: this one is still being constructed when
    // activated, so it counts as sped up, while the next has finished and waits for its
    // validation.
    Buildable* rushed = Place<Buildable>("catering_building", kFar + engine::Vector3{20, 0, 0}, BuilderStatus::BeingConstructed);
    Buildable* waited = Place<Buildable>("fuel_station", kFar + engine::Vector3{40, 0, 0}, BuilderStatus::ReadyToActivate);
    ASSERT_NE(rushed, nullptr);
    ASSERT_NE(waited, nullptr);
    // Reads the whole event list, so it also shows that the building placed active before the
    // listeners logged nothing.
    EXPECT_TRUE(Logged("element_activated").empty()) << "nothing before a validation";
    rushed->Activate();
    waited->Activate();
    // Comparing the full list proves there are exactly two events, in the order of the two
    // activations.
    EXPECT_EQ(Logged("element_activated"), (std::vector<Parameters>{{{"element_id", "catering_building"}, {"speed_up", "true"}},
                                                                    {{"element_id", "fuel_station"}, {"speed_up", "false"}}}));
}

TEST_F(GameplayAnalytics, AnUpgradePurchaseLogsTheUpgradeThenTheKindsOwnEventWithTheCountsOfNow) {
    auto* catering = Place<CateringBuilding>("catering_building", kFar);
    auto* fuel = Place<FuelDepot>("fuel_depot", kFar + engine::Vector3{20, 0, 0});
    auto* station = Place<FuelStation>("fuel_station", kFar + engine::Vector3{40, 0, 0});
    ASSERT_TRUE(catering && fuel && station);
    Listen();
    // Three levels costing 0, 40,000 and 90,000. An upgrade starts on the first, so the first
    // purchase logs level 2 and the second logs level 3.
    const auto info = airport::testing::MakeInfo<AsphaltInfo>(
        "speed_asphalt", {airport::testing::Priced(AsphaltUpgradeLevel(0.0f, 0), money_.dollar.get(), 0),
                          airport::testing::Priced(AsphaltUpgradeLevel(0.1f, 50), money_.dollar.get(), 40000),
                          airport::testing::Priced(AsphaltUpgradeLevel(0.2f, 90), money_.dollar.get(), 90000)});
    // Read from the simulation so that the expected ramp_amount follows the airport instead of a
    // fixed number.
    const int32_t ramps = static_cast<int32_t>(SimulationEngine::EngineRamps().size());
    struct Case {
        std::string uid;
        const char* kindEvent;  // none for a kind without its own event or an unknown uid
    };
    // The last two cases must still log element_upgraded: the fuel station is a real building
    // without its own event, and the last uid belongs to no building at all.
    for (const Case& c : {Case{catering->UID(), "catering_building_upgrade"}, Case{fuel->UID(), "fuel_depot_upgrade"},
                          Case{station->UID(), nullptr}, Case{"nobody_1", nullptr}}) {
        SCOPED_TRACE(c.uid);
        // Events pile up over the cases, so each one counts from where the list stood at its
        // start.
        const size_t from = platform::AnalyticsService::Events().size();
        // A new upgrade for each case, so the levels begin again at the first one.
        EngineEquipmentAsphalt upgrade(info.get(), airport::testing::Times({kStart}), c.uid);
        ASSERT_TRUE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
        ASSERT_TRUE(upgrade.TryUpgrade(FinancialOperationCategory::AirportApron));
        const std::vector<Parameters> upgraded = Logged("element_upgraded", from);
        ASSERT_EQ(upgraded.size(), 2u);
        // Index 1 is the second purchase, hence the third level and its price of 90,000.
        EXPECT_EQ(upgraded[1], (Parameters{{"element_id", c.uid}, {"upgrade_id", "speed_asphalt"}, {"upgrade_level", "3"},
                                           {"purchase_cost", "90000"}, {"currency_id", "dollar"}}));
        const std::vector<Parameters> catered = Logged("catering_building_upgrade", from);
        const std::vector<Parameters> fuelled = Logged("fuel_depot_upgrade", from);
        // Two purchases give two events for the matching kind and none for the other. kindEvent is
        // tested first because a std::string must not be built from a null pointer.
        EXPECT_EQ(catered.size(), c.kindEvent && std::string(c.kindEvent) == "catering_building_upgrade" ? 2u : 0u);
        EXPECT_EQ(fuelled.size(), c.kindEvent && std::string(c.kindEvent) == "fuel_depot_upgrade" ? 2u : 0u);
        if (!catered.empty()) {
            // Index 0 is the first purchase, hence level 2. The contract count is 0 because this
            // test signs none.
            EXPECT_EQ(catered[0], (Parameters{{"upgrade_id", "speed_asphalt"}, {"upgrade_level", "2"}, {"ramp_amount", std::to_string(ramps)},
                                              {"catering_contracts_signed", "0"}}));
        }
        if (!fuelled.empty()) {
            EXPECT_EQ(Value(fuelled[0], "upgrade_level"), "2");
            EXPECT_EQ(Value(fuelled[0], "fuel_contracts_signed"), "0");
            EXPECT_EQ(Value(fuelled[0], "LH_ramp_amount"), "0");
        }
    }
}

TEST_F(GameplayAnalytics, ServiceVehiclesLogTheirNotationsWithTheAircraftsCompletionAndTheCountsWhenLogged) {
    // The services' needs follow the contract settings.
    ContractGeneration::SetConfig(ContentPack::Current()->Get<ContractGenerationConfig>());
    // The depot comes before Listen so that one truck can be added on each side of it.
    auto* depot = Place<VehicleDepot>("vehicle_depot", kFar);
    ASSERT_NE(depot, nullptr);
    DepotVehicle* early = depot->AddNewTruck(VehicleType::CateringTruck);  // before the listeners: not followed
    AnalyticsInitializer* initializer = Listen();
    DepotVehicle* catering = depot->AddNewTruck(VehicleType::CateringTruck);
    DepotVehicle* fuel = depot->AddNewTruck(VehicleType::FuelTruck);
    DepotVehicle* inspection = depot->AddNewTruck(VehicleType::InspectionCar);
    ASSERT_TRUE(early && catering && fuel && inspection);
    // A fuel station is left out on purpose: the fuel truck count below has to start at zero and
    // change later.
    Place<CateringBuilding>("catering_building", kFar + engine::Vector3{20, 0, 0});
    Place<InspectionBuilding>("inspection_building", kFar + engine::Vector3{40, 0, 0});
    // Both catering trucks count, the early one included: the count does not depend on which
    // trucks the listeners follow.
    EXPECT_EQ(VehicleHelpers::GetAssignedVehicleCount(VehicleType::CateringTruck), 2);
    EXPECT_EQ(VehicleHelpers::GetAssignedVehicleCount(VehicleType::FuelTruck), 0) << "no fuel station yet";

    EngineAircraft passenger(*PlanFlight(), nullptr, engine::Vector3(80, 0, 60));
    // Completion is logged as this share multiplied by the aircraft's need, so 0.5 of a need of 8
    // would be logged as 4.
    passenger.CateringPercentage().SetValue(0.5f);
    passenger.RefuelPercentage().SetValue(0.25f);
    // With a need of zero the expected completion would be zero whatever the percentage, and the
    // check further down would prove little.
    EXPECT_GT(passenger.CateringNeeded(), 0);
    GeneralAviationFlight gaFlight("ga_1", "ga ramp", 0, ContentPack::Current()->All<GeneralAviationAircraftModel>().at(0), kStart + 60, 0, 0);
    GeneralAviationEngineAircraft generalAviation(gaFlight, nullptr, engine::Vector3(0, 0, 0));

    // The end of a service is raised by hand on the vehicle's subject, so no truck has to drive to
    // the aircraft.
    Service(early).OnEndServiceAction().OnNext(&passenger);
    EXPECT_TRUE(Logged("catering_service_notation").empty());
    Service(catering).OnEndServiceAction().OnNext(&passenger);
    Service(catering).OnEndServiceAction().OnNext(&generalAviation);
    const std::vector<Parameters> catered = Logged("catering_service_notation");
    ASSERT_EQ(catered.size(), 2u);
    // Parsed back to a float and compared with a small tolerance, since the text form may differ
    // in its last digits.
    EXPECT_FLOAT_EQ(std::stof(Value(catered[0], "catering_completion")), 0.5f * static_cast<float>(passenger.CateringNeeded()));
    EXPECT_EQ(Value(catered[0], "catering_needed"), std::to_string(passenger.CateringNeeded()));
    EXPECT_EQ(Value(catered[0], "assigned_vehicle_amount"), "2");
    EXPECT_EQ(Value(catered[0], "catering_building_amount"), "1");
    EXPECT_EQ(Value(catered[1], "catering_completion"), "NaN") << "a general-aviation aircraft";

    // The counts are read when the notation is logged: a second station before the fuel truck's.
    Place<FuelStation>("fuel_station", kFar + engine::Vector3{60, 0, 0});
    // With a station placed, the same truck that counted as 0 above now counts as 1, and the fuel
    // element count is 1.
    Service(fuel).OnEndServiceAction().OnNext(&passenger);
    Service(fuel).OnEndServiceAction().OnNext(&generalAviation);
    const std::vector<Parameters> fuelled = Logged("fuel_service_notation");
    ASSERT_EQ(fuelled.size(), 2u);
    EXPECT_FLOAT_EQ(std::stof(Value(fuelled[0], "fuel_completion")), 0.25f * static_cast<float>(passenger.FuelNeeded()));
    EXPECT_EQ(Value(fuelled[0], "fuel_element_amount"), "1");
    EXPECT_EQ(Value(fuelled[0], "assigned_vehicle_amount"), "1");
    EXPECT_EQ(Value(fuelled[1], "fuel_completion"), "NaN");

    // The inspection notation takes its completion from the car's current load, not from a
    // percentage on the aircraft.
    dynamic_cast<EngineInspectionCar*>(inspection->Engine.get())->SetCurrentLoad(7.5f);
    Service(inspection).OnEndServiceAction().OnNext(&passenger);
    const std::vector<Parameters> inspected = Logged("inspection_service_notation");
    ASSERT_EQ(inspected.size(), 1u);
    EXPECT_EQ(Value(inspected[0], "inspection_completion"), "7.5");
    // For an inspection the need is the data capacity of the aircraft's model.
    EXPECT_EQ(Value(inspected[0], "inspection_needed"), std::to_string(passenger.AircraftModel()->DataCapacity()));
    EXPECT_EQ(Value(inspected[0], "inspection_building_amount"), "1");
    EXPECT_EQ(Value(inspected[0], "inspection_contracts_signed"), "0");

    // Gone with the component: nothing more is logged.
    engine::Object::DestroyImmediate(initializer->gameObject());
    // The truck and its subject outlive the component, so this raise would add a third notation if
    // the subscription were still there.
    Service(catering).OnEndServiceAction().OnNext(&passenger);
    EXPECT_EQ(Logged("catering_service_notation").size(), 2u);
}

TEST_F(GameplayAnalytics, TheDailyReportsCountThePlacedBuildablesByConfigurationAndTheGeneralAviationFlights) {
    // Must come before the report, which goes through the game data's buildable list that this
    // fills.
    LoadAssetCache();
    // A static call: the daily sources work here without an initializer component or listeners.
    AnalyticsInitializer::InstallDailySources();
    Place<CateringBuilding>("catering_building", kFar);
    // Enabled counts the active buildings and Disabled those in construction, so the two catering
    // buildings give 1 and 1, and the lone fuel station gives 0 and 1.
    Place<CateringBuilding>("catering_building", kFar + engine::Vector3{20, 0, 0}, BuilderStatus::BeingConstructed);
    Place<FuelStation>("fuel_station", kFar + engine::Vector3{40, 0, 0}, BuilderStatus::BeingConstructed);
    Analytics::LogDailyAnalyticsEventsIfNeeded();
    const std::vector<Parameters> outdoor = Logged("outdoor_equipments");
    ASSERT_EQ(outdoor.size(), 1u);
    const std::string json = Value(outdoor[0], "buildable");
    // Searching for one entry's text leaves the order of the entries free but fixes the order of
    // the keys within it.
    EXPECT_NE(json.find(R"({"BuildableId":"catering_building","Enabled":1,"Disabled":1})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"({"BuildableId":"fuel_station","Enabled":0,"Disabled":1})"), std::string::npos) << json;
    EXPECT_EQ(json.find("vehicle_depot"), std::string::npos) << "a configuration with nothing placed is skipped";
    const std::vector<Parameters> profile = Logged("player_profile");
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(Value(profile[0], "ga_flight"), "0");
    EXPECT_EQ(Value(profile[0], "commercial_flights"), "0");
    EXPECT_EQ(Value(profile[0], "flight_license"), "short_haul");
}

}  // namespace
}  // namespace airport::analytics_gameplay_tests
