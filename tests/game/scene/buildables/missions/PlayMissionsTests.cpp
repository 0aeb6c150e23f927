// The mission kinds that count how the airport is run, over the default airport of the pack: the
// event-bus counters as a table, the mirrored stock (one depot's level, not a total), the best
// so far (hygiene, seats), fuel orders and the order the loader restores, relationships, the
// shops' earnings and collections, the passenger equipment's speed and the airport's worth.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/EngineBuildableInfo.h"
#include "game/data/config/PassengerInfo.h"
#include "game/data/config/AirportWorthInfo.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/GenericAircraftType.h"
#include "game/data/config/IAircraftModel.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/config/SpeedInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/services/progression/missions/Mission.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/missions/AirlineMissions.h"
#include "game/scene/buildables/missions/EquipmentMissions.h"
#include "game/scene/buildables/missions/FlightMissions.h"
#include "game/scene/buildables/missions/PlayMissions.h"
#include "game/scene/buildables/missions/RevenueMissions.h"
#include "game/scene/buildables/missions/TapMissions.h"
#include "game/scene/buildables/registry/AirportWorth.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/terminal/SeatPackage.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/PlayerOrderData.h"
#include "game/services/airlines/Player.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/PAXSatisfaction.h"
#include "game/simulation/equipment/EnginePassengerWaitingPoint.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "engine/GameObject.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/scene/host/GameEngineScene.h"
#include "platform/messenger/Messenger.h"
#include "support/TempFolder.h"

namespace airport {
namespace play_missions {
namespace {

// Unix seconds, used for the clock, the game date and the arrival times of fuel orders and
// flights.
constexpr int64_t kStart = 1'750'000'000;

// Builds the default airport over a new save and supplies short makers for definitions, running
// missions and airline rows. Tests change one source of progress, such as a broadcast, an
// observable value or a list of passengers, and read the mission's progress straight afterwards.
class PlayMissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The save is opened further down, so its folder has to be chosen before that.
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        // One second is ten million clock ticks.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
        // Sets the pack that the configuration calls below and the Asset helper read from.
        ContentPack::SetCurrent(ContentPack::Load(testing::DefaultContentRoot().string()));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        engine_ = GameEngineScene::Create();
        GameEngine::InitGameDate(kStart);
        ASSERT_TRUE(UserSaveManager::OpenOrCreateAtStartup().ok);
        Registry().AddDefaultBuildablesToGame();
        // The signal is held back when a test needs to act as the loader; that test then raises it
        // itself.
        if (SaveLoadedAtStart()) GameInitializationStatus::SaveFileLoaded().Raise();
        InstallPlayMissionKinds();
    }
    // Called from SetUp and not from a constructor, so an override in a derived fixture takes
    // effect.
    virtual bool SaveLoadedAtStart() const { return true; }
    // The airline list is static, so rows added by one test would otherwise be seen by the next.
    void TearDown() override { PlayerAirlinesData::Airlines().clear(); }

    GameEngineBuildableManager& Registry() { return *engine_->BuildableManager(); }
    // Adds an active buildable, initialises it and registers it with the engines. A wrong id is
    // reported by name through the expectation.
    Buildable* Place(const std::string& id, engine::Vector3 position) {
        BuildableConfiguration* configuration = GameData::GetBuildableTemplate(id);
        EXPECT_NE(configuration, nullptr) << id;
        Buildable* buildable = Registry().AddBuildableToGame(*configuration, position, engine::Quaternion::identity(), BuilderStatus::Active);
        buildable->Initialize();
        GameEngineBuildableManager::AddBuildableToEngines(buildable);
        return buildable;
    }
    // Finds a pack object by id and checks its type. The cast gives null both for an unknown id
    // and for an object of another type, and the expectation then names the id.
    template <class T>
    static T* Asset(const std::string& id) {
        auto* asset = dynamic_cast<T*>(ContentPack::Current()->Find(id));
        EXPECT_NE(asset, nullptr) << id;
        return asset;
    }
    // Makes a definition that is not retroactive unless asked. The goal is also where completion
    // stops further progress, so counting tests choose one they will not reach.
    template <class T>
    std::unique_ptr<T> Data(float goal, bool retroactive = false) {
        auto data = engine::ScriptableObject::CreateInstance<T>();
        data->SetId("mission_under_test");
        data->SetVariable(goal);
        data->SetRetroactive(retroactive);
        return data;
    }
    // Listeners are registered right after creation, so the progress read next already includes
    // what registering brings in. Tests that need the state before listening call
    // CreateRuntimeObject themselves.
    static std::shared_ptr<Mission> Started(const MissionData& data) {
        auto mission = data.CreateRuntimeObject();
        EXPECT_NE(mission, nullptr);
        mission->RegisterListeners();
        return mission;
    }
    static float ProgressOf(const std::shared_ptr<Mission>& mission) { return mission->Progress().Value(); }
    // Appends a row to the static list. The row lives on the heap under a shared pointer, so the
    // returned reference survives later additions, but it must not be used after the list is
    // cleared.
    static PlayerAirlineRow& AddAirline(const std::string& id, int32_t relationship, bool unlocked = true) {
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>(id, unlocked, relationship));
        return *PlayerAirlinesData::Airlines().back();
    }
    // Returns a copy of the list, so a depot placed later is missing from an earlier result.
    std::vector<FuelDepot*> Depots() { return Registry().FuelDepots().Items(); }

    engine::testing::TempFolder folder_;
    GameEngine* engine_ = nullptr;
};

// Callers spell out the argument types so that they match the message's signature. Left to
// deduction, a null pointer would become std::nullptr_t and an upgrade pointer would lose its
// const.
template <class... Args>
void Send(const char* message, Args... args) {
    platform::Messenger::Broadcast<Args...>(message, args...);
}

