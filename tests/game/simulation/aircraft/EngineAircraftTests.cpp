// The passenger aircraft's own steps: the stair truck's choice and the waits for it (never for a
// truck that does not exist), the pushback condition, the money and the order of the take-off-end
// operations (the flight's reset after the analytics), the analytics score, the popup progress of
// the pushback, and one passenger flight flown by frames on the fixture airfield from its landing
// to its take-off, with its money, bus messages and save writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/BezierCurve.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshSurface.h"
#include "engine/Transform.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/PassengerInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/messenger/Messenger.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/support/TempFolder.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/FlightPerformanceRows.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/support/AircraftTestSupport.h"
#include "game/simulation/aircraft/support/AirfieldTestSupport.h"
#include "game/simulation/equipment/EngineVehicleDepot.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"
#include "game/scene/views/PassengerGenerator.h"

namespace airport {
namespace {

using engine::Vector3;

// ---- the stair truck's choice ----

struct StairTruck : EngineStairTruck {
    // The busy flag and the next free time are written straight into the truck, so a case can
    // describe any booking state without an aircraft, a depot or a running clock.
    StairTruck(Vector3 position, bool serving, int64_t nextTime) {
        SetPosition(position);
        SetServingAircraft(serving);
        _theoreticalNextTimeItIsAvailable = nextTime;
    }
};

// One row for ChooseStairTruck: `expected` is the index of the chosen truck in `trucks`, or -1
// when there is none to choose, and `free` is the value the call must leave in its output flag.
struct ChoiceCase {
    const char* name;
    std::vector<std::tuple<Vector3, bool, int64_t>> trucks;  // position, serving, next available
    int expected;
    bool free;
};

class StairTruckChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(StairTruckChoice, TakesTheNearestFreeTruckElseTheOneAvailableFirst) {
    const ChoiceCase& c = GetParam();
    // The choice works on raw pointers, so `owned` keeps the trucks alive for the whole test. Each
    // one sits in its own allocation and keeps its address when the vector grows.
    std::vector<std::unique_ptr<StairTruck>> owned;
    std::vector<EngineStairTruck*> trucks;
    for (const auto& [position, serving, next] : c.trucks) {
        owned.push_back(std::make_unique<StairTruck>(position, serving, next));
        trucks.push_back(owned.back().get());
    }
    // The flag starts as the opposite of the expected value, so a call that forgets to write it
    // fails the case instead of passing by luck.
    bool isFree = !c.free;
    EXPECT_EQ(EngineAircraft::ChooseStairTruck(trucks, {0, 0, 0}, isFree), c.expected) << c.name;
    // With no truck chosen the flag says nothing useful, so it is checked just for a real index.
    if (c.expected >= 0) {
        EXPECT_EQ(isFree, c.free) << c.name;
    }
}

// In the second row the truck 5 away is nearest but serving, so the one 10 away (index 1) wins
// over the one 30 away. In the third both stand 10 away on different axes and the first listed
// wins. Once all are busy distance no longer counts: with free times 500, 200 and 300 the truck 90
// away is taken, since 200 is the earliest.
INSTANTIATE_TEST_SUITE_P(
    Cases, StairTruckChoice,
    ::testing::Values(
        ChoiceCase{"no truck", {}, -1, false},
        ChoiceCase{"the nearest free one", {{{30, 0, 0}, false, 0}, {{10, 0, 0}, false, 0}, {{5, 0, 0}, true, 0}}, 1, true},
        ChoiceCase{"a tie goes to the first listed", {{{0, 0, 10}, false, 0}, {{10, 0, 0}, false, 0}}, 0, true},
        ChoiceCase{"all busy: the one available first", {{{1, 0, 0}, true, 500}, {{90, 0, 0}, true, 200}, {{2, 0, 0}, true, 300}}, 1, false},
        ChoiceCase{"all busy, a tie: the first listed", {{{1, 0, 0}, true, 200}, {{2, 0, 0}, true, 200}}, 0, false}));

// Opens the step that follows parking to the tests, so they can start it at a date of their
// choosing instead of running the parking frame by frame.
class StairsAircraft : public EngineAircraft {
public:
    using EngineAircraft::EngineAircraft;
    using EngineAircraft::StartStepAfterParking;
};

// A passenger flight of a model that needs stairs, on the fixture airfield, its aircraft parked.
struct StairsWorld {
    // The clock is set before the flight and the aircraft are built. No truck is known to the
    // simulation yet: a world is without stairs until AddTruck is called.
    StairsWorld() {
        GameEngine::InitGameDate(testing::Airfield::kLanding);
        contract = std::make_unique<ContractInfo>("C2", field.pack.Model("aircraft_model_narrowbody_180"), "Blue", 500, 2.0, 1000);
        flight = std::make_unique<PAXFlight>("S1", "R1", contract.get(), testing::Airfield::kLanding, 0, 0);
        aircraft = std::make_unique<StairsAircraft>(*flight, AircraftConfigData::GetAircraftSpeedInfo(), Vector3(640, 0, 80));
    }
    ~StairsWorld() {
        // The aircraft goes first because it may still hold the truck and wait for its arrival.
        // Left to the member order, the truck and the depot, declared after it, would be destroyed
        // before it.
        aircraft.reset();
        // The simulation was given the address of this member, so the depot has to be taken out
        // before the world ends, or the next test would find a dangling pointer.
        if (depotAdded) SimulationEngine::RemoveEquipment(&depot);
    }
    EngineStairTruck& AddTruck() {
        truck.SetPosition({700, 0, 0});
        depot.StairTrucks.Add(&truck);
        // The depot is registered once, and `depotAdded` tells the destructor whether there is
        // anything to remove.
        if (!depotAdded) SimulationEngine::AddNewEngineBuildable(&depot);
        depotAdded = true;
        return truck;
    }
    // The truck stands at the aircraft it serves, as at the end of its drive.
    void TruckArrives() { truck.SetStatus(VehicleStatus::Waiting); }