// Each counter: a definition, what happens while it listens, and the progress that gives.
TEST_F(PlayMissionsTest, TheEventCountersCountOnlyWhatTheirDefinitionAccepts) {
    IAircraftModel* regional = Asset<IAircraftModel>("aircraft_model_regional_72");
    IAircraftModel* narrowbody = Asset<IAircraftModel>("aircraft_model_narrowbody_180");
    UpgradeInfo* deskSpeed = Asset<UpgradeInfo>("checkin_desk_speed");
    UpgradeInfo* fuelCapacity = Asset<UpgradeInfo>("fuel_depot_capacity");
    EquipmentInfo* deskInfo = Asset<EquipmentInfo>("checkin_desk_info");
    EquipmentInfo* shopInfo = Asset<EquipmentInfo>("shop_info");
    // One row of the table. Definition and events are functions, so nothing is created or sent
    // until the loop reaches the row, and the events can be sent a second time.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<MissionData>()> definition;
        std::function<void()> events;
        // The progress after the events have been sent once.
        float expected;
    };
    const std::vector<Case> cases = {
        {"landings of a listed type, the other type ignored",
         [&] {
             auto d = Data<GetFlightThroughAirportMissionData>(10);
             d->SetAircraftTypes({Asset<GenericAircraftType>("aircraft_type_short_haul")});
             return d;
         },
         [&] {
             Send<IAircraftModel*>(BroadcastEvents::FlightLanded, regional);
             Send<IAircraftModel*>(BroadcastEvents::FlightLanded, narrowbody);
             // A landing without an aircraft model has to be passed over, not counted and not
             // dereferenced.
             Send<IAircraftModel*>(BroadcastEvents::FlightLanded, nullptr);
         },
         1},
        {"a disembarkation of 150 and a boarded passenger, disembarking accepted",
         [&] {
             // One message carries a whole aircraft, so its amount is added as it stands: 150 from
             // a single event. The boarded passenger is of a stage that is not accepted.
             auto d = Data<GetPaxThroughAirportMissionData>(500);
             d->SetAcceptedPaxStages({PaxStage::Disembarking});
             return d;
         },
         [] {
             Send<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::Disembarking, 150);
             Send<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::Boarded, 1);
         },
         150},
        {"boarded passengers one by one",
         [&] {
             // Any stage in the list is enough; none of PoliceControl is sent. The 72 who
             // disembark are left out, which leaves 1 + 1 = 2.
             auto d = Data<GetPaxThroughAirportMissionData>(500);
             d->SetAcceptedPaxStages({PaxStage::Boarded, PaxStage::PoliceControl});
             return d;
         },
         [] {
             Send<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::Boarded, 1);
             Send<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::Boarded, 1);
             Send<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::Disembarking, 72);
         },
         2},
        {"a six-tile shop's rent on two days", [&] { return Data<DutyFreeRentMissionData>(5000); },
         [] {
             // Each payment is added to the last: 600 + 600 = 1200.
             Send<int32_t>(BroadcastEvents::DutyFreeRentEarned, 600);
             Send<int32_t>(BroadcastEvents::DutyFreeRentEarned, 600);
         },
         1200},
        {"upgrade levels of an accepted upgrade on two desks, another upgrade ignored",
         [&] {
             auto d = Data<UpgradeEquipmentMissionData>(10);
             d->SetPossibleUpgrades({deskSpeed});
             return d;
         },
         [&] {
             // Each announcement counts as one level gained, whatever level it names, so two desks
             // at level 2 give 2 and not 4.
             Send<const UpgradeInfo*, int32_t>(BroadcastEvents::EquipmentUpgraded, deskSpeed, 2);
             Send<const UpgradeInfo*, int32_t>(BroadcastEvents::EquipmentUpgraded, deskSpeed, 2);
             Send<const UpgradeInfo*, int32_t>(BroadcastEvents::EquipmentUpgraded, fuelCapacity, 2);
         },
         2},
        {"repairs with no list: every repair", [&] { return Data<RepairEquipmentMissionData>(10); },
         [&] {
             Send<const EquipmentInfo*>(BroadcastEvents::EquipmentRepaired, deskInfo);
             Send<const EquipmentInfo*>(BroadcastEvents::EquipmentRepaired, shopInfo);
         },
         2},
        {"repairs of listed equipment only",
         [&] {
             auto d = Data<RepairEquipmentMissionData>(10);
             // Naming one piece of equipment shuts out the rest. Without a list, as in the case
             // before, both repairs count.
             d->SetPossibleEquipments({deskInfo});
             return d;
         },
         [&] {
             Send<const EquipmentInfo*>(BroadcastEvents::EquipmentRepaired, deskInfo);
             Send<const EquipmentInfo*>(BroadcastEvents::EquipmentRepaired, shopInfo);
         },
         1},
        {"fuel capacity follows the announced total, down after a sale", [&] { return Data<GetFuelCapacityMissionData>(10000); },
         [] {
             // The message carries the airport's total and not a change, so the progress is
             // replaced: 2000 at the end and not 5000.
             Send<int32_t>(BroadcastEvents::FuelCapacityChanged, 3000);
             Send<int32_t>(BroadcastEvents::FuelCapacityChanged, 2000);
         },
         2000},
        {"meal capacity follows the announced total", [&] { return Data<MealCapacityMissionData>(10000); },
         [] { Send<int32_t>(BroadcastEvents::MealsCapacityChanged, 450); }, 450},
        {"passenger speed: level 3 of a speed upgrade adds its gain over level 2; other upgrades nothing",
         [&] { return Data<PAXPerHourMissionData>(100); },
         [&] {
             // The gain is the speed at level 3 minus the speed at level 2, which is 4 - 3 = 1.
             Send<const UpgradeInfo*, int32_t>(BroadcastEvents::EquipmentUpgraded, deskSpeed, 3);
             // An upgrade announced at level 1 adds nothing, so the expected total stays at that
             // 1.
             Send<const UpgradeInfo*, int32_t>(BroadcastEvents::EquipmentUpgraded, deskSpeed, 1);
             Send<const UpgradeInfo*, int32_t>(BroadcastEvents::EquipmentUpgraded, fuelCapacity, 3);
         },
         1},  // speeds 2, 3 and 4
        {"passenger speed of unlisted equipment counts nothing",
         [&] {
             auto d = Data<PAXPerHourMissionData>(100);
             // Just the shop is listed, so the desk's gain, worth 1 in the case before, now counts
             // 0.
             d->SetAcceptedBuildables(std::vector<EquipmentInfo*>{shopInfo});
             return d;
         },
         [&] { Send<const UpgradeInfo*, int32_t>(BroadcastEvents::EquipmentUpgraded, deskSpeed, 3); }, 0},
    };
    for (const Case& c : cases) {
        auto definition = c.definition();
        // The mission listens before the events are sent. The definition is held in its own
        // variable until the round ends.
        auto mission = Started(*definition);
        c.events();
        EXPECT_FLOAT_EQ(ProgressOf(mission), c.expected) << c.name;
        // Unregistered, nothing moves it any more.
        mission->UnregisterListeners();
        // Sends the same events once more. Had a listener stayed behind, most counters would show
        // twice the expected value.
        c.events();
        EXPECT_FLOAT_EQ(ProgressOf(mission), c.expected) << c.name << " (unregistered)";
    }
}

// Registering makes each depot report its level in turn, and each report replaces the progress
// until one reaches the goal. From then on the value is held.
TEST_F(PlayMissionsTest, HeldFuelIsTheLevelOneDepotReportsAndCompletesForGood) {
    ASSERT_FALSE(Depots().empty());
    FuelDepot* first = Depots().front();
    auto* second = dynamic_cast<FuelDepot*>(Place("fuel_depot", {-40, 0, -40}));
    ASSERT_NE(second, nullptr);

    // One depot: up and down with it until the goal.
    first->SetCurrentFuel(100);
    // The second depot reports last when the mission starts, so its 0 covers the first depot's
    // 100.
    second->SetCurrentFuel(0);
    auto goal = Data<HaveFuelMissionData>(800);
    auto following = Started(*goal);
    EXPECT_FLOAT_EQ(ProgressOf(following), 0.0f);  // the last depot's report
    // Just this depot changes, so it alone reports. The result is its own level of 500, which then
    // falls to 300 with it.
    first->SetCurrentFuel(500);
    EXPECT_FLOAT_EQ(ProgressOf(following), 500.0f);
    first->SetCurrentFuel(300);
    EXPECT_FLOAT_EQ(ProgressOf(following), 300.0f);
    first->SetCurrentFuel(800);
    EXPECT_TRUE(following->IsCompleted().Value());
    // The mission completed at 800, so this later report of 10 is not taken over.
    first->SetCurrentFuel(10);
    EXPECT_FLOAT_EQ(ProgressOf(following), 800.0f);

    // 1000 and 200: the first report completes it at once.
    first->SetCurrentFuel(1000);
    // The first depot's 1000 reaches the goal before this one reports, so its 200 cannot put the
    // progress back.
    second->SetCurrentFuel(200);
    auto atOnce = Started(*goal);
    EXPECT_TRUE(atOnce->IsCompleted().Value());
    EXPECT_FLOAT_EQ(ProgressOf(atOnce), 1000.0f);

    // Retroactive: 500 + 400 together make it complete at construction; listening, the depots'
    // own levels put it back in progress.
    first->SetCurrentFuel(500);
    second->SetCurrentFuel(400);
    auto retroactive = Data<HaveFuelMissionData>(800, true);
    // Created without listeners at first, because the completed state exists only between
    // construction and registration: 500 + 400 = 900 is above 800.
    auto mission = retroactive->CreateRuntimeObject();
    EXPECT_TRUE(mission->IsCompleted().Value());
    mission->RegisterListeners();
    EXPECT_FALSE(mission->IsCompleted().Value());
    // The depots report 500 and then 400. Neither reaches 800 alone, and the last report stands.
    EXPECT_FLOAT_EQ(ProgressOf(mission), 400.0f);
    // One depot has to hold the goal by itself, and 900 does.
    second->SetCurrentFuel(900);
    EXPECT_TRUE(mission->IsCompleted().Value());
}

TEST_F(PlayMissionsTest, HygieneIsTheBestPercentSeenAndAFullTerminalReadsAHundred) {
    struct Case {
        int32_t solved, total;
        float percent;
    };
    // Fractions are cut off and not rounded: 874 of 1000 is 87.4 and gives 87, 1 of 8 is 12.5 and
    // gives 12, and 5 of 1000 is 0.5 and gives 0. With a total of 0 there is nothing to divide by,
    // and the result is 100.
    for (const Case& c : {Case{874, 1000, 87}, Case{600, 1000, 60}, Case{0, 0, 100}, Case{1, 8, 12}, Case{5, 1000, 0}})
        EXPECT_FLOAT_EQ(MinimumHygieneMission::HygienePercent(c.solved, c.total), c.percent) << c.solved << "/" << c.total;

    // 874 of 1000 solved: it starts at 87, retroactive or not; a drop to 60 leaves it there.
    auto* satisfaction = engine::GameObject::Create("Satisfaction")->AddComponent<GamePaxSatisfaction>();
    // The order is total first and solved second, the reverse of HygienePercent above.
    satisfaction->SetDirtiness(1000, 874);
    auto definition = Data<MinimumHygieneMissionData>(95);
    // No listeners and not retroactive, so the 87 can come only from the creation of the mission
    // itself.
    auto mission = definition->CreateRuntimeObject();
    EXPECT_FLOAT_EQ(ProgressOf(mission), 87.0f);
    // The cast gives access to OnHygiene, so the test can hand over a reading at a chosen moment.
    auto& hygiene = static_cast<MinimumHygieneMission&>(*mission);
    satisfaction->SetDirtiness(1000, 600);
    // The reading is 60 now, which is below the 87 already held, so it is ignored.
    hygiene.OnHygiene(MinimumHygieneMission::CurrentHygienePercent());
    EXPECT_FLOAT_EQ(ProgressOf(mission), 87.0f);
    satisfaction->SetDirtiness(0, 0);
    hygiene.OnHygiene(MinimumHygieneMission::CurrentHygienePercent());
    EXPECT_TRUE(mission->IsCompleted().Value());
    // The last reading was 100 percent, but the text shows the goal of 95: progress does not go
    // past it.
    EXPECT_EQ(mission->ProgressToString(), "95");
}