    testing::EngineRig rig;
    testing::Airfield field;
    std::unique_ptr<ContractInfo> contract;
    std::unique_ptr<PAXFlight> flight;
    std::unique_ptr<StairsAircraft> aircraft;
    EngineVehicleDepot depot;
    EngineStairTruck truck;
    bool depotAdded = false;
};

void StepAfterParking(StairsAircraft& aircraft, int64_t date) { aircraft.StartStepAfterParking(date); }

TEST(EngineAircraftStairTruck, WithNoUsableTruckNothingIsAssignedAndTheAircraftDisembarksWithoutOne) {
    StairsWorld world;
    StairsAircraft& aircraft = *world.aircraft;
    ASSERT_TRUE(aircraft.NeedsStairTruck());
    // Starting to park is what asks for the truck. The request time is stamped even when no truck
    // is found, so a set request time does not mean that a truck is on its way.
    aircraft.StartParking(testing::Airfield::kLanding);
    EXPECT_EQ(aircraft.StairTruck(), nullptr);
    EXPECT_EQ(aircraft.StairTruckForDisembarkationRequestTime(), testing::Airfield::kLanding);
    // With no truck assigned there is nothing to wait for: the step goes straight to Disembarking,
    // and the date passed in becomes its start time.
    StepAfterParking(aircraft, testing::Airfield::kLanding + 270);
    EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::Disembarking);
    EXPECT_EQ(aircraft.DisembarkationStartTime(), testing::Airfield::kLanding + 270);
}

TEST(EngineAircraftStairTruck, DisembarkingWaitsForTheTruckAtThisAircraftAndAnArrivedTruckStartsItAtOnce) {
    // Both orders of the two events are played, each in a fresh world: the truck arriving before
    // the step after parking, and after it. Either way the aircraft must end up disembarking with
    // the truck at work.
    for (const bool alreadyThere : {false, true}) {
        SCOPED_TRACE(alreadyThere ? "truck already waiting" : "truck arrives later");
        StairsWorld world;
        EngineStairTruck& truck = world.AddTruck();
        StairsAircraft& aircraft = *world.aircraft;
        aircraft.StartParking(testing::Airfield::kLanding);
        ASSERT_EQ(aircraft.StairTruck(), &truck);
        EXPECT_TRUE(truck.ServingAircraft().Value());
        // The truck refers to its aircraft through the IEngineAircraft interface, so the expected
        // pointer is converted to that type before the two are compared.
        EXPECT_EQ(truck.CurrentAircraft().Value(), static_cast<IEngineAircraft*>(&aircraft));
        if (alreadyThere) world.TruckArrives();
        StepAfterParking(aircraft, testing::Airfield::kLanding + 270);
        // The aircraft holds in WaitingForDisembarkation until the truck's status changes. No
        // frame is stepped between the arrival and the check below, so the status change itself
        // has to start the disembarking.
        if (!alreadyThere) {
            EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::WaitingForDisembarkation);
            world.TruckArrives();
        }
        EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::Disembarking);
        // The start works on both sides: as the aircraft begins to disembark, its truck leaves
        // Waiting for ActionAtRamp.
        EXPECT_EQ(truck.Status().Value(), VehicleStatus::ActionAtRamp);
    }
}

TEST(EngineAircraftStairTruck, AResetDisposesTheWaitSoThatALaterArrivalStartsNothing) {
    StairsWorld world;
    world.AddTruck();
    StairsAircraft& aircraft = *world.aircraft;
    aircraft.StartParking(testing::Airfield::kLanding);
    StepAfterParking(aircraft, testing::Airfield::kLanding + 270);
    ASSERT_EQ(aircraft.Status().Value(), AircraftStatus::WaitingForDisembarkation);
    // Reset lets go of the truck and of the wait on its status but leaves the aircraft's own
    // status as it was. That is why the unchanged WaitingForDisembarkation at the end proves that
    // the arrival had no effect.
    aircraft.Reset();
    EXPECT_EQ(aircraft.StairTruck(), nullptr);
    world.TruckArrives();
    EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::WaitingForDisembarkation);
}