TEST_F(PlayMissionsTest, OccupiedSeatsKeepTheMostSeenAtOnce) {
    auto* package = dynamic_cast<SeatPackage*>(Place("seat_package", {-20, 0, 20}));
    ASSERT_NE(package, nullptr);
    const auto& seats = package->Twin().EngineWaitingPoints();
    // With at least two seats, others stay occupied after the first is freed, so the count drops
    // by one and not to zero.
    ASSERT_GE(seats.size(), 2u);
    auto definition = Data<SeatsOccupiedMissionData>(1000);
    auto mission = Started(*definition);
    // The mission is already listening, so it sees the count rise seat by seat up to the full
    // number.
    for (const auto& seat : seats) seat->Occupied.SetValue(true);
    // Taken from the mission's own count and not from the size of this package, as the count runs
    // over the airport.
    const float all = SeatsOccupiedMission::CountOccupied();
    EXPECT_FLOAT_EQ(ProgressOf(mission), all);
    // One seat fewer is occupied now, while the progress keeps the earlier maximum.
    seats.front()->Occupied.SetValue(false);
    EXPECT_FLOAT_EQ(ProgressOf(mission), all);
}

// The current order is one observable value that is replaced each time. A replacement with an
// amount counts in full, while an empty order or a null one adds nothing: 500 + 300 = 800.
TEST_F(PlayMissionsTest, FuelOrdersCountEachNewOrderButNotDeliveriesNorTheRestoredOne) {
    auto definition = Data<BuyFuelMissionData>(5000);
    auto mission = Started(*definition);
    auto& order = PlayerOrderData::CurrentFuelOrder();
    order.SetValue(std::make_shared<FuelOrderRow>(500, kStart + 100));
    // A delivery is shown by an order with amount 0, so the change of value alone must not count
    // as a purchase.
    order.SetValue(std::make_shared<FuelOrderRow>(0, 0));  // delivered
    order.SetValue(std::make_shared<FuelOrderRow>(300, kStart + 200));
    order.SetValue(nullptr);
    EXPECT_FLOAT_EQ(ProgressOf(mission), 800.0f);
}

// A game being loaded: the save has not finished loading yet.
class PlayMissionsLoadingTest : public PlayMissionsTest {
protected:
    // Leaves the save unfinished after SetUp, so the test can place the restored order before the
    // signal.
    bool SaveLoadedAtStart() const override { return false; }
};

TEST_F(PlayMissionsLoadingTest, TheFuelOrderTheLoaderRestoresIsNotANewOrder) {
    auto definition = Data<BuyFuelMissionData>(5000);
    // Restored in progress: it listens again.
    auto mission = Mission::FromRow(*definition, MissionRow("mission_under_test", 500, false, false, kStart));
    auto& order = PlayerOrderData::CurrentFuelOrder();
    // Set before the signal below, which is what tells it from a purchase; its 300 must not be
    // added to the 500 restored from the row.
    order.SetValue(std::make_shared<FuelOrderRow>(300, kStart + 200));  // the pending order, restored
    // Has to come after the restored order and before the next purchase, since it marks the point
    // from which orders count.
    GameInitializationStatus::SaveFileLoaded().Raise();
    EXPECT_FLOAT_EQ(ProgressOf(mission), 500.0f);
    order.SetValue(std::make_shared<FuelOrderRow>(0, 0));
    // The first real purchase: 500 from the row plus 200 gives 700.
    order.SetValue(std::make_shared<FuelOrderRow>(200, kStart + 300));
    EXPECT_FLOAT_EQ(ProgressOf(mission), 700.0f);
}

TEST_F(PlayMissionsTest, RelationshipsEarnGainsReachTheBestAndCountAirlinesOverAThreshold) {
    Airline* horizon = Asset<Airline>("airline_horizon");
    PlayerAirlineRow& row = AddAirline("airline_horizon", 40);
    // Makes sure the lookup leads to this very row, because the test changes the relationship
    // through `row` and the missions have to notice.
    ASSERT_EQ(PlayerAirlinesData::GetAirlinePlayerData(horizon), &row);

    using Type = RelationshipWithAirlineMissionData::RelationshipMissionType;
    // Two definitions for one airline: the first adds up gains and so starts at 0, the second
    // takes the relationship itself and so starts at 40.
    auto earn = Data<RelationshipWithAirlineMissionData>(100);
    earn->SetAirline(horizon);
    earn->SetMissionRelationshipType(Type::Earn);
    auto reach = Data<RelationshipWithAirlineMissionData>(100);
    reach->SetAirline(horizon);
    reach->SetMissionRelationshipType(Type::Reach);
    auto earning = Started(*earn);
    auto reaching = Started(*reach);
    EXPECT_FLOAT_EQ(ProgressOf(earning), 0.0f);
    EXPECT_FLOAT_EQ(ProgressOf(reaching), 40.0f);
    // A loss lowers neither mission.
    row.SetRelationship(35);
    EXPECT_FLOAT_EQ(ProgressOf(earning), 0.0f);
    EXPECT_FLOAT_EQ(ProgressOf(reaching), 40.0f);
    // The gain is measured from the last value, 45 - 35 = 10, and not from the 40 at the start,
    // which would give 5. The other mission takes over 45 because it beats its best of 40.
    row.SetRelationship(45);
    EXPECT_FLOAT_EQ(ProgressOf(earning), 10.0f);
    EXPECT_FLOAT_EQ(ProgressOf(reaching), 45.0f);

    // Earn without an airline: each airline against its own relationship at registration.
    PlayerAirlineRow& other = AddAirline("airline_oceania", 10);
    auto any = Data<RelationshipWithAirlineMissionData>(100);
    any->SetMissionRelationshipType(Type::Earn);
    auto anyEarning = Started(*any);
    EXPECT_FLOAT_EQ(ProgressOf(anyEarning), 0.0f);
    // This airline rises from 10 to 15 and the other from 45 to 47, so the progress is 5 + 2 = 7.
    // What they held before the mission listened is not counted.
    other.SetRelationship(15);
    row.SetRelationship(47);
    EXPECT_FLOAT_EQ(ProgressOf(anyEarning), 7.0f);

    // Threshold 50 over 60, 40 and 55; the one at 60 falls to 45.
    PlayerAirlinesData::Airlines().clear();
    // The list has been cleared just before, so the references `row` and `other` are finished with
    // and new rows take over.
    PlayerAirlineRow& sixty = AddAirline("airline_horizon", 60);
    AddAirline("airline_oceania", 40);
    AddAirline("airline_swiftjet", 55);
    auto threshold = Data<AirlineRelationshipCountMissionData>(3);
    // Of 60, 40 and 55, two are above 50.
    threshold->SetRelationshipThreshold(50);
    EXPECT_FLOAT_EQ(threshold->GetStartingProgress(), 2.0f);  // retroactive or not
    auto counting = Started(*threshold);
    // The count follows the present state: with 45 just one airline is left above 50, so the
    // progress goes down, unlike that of the missions above.
    sixty.SetRelationship(45);
    EXPECT_FLOAT_EQ(ProgressOf(counting), 1.0f);
}

TEST_F(PlayMissionsTest, ShopsMirrorTheirEarningsAndCollectionsCountTapsAndDollars) {
    ASSERT_GT(Registry().Shops().Count(), 0);
    Shop* first = Registry().Shops().Get(0);
    auto* second = dynamic_cast<Shop*>(Place("shop", {-30, 0, 30}));
    ASSERT_NE(second, nullptr);
    // Set before the missions exist, so their first progress shows that earlier earnings are
    // included.
    first->Twin().TotalCashEarned.SetValue(1000);
    second->Twin().TotalCashEarned.SetValue(500);

    auto all = Data<ShopMoneyMissionData>(100000);
    auto money = Started(*all);
    EXPECT_FLOAT_EQ(ProgressOf(money), 1500.0f);
    // The mission mirrors the sum of the shops' totals, so a rise of 20 in one gives 1520. Adding
    // the new total to the old progress would give 2520.
    first->Twin().TotalCashEarned.SetValue(1020);
    EXPECT_FLOAT_EQ(ProgressOf(money), 1520.0f);

    auto byService = Data<ReachRevenueFromServiceMissionData>(100000);
    byService->SetService(Asset<PaxServiceConfig>("food_pax_service"));
    // The mission is a temporary that is gone after this statement, which is enough to read its
    // starting progress.
    EXPECT_FLOAT_EQ(ProgressOf(Started(*byService)), 1520.0f);
    auto noService = Data<ReachRevenueFromServiceMissionData>(100000);
    // Without a service nothing is matched; it does not mean every service.
    EXPECT_FLOAT_EQ(ProgressOf(Started(*noService)), 0.0f);

    auto taps = Data<TapOnShopMissionData>(10);
    auto gains = Data<TapOnShopGainsMissionData>(10000);
    auto tapping = Started(*taps);
    auto collecting = Started(*gains);
    // The value sent with a tap is the money collected. One mission adds 1 for each tap and the
    // other adds the amount, 1200 + 800 = 2000.
    first->OnTapSubject().OnNext(1200);
    second->OnTapSubject().OnNext(800);
    EXPECT_FLOAT_EQ(ProgressOf(tapping), 2.0f);
    EXPECT_FLOAT_EQ(ProgressOf(collecting), 2000.0f);
}