// The truck's arrival and the end of parking may both ask for the same step: the first start
// stands, a later call changes neither the step nor its start time.
TEST(EngineAircraftStairTruck, DisembarkingAndBoardingEachStartOnceAFlight) {
    StairsWorld world;
    world.AddTruck();
    StairsAircraft& aircraft = *world.aircraft;
    aircraft.StartParking(testing::Airfield::kLanding);
    // The truck is in place before the step runs, so disembarking starts inside StepAfterParking
    // and `first` is that call's date.
    world.TruckArrives();
    StepAfterParking(aircraft, testing::Airfield::kLanding + 270);
    ASSERT_EQ(aircraft.Status().Value(), AircraftStatus::Disembarking);
    const int64_t first = aircraft.DisembarkationStartTime();
    // A second request 60 seconds later must be ignored. If it were taken, the start time would
    // move and each time counted from it would move too.
    aircraft.StartDisembarkation(first + 60);
    EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::Disembarking);
    EXPECT_EQ(aircraft.DisembarkationStartTime(), first);

    // Boarding is started straight from Disembarking, without the inspection, since just the guard
    // against repeated starts matters here. Afterwards neither a second boarding nor a late
    // disembarking request may change the status or pull the aircraft back a step.
    aircraft.StartBoarding(first + 1000);
    ASSERT_EQ(aircraft.Status().Value(), AircraftStatus::Boarding);
    aircraft.StartBoarding(first + 2000);
    aircraft.StartDisembarkation(first + 2100);
    EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::Boarding);
    EXPECT_EQ(aircraft.BoardingStartTime(), first + 1000);
}

TEST(EngineAircraftStairTruck, TheBoardingTruckIsAskedForInTheFirstFrameOfWaitingOnceItsTimeHasPassed) {
    StairsWorld world;
    EngineStairTruck& truck = world.AddTruck();
    StairsAircraft& aircraft = *world.aircraft;
    const int64_t request = aircraft.StairTruckForBoardingRequestTime();
    // Boarding and the pushback request are put far behind the truck's request time, so nothing
    // but the truck request can happen in the two frames below.
    aircraft.SetBoardingStartTime(request + 10'000);
    aircraft.SetPushbackRequestTime(request + 20'000);
    // The inspection is started so that it ends at request - 10. The frame at request + 5
    // therefore finds it over and enters Waiting with the request time already passed.
    aircraft.StartInspection(request - aircraft.InspectionDuration() - 10);
    aircraft.InGameSimulation(request + 5);  // inspected past the request time: the frame enters Waiting
    ASSERT_TRUE(aircraft.IsWaiting());
    // The frame that enters Waiting does not ask for the truck yet. The next one, a second later,
    // does, because it compares with "passed" and not with the exact second, which no frame would
    // ever meet here.
    EXPECT_EQ(aircraft.StairTruck(), nullptr);
    aircraft.InGameSimulation(request + 6);
    EXPECT_EQ(aircraft.StairTruck(), &truck);
    EXPECT_TRUE(aircraft.IsWaiting()) << "boarding has not started yet";
}

// ---- the pushback condition ----

struct PushbackCase {
    const char* name;
    bool truck;
    VehicleStatus truckStatus;
    bool truckAtThisAircraft;
    int64_t afterPlannedEnd;  // seconds after TheoreticalBoardingTime + BoardingDuration
    bool aircraftMovingIn;
    bool expected;
};

class PushbackCondition : public ::testing::TestWithParam<PushbackCase> {};

TEST_P(PushbackCondition, NeedsTheTruckWaitingHereThePlannedEndOfBoardingPassedAndAFreeTaxilane) {
    const PushbackCase& c = GetParam();
    testing::EngineRig rig;
    testing::Airside airside;
    EngineAircraft aircraft(*airside.flight, airside.Speeds(), {0, 0, 0});
    EngineAircraft other(*airside.flight, airside.Speeds(), {0, 0, 0});
    EnginePushbackTruck truck;
    // Without a truck the aircraft is left with none, and the two columns that describe the truck
    // have no effect.
    if (c.truck) {
        // The aircraft is given the truck in either case, but the truck's own queue may name
        // `other`. This separates having a truck assigned from having it wait at this very
        // aircraft.
        truck.EnqueueAircraft(0, c.truckAtThisAircraft ? &aircraft : &other);
        truck.SetStatus(c.truckStatus);
        aircraft.SetPushbackTruck(&truck);
    }
    // An aircraft listed as moving in on the taxilane blocks the pushback, even when the truck and
    // the time are right.
    if (c.aircraftMovingIn) airside.taxiway.MovingOnTaxilaneInAircraftList().push_back(&other);
    const int64_t plannedEnd = airside.flight->TheoreticalBoardingTime() + aircraft.AircraftType()->BoardingDuration();
    // The planned end is a strict bound: at that exact second the pushback may not start yet,
    // while one second later it may.
    EXPECT_EQ(aircraft.ShouldStartPushback(plannedEnd + c.afterPlannedEnd), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PushbackCondition,
    ::testing::Values(PushbackCase{"all hold", true, VehicleStatus::Waiting, true, 1, false, true},
                      PushbackCase{"no truck", false, VehicleStatus::Waiting, true, 1, false, false},
                      PushbackCase{"truck still driving", true, VehicleStatus::GoingToRamp, true, 1, false, false},
                      PushbackCase{"truck waiting at another aircraft", true, VehicleStatus::Waiting, false, 1, false, false},
                      PushbackCase{"at the planned end itself", true, VehicleStatus::Waiting, true, 0, false, false},
                      PushbackCase{"an aircraft moving in on the taxilane", true, VehicleStatus::Waiting, true, 1, true, false}));

// ---- money, settlement and analytics ----

TEST(EngineAircraftSettlement, PaxScoreIsTakenToTwoDecimalsTiesToEvenAndIsZeroBeforeAnyFlight) {
    EXPECT_EQ(EngineAircraft::PaxScore(0, 0), 0.0);
    // A total of 0 gives 0 whatever the first number is, so the score never divides by zero.
    EXPECT_EQ(EngineAircraft::PaxScore(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(EngineAircraft::PaxScore(2, 3), 0.67);
    // 1/8 is stored exactly in binary, so this is a real tie and not a rounding artefact. Rounding
    // halves up would give 0.13.
    EXPECT_DOUBLE_EQ(EngineAircraft::PaxScore(1, 8), 0.12);  // 0.125 to even
    EXPECT_DOUBLE_EQ(EngineAircraft::PaxScore(72, 72), 1.0);
}

TEST(EngineAircraftSettlement, PushbackProgressIsZeroWhileWaitingForTheLinkThenTimedOver270Seconds) {
    testing::EngineRig rig;
    testing::Airside airside;
    GameEngine::InitGameDate(testing::Airside::kLanding);
    EngineAircraft aircraft(*airside.flight, airside.Speeds(), {0, 0, 0});
    // The clock stands at kLanding, so the pushback began 135 seconds ago, half of the 270 it
    // takes.
    aircraft.SetPushbackStartTime(testing::Airside::kLanding - 135);
    aircraft.Status().SetValue(AircraftStatus::WaitingForPushback);
    // While the aircraft waits for the link the progress stays at 0, although the start time
    // already lies in the past. The same start time gives 0.5 as soon as the status is Pushback.
    EXPECT_EQ(aircraft.PushbackPercentage(), 0.0f);
    aircraft.Status().SetValue(AircraftStatus::Pushback);
    EXPECT_FLOAT_EQ(aircraft.PushbackPercentage(), 0.5f);
    // 1000 of 270 seconds would be about 3.7, so the progress has to be capped at 1.
    aircraft.SetPushbackStartTime(testing::Airside::kLanding - 1000);
    EXPECT_FLOAT_EQ(aircraft.PushbackPercentage(), 1.0f);
}

struct SettlementWorld {
    SettlementWorld() {
        // The data path must point at the temporary folder before the save is opened, or the save
        // would be created wherever the path pointed before.
        engine::Application::SetPersistentDataPath(folder.Path().string());
        UserSaveManager::OpenUserSave();
        GameInitializationStatus::FirebaseInitialized().Raise();
        GameEngine::InitGameDate(testing::Airside::kLanding);
    }
    // Takes the first value of the result, so the query must yield at least one row. COUNT(*) does
    // so even when nothing matches; a plain column needs its row to exist.
    static int64_t Read(const std::string& sql) { return UserSaveManager::UserSave()->Database().Read<int64_t>(sql).front(); }

    testing::TempFolder folder;
    testing::EngineRig rig;
    testing::Airside airside;
    testing::Money money;
};

TEST(EngineAircraftSettlement, TheTakeOffEndBooksEarnsCountsScoresAndResetsTheFlightLast) {
    SettlementWorld world;
    PAXFlight& flight = *world.airside.flight;
    EngineAircraft aircraft(flight, world.airside.Speeds(), {0, 0, 0});
    // Three boarded passengers make a number that is neither 0 nor the seat count, so the checks
    // below can tell the boarded count from both.
    for (int i = 0; i < 3; ++i) flight.IncreaseBoardedPassengerCount();
    // Thirty seconds ahead of plan, which must arrive in the delay message as -30. The real end is
    // set by hand because the operations are called directly, without a flown take-off.
    const int64_t end = flight.TheoreticalTakeOffEndTime() - 30;
    flight.SetRealTakeOffEndTime(end);

    std::vector<std::string> order;
    // The boarded count is read inside the listener, at the moment the message is sent. A count of
    // 0 there would mean that the flight had been reset too early.
    platform::Messenger::AddListener<std::string, int64_t>(BroadcastEvents::TakeOffDelayUpdated, [&](std::string contract, int64_t delay) {
        order.push_back("delay " + contract + " " + std::to_string(delay) + " boarded " + std::to_string(flight.BoardedPassengersCount().Value()));
    });
    const int64_t paxCharges = flight.GetPaxChargesPayment();
    // A charge of 0 would let the balance below add up even if the passenger money had never been
    // earned.
    ASSERT_GT(paxCharges, 0);
    std::vector<std::string> wears;
    platform::Messenger::AddListener<std::string, float>(BroadcastEvents::ContractWearChanged, [&](std::string contract, float wear) {
        wears.push_back(contract + " " + std::to_string(wear));
    });
    // The passenger money and the take-off money are earned by two separate calls, so the ledger
    // must show one row of each kind.
    aircraft.EarnFlightPaxMoney(end - 600, true);
    aircraft.InGameTakeOffEndOperations(end, true);
    // No flight performance of the contract is saved yet: its average wear is 0.
    EXPECT_EQ(wears, std::vector<std::string>{"C1 0.000000"});

    // Money: both payments in dollars, each a ledger row.
    EXPECT_GT(flight.GetTakeOffPayment(), 0);
    EXPECT_EQ(world.money.Dollars(), flight.GetTakeOffPayment() + paxCharges);
    EXPECT_EQ(SettlementWorld::Read("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'AircraftCharges';"), 1);
    EXPECT_EQ(SettlementWorld::Read("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'PaxCharges';"), 1);
    EXPECT_EQ(SettlementWorld::Read("SELECT flights_commercial FROM totals;"), 1);

    // The delay is negative for an early take-off, sent while the boarded count is still there.
    EXPECT_EQ(order, std::vector<std::string>{"delay C1 -30 boarded 3"});
    // The totals read the boarded count before the reset; the reset comes last.
    const int32_t seats = aircraft.Pax();
    // The three counters grow differently for one flight: the boarded count by those who really
    // boarded, the total by twice the seats, the theoretical boarded count by the seats once. With
    // 100 seats they would read 3, 200 and 100.
    EXPECT_EQ(PlayerData::BoardedPaxCount().Value(), 3);
    EXPECT_EQ(PlayerData::TotalPaxCount().Value(), 2 * seats);
    EXPECT_EQ(PlayerData::TheoreticalBoardedPaxCount(), seats);
    EXPECT_EQ(SettlementWorld::Read("SELECT boarded_pax FROM pax;"), 3);
    EXPECT_EQ(flight.BoardedPassengersCount().Value(), 0);

    // The two earnings' ledger events, then "flight_takeOff" and "pax_satisfaction" with the totals.
    std::vector<std::string> events;
    for (const auto& event : platform::AnalyticsService::Events()) {
        events.push_back(event.name);
        // Just the satisfaction event has its parameters checked. The size is asserted first
        // because the lines below index into the list.
        if (event.name != "pax_satisfaction") continue;
        ASSERT_GE(event.parameters.size(), 3u);
        EXPECT_EQ(event.parameters[0].first, "pax_score");
        EXPECT_EQ(event.parameters[1], (std::pair<std::string, std::string>{"pax_welcomed", std::to_string(2 * seats)}));
        EXPECT_EQ(event.parameters[2], (std::pair<std::string, std::string>{"pax_boarded", "3"}));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"sc_earned", "sc_earned", "flight_takeOff", "pax_satisfaction"}));

    // The line may be in the loaded history or among the records still to be saved, so both lists
    // are searched.
    std::vector<std::string> records;
    for (const HistoryRecord& record : PlayerHistoryData::HistoryRecords()) records.push_back(record.Description);
    for (const HistoryRecord& record : PlayerHistoryData::RecordsToSaveAfterLoading()) records.push_back(record.Description);
    EXPECT_NE(std::find(records.begin(), records.end(), "F1 InGameTakeOffEndOperations"), records.end());
}

// The take-off's writes land together: one that fails (here the flight count's, after the charge's)
// takes the charge, the flight's mark and its real end time back out of the save and the
// balance back to the save's, so that the replay later finds the flight unflown and books it once.
TEST(EngineAircraftSettlement, ATakeOffEndWhoseWritesCannotAllLandLeavesNoneOfThemInTheSave) {
    struct EndingAircraft : EngineAircraft {
        using EngineAircraft::EngineAircraft;
        using EngineAircraft::TakeOffEnd;
    };
    SettlementWorld world;
    PAXFlight& flight = *world.airside.flight;
    // The flight needs its row in the save beforehand. Otherwise the checks on its end time and
    // its mark would have nothing to read.
    ASSERT_TRUE(UserSaveManager::UserSave()->AddFlights({&flight}));
    EndingAircraft aircraft(flight, world.airside.Speeds(), {0, 0, 0});
    // The trigger refuses every update of the totals. In SQLite, ABORT undoes just the failing
    // statement and leaves earlier writes of the same transaction in place, so the charge
    // disappears only if the save rolls the whole group back itself.
    UserSaveManager::UserSave()->Database().ExecuteWrite(
        "CREATE TRIGGER refuse_count BEFORE UPDATE ON totals BEGIN SELECT RAISE(ABORT, 'the count is refused'); END;");

    aircraft.TakeOffEnd();
    // The failed writes do not hold the aircraft back: it still leaves play, while the balance and
    // the flight's mark return to their values before the take-off.
    EXPECT_TRUE(aircraft.IsGone());
    EXPECT_FALSE(flight.TakeOffCharged());
    EXPECT_EQ(world.money.Dollars(), 0);
    EXPECT_EQ(SettlementWorld::Read("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'AircraftCharges';"), 0);
    EXPECT_EQ(SettlementWorld::Read("SELECT real_end_time FROM flight WHERE flight_id = 'F1';"), 0);
    EXPECT_EQ(SettlementWorld::Read("SELECT COUNT(*) FROM flight WHERE flight_id = 'F1' AND take_off_charged = 'True';"), 0);
}

TEST(EngineAircraftSettlement, TheContractWearIsTheMeanOfItsSavedPerformancesWearAverages) {
    SettlementWorld world;
    std::vector<std::unique_ptr<PAXFlight>> flights;
    std::vector<std::shared_ptr<FlightPerformanceRow>> rows;
    // The taxiway gets half the runway's wear and the ramp none, so the flights average (0.2 + 0.1
    // + 0) / 3 = 0.1 and (0.4 + 0.2 + 0) / 3 = 0.2, and their mean is 0.15.
    for (const float wear : {0.2f, 0.4f}) {
        flights.push_back(std::make_unique<PAXFlight>("W" + std::to_string(flights.size()), "R1", world.airside.contract.get(),
                                                      testing::Airside::kLanding, 0, 0));
        PAXFlight& flight = *flights.back();
        flight.SetRunwayWear(wear);
        flight.SetTaxiwayWear(wear / 2);
        flight.SetRampWear(0.0f);
        EngineAircraft aircraft(flight, world.airside.Speeds(), {0, 0, 0});
        rows.push_back(std::make_shared<FlightPerformanceRow>(FlightPerformanceRows::ForCancelledFlight(flight)));
        // The wear is copied to the row within the same pass, because the aircraft it is taken
        // with ends with the loop body.
        FlightPerformanceRows::SetWearValues(*rows.back(), aircraft);
    }
    ASSERT_TRUE(UserSaveManager::UserSave()->SaveFlightPerformances(rows));
    // Runway 0.3, taxiway 0.15, ramp 0 on average.
    EXPECT_NEAR(UserSaveManager::UserSave()->GetAverageWearForFlightPerformanceByContractId("C1"), 0.15f, 1e-6f);
    // A contract without saved performances gives 0 and not an error.
    EXPECT_EQ(UserSaveManager::UserSave()->GetAverageWearForFlightPerformanceByContractId("other"), 0.0f);
}

TEST(EngineAircraftSettlement, DuringTheOfflineSimulationTheDelayIsSentButNotTheContractWear) {
    testing::EngineRig rig;
    testing::Airside airside;
    EngineAircraft aircraft(*airside.flight, airside.Speeds(), {0, 0, 0});
    std::vector<std::string> messages;
    platform::Messenger::AddListener<std::string, int64_t>(BroadcastEvents::TakeOffDelayUpdated,
                                                           [&](std::string, int64_t) { messages.push_back("delay"); });
    platform::Messenger::AddListener<std::string, float>(BroadcastEvents::ContractWearChanged,
                                                         [&](std::string, float) { messages.push_back("wear"); });
    // This flag is shared by the whole program, so it is raised for the one call and lowered again
    // at once.
    LightSimulation::SimulationIsRunning().SetValue(true);
    aircraft.ProcessFlightPerformance();
    LightSimulation::SimulationIsRunning().SetValue(false);
    EXPECT_EQ(messages, std::vector<std::string>{"delay"});
}

TEST(EngineAircraftSettlement, CancellingTheFlightMarksItAndWritesItsPenaltyLine) {
    testing::EngineRig rig;
    testing::Airside airside;
    EngineAircraft aircraft(*airside.flight, airside.Speeds(), {0, 0, 0});
    aircraft.CancelFlight();
    EXPECT_TRUE(airside.flight->IsCancelled());
    std::vector<std::string> records;
    // No save is opened in this test; the penalty line is found among the records kept to be saved
    // after loading.
    for (const HistoryRecord& record : PlayerHistoryData::RecordsToSaveAfterLoading()) records.push_back(record.Description);
    EXPECT_NE(std::find(records.begin(), records.end(), "F1 ProcessPenaltyForCancelledFlight (ingame)"), records.end());
}

// ---- one flight by frames ----

// The fixture airfield with the ramp's parking and pushback curves, its warp points and a way out,
// the default pushback truck, the passenger generator for the arriving passengers, a save and the
// dollars. One frame is one game second.
struct FlightWorld {
    FlightWorld() {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        UserSaveManager::OpenUserSave();
        GameEngine::InitGameDate(testing::Airfield::kLanding);
        AircraftGenerator::SetAircraftEndPosition({1200, 300, 0});
        // The way out lies at {680, 0, 40}, exactly where the pushback curve ends, so the aircraft
        // can taxi on from the spot where the truck leaves it.
        TaxiwayLink& out = field.graph.Add("O", {680, 0, 40}, TaxiwayLinkType::Out);
        field.taxiway.SetTaxiwayLinks({field.graph.links[1].get(), field.holding, &out});
        // The two curves meet: parking ends at {680, 0, 100} and the pushback starts there. Moving
        // one end without the other would make the aircraft jump between the two steps.
        field.ramp.SetGeometry(engine::BezierCurve{{640, 0, 80}, {660, 0, 80}, {680, 0, 90}, {680, 0, 100}},
                               engine::BezierCurve{{680, 0, 100}, {680, 0, 80}, {680, 0, 60}, {680, 0, 40}}, {690, 0, 80});
        field.ramp.SetServicePoints({670, 0, 100}, {690, 0, 100}, {680, 0, 110}, {676, 0, 104});
        field.ramp.SetWarpPoints(EnginePoint({700, 0, 120}), EnginePoint({700, 0, 140}));
        parkingSpot = engine::GameObject::Create("PushbackParking");
        // The spot is placed before the truck's Init receives its transform.
        parkingSpot->transform()->SetPosition({680, 0, 0});
        truck.SetIsDefaultPushback(true);
        truck.Init(parkingSpot->transform(), testing::Airfield::kLanding);
        truck.UpdateVehicleInfo(dynamic_cast<PushBackTruckInfo*>(field.pack.pack->Find("pushback_truck_1")));
        SimulationEngine::SetDefaultPushbackTruck(&truck);
        PassengerGenerator::CreateInScene(field.pack.pack->Get<PassengerInfo>());
        // Passengers need a surface to find their way on; this one replaces a baked mesh with
        // straight lines.
        engine::NavMesh::SetSurface(std::make_shared<engine::StraightLineNavMesh>());
    }
    ~FlightWorld() {
        // The default truck is cleared only if it is still this world's, so a truck set by someone
        // else in the meantime is left alone.
        if (SimulationEngine::DefaultPushbackTruck() == &truck) SimulationEngine::SetDefaultPushbackTruck(nullptr);
    }
    // The order counts: the loop step moves the clock on, then the truck moves, and the aircraft
    // comes last, so it sees the new time and the truck's state of the same frame.
    void Frame(EngineAircraft& aircraft) {
        engine::EngineLoop::Step(1, 1.0 / 60);
        truck.InGameSimulation();
        aircraft.InGameSimulation(GameEngine::GetTime());
    }

    testing::TempFolder folder;
    // With a rate of 60, the 1/60 second that Frame steps comes to 60 x 1/60 = 1 game second.
    testing::EngineRig rig{60};
    testing::Airfield field;
    testing::Money money;
    engine::GameObject* parkingSpot = nullptr;
    EnginePushbackTruck truck;
};

TEST(EngineAircraftFlight, OneFlightLandsDisembarksIsInspectedBoardsIsPushedBackAndTakesOffWithItsMoneyMessagesAndSaveWrites) {
    FlightWorld world;
    PAXFlight& flight = world.field.Flight("F1");
    ASSERT_TRUE(UserSaveManager::UserSave()->AddFlights({&flight}));
    EngineAircraft aircraft(flight, AircraftConfigData::GetAircraftSpeedInfo(), {-6000, 0, 0});
    SimulationEngine::AddAircraft(&aircraft);
    aircraft.SetDoorPosition({690, 0, 95});

    std::vector<std::string> messages;
    platform::Messenger::AddListener<std::string, int64_t>(BroadcastEvents::LandingDelayUpdated,
                                                           [&](std::string, int64_t delay) { messages.push_back("landing " + std::to_string(delay)); });
    platform::Messenger::AddListener<PAXFlight*, float>(BroadcastEvents::DisembarkationDurationUpdated,
                                                        [&](PAXFlight* f, float) { messages.push_back(f == &flight ? "disembarked" : "?"); });
    // Passengers change stage many times on their way through the terminal. Only the disembarking
    // message is kept, so the expected list does not depend on their walk.
    platform::Messenger::AddListener<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, [&](PaxStage stage, int32_t count) {
        if (stage == PaxStage::Disembarking) messages.push_back("stage disembarking " + std::to_string(count));
    });
    platform::Messenger::AddListener<std::string, int64_t>(BroadcastEvents::TakeOffDelayUpdated,
                                                           [&](std::string, int64_t) { messages.push_back("take-off delay"); });
    platform::Messenger::AddListener<IFlight*>(BroadcastEvents::FlightTookOff, [&](IFlight*) { messages.push_back("took off"); });

    aircraft.StartLanding(testing::Airfield::kLanding);
    std::vector<AircraftStatus> seen;
    // Notes a status only when it differs from the last one noted, after a whole frame. A status
    // entered and left within one frame does not show up.
    auto note = [&] {
        if (seen.empty() || seen.back() != aircraft.Status().Value()) seen.push_back(aircraft.Status().Value());
    };
    int arrived = 0;
    const int64_t stay = flight.TheoreticalTakeOffEndTime() - flight.TheoreticalLandingStartTime();
    // One frame is one second, so the loop gives up after three times the planned stay. A step
    // that never ends then fails at the assertion below, with its status, instead of hanging the
    // test.
    for (int64_t frame = 0; frame < 3 * stay && !aircraft.OnTaxiwayOut(); ++frame) {
        const int32_t before = aircraft.CurrentPaxInAircraft();
        world.Frame(aircraft);
        note();
        // The status is read after the frame. The last passenger's frame has already moved on to
        // the inspection, so that drop is not counted and `arrived` ends one short of the seats.
        if (aircraft.DisembarkingIsInProgress() && aircraft.CurrentPaxInAircraft() < before) {
            ASSERT_EQ(before - aircraft.CurrentPaxInAircraft(), 1) << "one passenger a frame";
            ++arrived;
        }
    }
    ASSERT_TRUE(aircraft.OnTaxiwayOut()) << "status " << static_cast<int>(aircraft.Status().Value());
    EXPECT_EQ(arrived, aircraft.Pax() - 1) << "the last one leaves in the frame that starts the inspection";
    // No stair truck exists in this world, so parking is followed directly by Disembarking, with
    // no WaitingForDisembarkation between them.
    const std::vector<AircraftStatus> expected{AircraftStatus::Landing,    AircraftStatus::LandingOnRunway, AircraftStatus::TaxiwayIn,
                                               AircraftStatus::Parking,    AircraftStatus::Disembarking,    AircraftStatus::BeingInspected,
                                               AircraftStatus::Waiting,    AircraftStatus::Boarding,        AircraftStatus::Pushback,
                                               AircraftStatus::TaxiwayOut};
    EXPECT_EQ(seen, expected);
    EXPECT_GE(aircraft.PushbackStartTime(), flight.TheoreticalBoardingTime() + aircraft.AircraftType()->BoardingDuration());
    EXPECT_EQ(flight.RealDisembarkationStartTime(), aircraft.DisembarkationStartTime());

    // The way to the runway is the taxiing's; the take-off runs from the runway's start.
    aircraft.SetPosition(aircraft.RunwayStartPosition());
    // The take-off starts at the current game time from the runway's start, where the aircraft was
    // just placed, so the taxiing out is not played.
    aircraft.StartTakeOffOnRunway(GameEngine::GetTime());
    for (int frame = 0; frame < 2000 && !aircraft.IsGone(); ++frame) world.Frame(aircraft);
    ASSERT_TRUE(aircraft.IsGone());

    // The list is compared as a whole, so order and number both count: one message of each kind, a
    // landing delay of 0 because the landing began at its planned second, and the take-off
    // announced before its delay.
    EXPECT_EQ(messages, (std::vector<std::string>{"landing 0", "disembarked", "stage disembarking " + std::to_string(aircraft.Pax()),
                                                  "took off", "take-off delay"}));
    // Widening the first payment makes the addition run in 64 bits.
    EXPECT_EQ(world.money.Dollars(), int64_t{flight.GetTakeOffPayment()} + flight.GetPaxChargesPayment());
    auto& db = UserSaveManager::UserSave()->Database();
    EXPECT_EQ(db.Read<int64_t>("SELECT flights_commercial FROM totals;").front(), 1);
    EXPECT_EQ(db.Read<int64_t>("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'AircraftCharges';").front(), 1);
    EXPECT_EQ(db.Read<int64_t>("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'PaxCharges';").front(), 1);
    EXPECT_EQ(db.Read<int64_t>("SELECT real_start_time FROM flight WHERE flight_id = 'F1';").front(), testing::Airfield::kLanding);
    EXPECT_EQ(db.Read<int64_t>("SELECT real_end_time FROM flight WHERE flight_id = 'F1';").front(), aircraft.EndOfTakeOff());
    // Every seat's passenger left the aircraft (the stage message counts them); their walk through
    // the terminal is the passengers' own (their scene objects step them in this world).
    EXPECT_GE(aircraft.DisembarkationEndTime(), aircraft.DisembarkationStartTime());
}

}  // namespace
}  // namespace airport