// A feature used before the mission listens counts at once (a retroactive definition adds that to
// its starting 1, so it reaches 2); one first used while it listens counts then; a feature the
// player data does not track never counts.
TEST_F(PlayMissionsTest, AFeatureUsedBeforeAndAfterTheMissionStartsListening) {
    // One way of meeting the feature. The table crosses use before listening with retroactivity
    // and sets the goal so that completion can differ.
    struct Case {
        const char* name;
        std::string featureId;
        bool usedBefore;
        bool retroactive;
        float goal;
        // Progress right after registration, before the second use below.
        float atStart;
        float afterUse;
        bool completedAfterUse;
    };
    const Case cases[] = {
        {"first use while listening", "finance_window", false, false, 1, 0, 1, true},
        {"used before: complete at once", "finance_window", true, false, 1, 1, 1, true},
        {"retroactive, used before", "finance_window", true, true, 2, 2, 2, true},
        {"retroactive, used after", "finance_window", false, true, 2, 0, 1, false},
        {"untracked feature", "no_such_feature", true, true, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes new rows for each case, so a feature used in one case is unused again in the next.
        // The row is looked up afterwards for the same reason.
        PlayerData::CreateFeatureRows();
        UsedFeatureRow* row = PlayerData::GetFeatureRow("finance_window");
        ASSERT_NE(row, nullptr);
        if (c.usedBefore) row->SetUsed();
        auto data = Data<UseFeatureMissionData>(c.goal, c.retroactive);
        data->SetFeatureId(c.featureId);
        // Just a tracked feature that has been used gives 1. The definition reports this value
        // even when it is not retroactive.
        EXPECT_FLOAT_EQ(data->GetRetroactiveStartingValue(), c.featureId == "finance_window" && c.usedBefore ? 1.0f : 0.0f);
        auto mission = Started(*data);
        EXPECT_FLOAT_EQ(ProgressOf(mission), c.atStart);
        // Where the feature was used before, this repeats the use and changes nothing, so those
        // cases expect the same progress as at the start.
        row->SetUsed();
        EXPECT_FLOAT_EQ(ProgressOf(mission), c.afterUse);
        EXPECT_EQ(mission->IsCompleted().Value(), c.completedAfterUse);
    }
}

TEST_F(PlayMissionsTest, TheAirportWorthIsSetAtEachNewBuildableAndNotRecountedOnASale) {
    // Owned by this test, while the settings get a plain pointer to it. The player is destroyed on
    // the last line, before this object goes.
    auto info = engine::ScriptableObject::CreateInstance<AirportWorthInfo>();
    // Forms the lower bound checked below; what the default airport adds comes on top.
    info->SetBaseCost(100000);
    Player::Settings settings = Player::SettingsFrom(*ContentPack::Current());
    settings.airportWorthInfo = info.get();
    Player* player = Player::CreateInScene(settings);
    const float before = static_cast<float>(AirportWorth::GetTotalAirportWorth(info.get()));
    EXPECT_GE(before, 100000.0f);
    // The goal is far out of reach, so completion cannot freeze the progress.
    auto definition = Data<AirportWorthMissionData>(1e9f, true);
    auto mission = Started(*definition);
    EXPECT_FLOAT_EQ(ProgressOf(mission), before);
    // Placing is enough to update the mission. The expected worth is computed anew and not written
    // as a number, so it follows the pack's prices.
    Buildable* shop = Place("shop", {-30, 0, 30});
    const float withShop = ProgressOf(mission);
    EXPECT_FLOAT_EQ(withShop, static_cast<float>(AirportWorth::GetTotalAirportWorth(info.get())));
    Registry().RemoveBuildable(shop);
    // The shop is gone, but the mission still shows the worth with it.
    EXPECT_FLOAT_EQ(ProgressOf(mission), withShop);
    engine::Object::DestroyImmediate(player->gameObject());
}


TEST_F(PlayMissionsTest, ADayWhoseIncomeIsBelowTheBestLeavesTheDailyIncomeMission) {
    auto definition = Data<DailyIncomeMissionData>(10000, true);
    EXPECT_FLOAT_EQ(definition->GetStartingProgress(), 0.0f);  // nothing saved yet
    auto mission = Started(*definition);
    // Stands for the best day so far, set by hand because the new save has no income to give it.
    mission->SetProgress(500);
    auto& daily = static_cast<DailyIncomeMission&>(*mission);
    daily.OnDayChanged();  // a day without operations
    EXPECT_FLOAT_EQ(ProgressOf(mission), 500.0f);
}

// Flights and contracts of the default airline, made in the test.
class PlayMissionsFlightsTest : public PlayMissionsTest {
protected:
    // The contract needs an airline and an aircraft model from the pack, so it is made after the
    // base set-up has loaded it.
    void SetUp() override {
        PlayMissionsTest::SetUp();
        airline_ = Asset<Airline>("airline_horizon");
        model_ = Asset<AircraftModel>("aircraft_model_regional_72");
        contract_ = std::make_unique<ContractInfo>("contract_a", model_, "Horizon Air", 100, 5.0, 10, airline_);
    }
    // Makes a flight on the shared contract unless another is given. The fixture owns it on the
    // heap, so the reference stays good when more flights are added.
    PAXFlight& NewFlight(const std::string& id, ContractInfo* contract = nullptr) {
        flights_.push_back(std::make_unique<PAXFlight>(id, "ramp", contract ? contract : contract_.get(), kStart + 3600, 0, 0));
        return *flights_.back();
    }
    // Makes a passenger of the flight without handing it to the simulation; a test does that with
    // AddPassenger when it wants the missions to notice.
    EnginePassenger& Arriving(PAXFlight& flight) {
        // Both numbers come from the count so far, so they do not repeat within a test: the first
        // passenger gets 0 and 500, the second 1 and 501.
        passengers_.push_back(std::make_unique<EnginePassenger>(*ContentPack::Current()->Get<PassengerInfo>(), &flight, GameEngine::GetTime(),
                                                                false, engine::Vector3(0, 0, 0), static_cast<int32_t>(passengers_.size()),
                                                                500 + static_cast<int32_t>(passengers_.size())));
        return *passengers_.back();
    }
    // Records a service event in the passenger's own history. The buildable defaults to the shop,
    // the one that the tests list for the service mission.
    static void Event(EnginePassenger& passenger, float value, const std::string& buildableId = "shop_info") {
        passenger.Satisfaction()->AddEvent(std::make_shared<PAXSatisfactionEventService>(
            PAXSatisfactionEvent::SatisfactionEvent::RollSatisfied, Asset<PaxServiceConfig>("food_pax_service"), buildableId, value));
    }
    void TearDown() override {
        // The simulation works with plain pointers, so passengers leave it before the fixture
        // frees them. Some were not added or have already been removed, and the call is made for
        // those too.
        for (auto& passenger : passengers_) SimulationEngine::RemovePassenger(passenger.get());
        passengers_.clear();
        PlayMissionsTest::TearDown();
    }

    Airline* airline_ = nullptr;
    AircraftModel* model_ = nullptr;
    // Members are destroyed in reverse order, so flights go before the contract they were made
    // with.
    std::unique_ptr<ContractInfo> contract_;
    std::vector<std::unique_ptr<PAXFlight>> flights_;
    std::vector<std::unique_ptr<EnginePassenger>> passengers_;
};

TEST_F(PlayMissionsFlightsTest, AFlightCountsFullOnlyWithEverySeatBoarded) {
    auto definition = Data<FullyBoardedFlightCountMissionData>(10);
    auto mission = Started(*definition);
    PAXFlight& full = NewFlight("full");
    PAXFlight& short1 = NewFlight("short");
    // Boards exactly as many passengers as the model has seats.
    for (int i = 0; i < model_->Pax(); ++i) full.IncreaseBoardedPassengerCount();
    // The condition i + 1 < Pax stops one passenger short, so this flight leaves with a single
    // empty seat.
    for (int i = 0; i + 1 < model_->Pax(); ++i) short1.IncreaseBoardedPassengerCount();
    Send<IFlight*>(BroadcastEvents::FlightTookOff, &full);
    Send<IFlight*>(BroadcastEvents::FlightTookOff, &short1);
    // A take-off without a flight must neither count nor be dereferenced.
    Send<IFlight*>(BroadcastEvents::FlightTookOff, nullptr);
    EXPECT_FLOAT_EQ(ProgressOf(mission), 1.0f);
}

TEST_F(PlayMissionsFlightsTest, SatisfactionEventsCountByValueBuildableAndTheyAreExaminedOncePerPassenger) {
    PAXFlight& flight = NewFlight("f1");
    EnginePassenger& present = Arriving(flight);
    SimulationEngine::AddPassenger(&present);
    // Below the minimum of 0.5, so the mood mission leaves it out while the service mission still
    // counts it.
    Event(present, 0.4f);
    // Exactly the minimum, which is enough.
    Event(present, 0.5f);
    auto mood = Data<MoodFeedbackCountMissionData>(100);
    mood->SetMinimumSatisfaction(0.5f);
    auto used = Data<PaxUsedServiceBuildableMissionData>(100);
    used->SetBuildables({Asset<EngineBuildableInfo>("shop_info")});
    auto moodCount = Started(*mood);
    auto usedCount = Started(*used);
    EXPECT_FLOAT_EQ(ProgressOf(moodCount), 1.0f);  // the history it holds when observed
    Event(present, 0.9f);                          // and what it records later
    EXPECT_FLOAT_EQ(ProgressOf(moodCount), 2.0f);
    // A passenger handed over with events gathered offline brings them.
    EnginePassenger& handedOver = Arriving(flight);
    // Recorded before the passenger joins the simulation. At 0.7 it counts for mood, but its
    // buildable is not listed, so the service mission stays where it was.
    Event(handedOver, 0.7f, "other_buildable");
    SimulationEngine::AddPassenger(&handedOver);
    // The three are 0.5, 0.9 and 0.7.
    EXPECT_FLOAT_EQ(ProgressOf(moodCount), 3.0f);
    EXPECT_FLOAT_EQ(ProgressOf(usedCount), 3.0f);  // the shop's three, whatever their value
}

TEST_F(PlayMissionsFlightsTest, APassengerTakenOutOfTheWorldIsNoLongerFollowed) {
    // The goals are out of reach, so completion cannot be what stops the counting.
    auto mood = Data<MoodFeedbackCountMissionData>(1e9f);
    mood->SetMinimumSatisfaction(0.5f);
    auto used = Data<PaxUsedServiceBuildableMissionData>(1e9f);
    used->SetBuildables({Asset<EngineBuildableInfo>("shop_info")});
    auto moodCount = Started(*mood);
    auto usedCount = Started(*used);
    PAXFlight& flight = NewFlight("f1");
    // A long session: passengers come, record, leave; those who left count no more.
    for (int round = 0; round < 50; ++round) {
        EnginePassenger& passenger = Arriving(flight);
        SimulationEngine::AddPassenger(&passenger);
        Event(passenger, 0.9f);
        // From here on the missions must have let go of this passenger.
        SimulationEngine::RemovePassenger(&passenger);
        SimulationEngine::RemovePassenger(&passenger);  // a second removal is not told again
        // The passenger object still exists and records the event, but nobody follows it. Were it
        // followed, 50 rounds would give 100 and not 50.
        Event(passenger, 0.9f);
    }
    EXPECT_FLOAT_EQ(ProgressOf(moodCount), 50.0f);
    EXPECT_FLOAT_EQ(ProgressOf(usedCount), 50.0f);
    // One still in the world goes on counting.
    EnginePassenger& staying = Arriving(flight);
    SimulationEngine::AddPassenger(&staying);
    Event(staying, 0.9f);
    // Too low for the mood mission, which ends at 51, but a use of the shop all the same, so the
    // service mission reaches 52.
    Event(staying, 0.2f);
    EXPECT_FLOAT_EQ(ProgressOf(moodCount), 51.0f);
    EXPECT_FLOAT_EQ(ProgressOf(usedCount), 52.0f);
    // Unregistered, nothing reaches the mission; a removal afterwards is harmless.
    moodCount->UnregisterListeners();
    // Just the mood mission has stopped listening; the service mission still follows the passenger
    // and goes to 53.
    Event(staying, 0.9f);
    SimulationEngine::RemovePassenger(&staying);
    EXPECT_FLOAT_EQ(ProgressOf(moodCount), 51.0f);
    EXPECT_FLOAT_EQ(ProgressOf(usedCount), 53.0f);
}

TEST_F(PlayMissionsFlightsTest, TheGateRevenueOfABoardingAircraftCountsItsFlightsPassengersOnce) {
    PAXFlight& flight = NewFlight("f1");
    PAXFlight& other = NewFlight("f2");
    EnginePassenger& a = Arriving(flight);
    EnginePassenger& b = Arriving(flight);
    EnginePassenger& c = Arriving(other);
    // Two passengers of f1 spend 120 and 80. The third, on f2, spends far more, so a mix-up of
    // flights would show clearly.
    a.SpendingsByServiceTag().Add("food", 120);
    b.SpendingsByServiceTag().Add("shop", 80);
    c.SpendingsByServiceTag().Add("food", 1000);
    for (EnginePassenger* p : {&a, &b, &c}) SimulationEngine::AddPassenger(p);
    auto aircraft = std::make_unique<EngineAircraft>(flight, nullptr, engine::Vector3(80, 0, 60));
    // The sum takes in passengers that are linked to an aircraft, so both have to be linked before
    // their spending is found: 120 + 80 = 200.
    a.SetEngineAircraft(aircraft.get());
    b.SetEngineAircraft(aircraft.get());
    EXPECT_FLOAT_EQ(GatePaxRevenueEarnedMission::SpendingOfFlight("f1"), 200.0f);
    EXPECT_FLOAT_EQ(GatePaxRevenueEarnedMission::SpendingOfFlight("f2"), 0.0f);  // c has no aircraft

    auto definition = Data<GatePaxRevenueEarnedMissionData>(10000);
    auto mission = Started(*definition);
    // Added once the mission is listening, so the mission can follow the aircraft's status from
    // here on.
    SimulationEngine::AddAircraft(aircraft.get());
    aircraft->Status().SetValue(AircraftStatus::Boarding);
    aircraft->Status().SetValue(AircraftStatus::Pushback);
    // Boarding is entered a second time after leaving it. Counting it again would give 400.
    aircraft->Status().SetValue(AircraftStatus::Boarding);
    EXPECT_FLOAT_EQ(ProgressOf(mission), 200.0f);
    // The aircraft is freed when this test ends, but the passengers live until TearDown. It leaves
    // the simulation and the passengers drop their links first, so nothing points to it
    // afterwards.
    SimulationEngine::RemoveAircraft(aircraft.get());
    a.SetEngineAircraft(nullptr);
    b.SetEngineAircraft(nullptr);
}

TEST_F(PlayMissionsFlightsTest, ContractsCountByHaulSlotAndAirline) {
    auto signing = Data<SignContractsMissionData>(10);
    signing->SetContractType(HaulType::ShortHaul);
    auto signs = Started(*signing);
    // Uses another aircraft model than the fixture's contract, one that is not short haul, so its
    // signing is not counted.
    ContractInfo medium("contract_m", Asset<AircraftModel>("aircraft_model_narrowbody_180"), "Horizon Air", 100, 5.0, 10, airline_);
    Send<ContractInfo*>(BroadcastEvents::ContractSigned, &medium);
    Send<ContractInfo*>(BroadcastEvents::ContractSigned, contract_.get());
    EXPECT_FLOAT_EQ(ProgressOf(signs), 1.0f);

    // A flight whose contract is not offered is logged and not counted.
    contract_->SetContractType(ContractType::Regular);
    auto placing = Data<PlaceContractMissionData>(10);
    // Taken from the contract itself, so the slot matches and cannot be why a flight is refused
    // below.
    placing->SetSlotTime(contract_->SlotTime());
    auto place = Started(*placing);
    // The cast gives access to Counts, so the decision can be tested without sending an event.
    auto& mission = static_cast<PlaceContractMission&>(*place);
    PAXFlight& flight = NewFlight("placed");
    ::testing::internal::CaptureStderr();
    // The contract is not registered with the manager yet, so the lookup fails and the message
    // goes to the error stream captured above.
    EXPECT_FALSE(mission.Counts(flight));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(PlaceContractMission::kNoContractFound), std::string::npos);
    ContractManager::Register(contract_.get());
    // The same flight now counts, with the registration as the single change.
    EXPECT_TRUE(mission.Counts(flight));
    // The slot still matches, but a charter contract is refused.
    contract_->SetContractType(ContractType::Charter);
    EXPECT_FALSE(mission.Counts(flight));
    // The contract belongs to the fixture, so it is taken out of the static manager before the
    // fixture frees it.
    ContractManager::Unregister(contract_->Id());

    // An airline's scored flights: one of an unknown contract is skipped.
    auto flights = Data<AirlineFlightsCompletedMissionData>(10);
    flights->SetAirline(airline_);
    auto counted = Started(*flights);
    auto record = std::make_shared<FlightPerformanceRow>();
    // No contract has this id, so the mission cannot tell which airline flew and has to skip the
    // record.
    record->_contractId = "no_such_contract";
    PlayerContractData::OnNewFlightPerformance().OnNext(record);
    EXPECT_FLOAT_EQ(ProgressOf(counted), 0.0f);
}

TEST_F(PlayMissionsFlightsTest, StoredFlightsCountWhenTheirAverageReachesTheMinimum) {
    auto definition = Data<FlightsAverageMoodMissionData>(10);
    definition->SetMinimumMood(0.8f);
    auto mission = Started(*definition);
    // One value just below the minimum and one equal to it. The second counts, so the limit is
    // inclusive, and both sides come from the same float literal, so the comparison is exact.
    for (float average : {0.79f, 0.8f}) {
        auto record = std::make_shared<FlightPerformanceRow>();
        record->_averagePaxSatisfactionTotal = average;
        PlayerContractData::OnNewFlightPerformance().OnNext(record);
    }
    EXPECT_FLOAT_EQ(ProgressOf(mission), 1.0f);
}

}  // namespace
}  // namespace play_missions
}  // namespace airport
