// A ramp's planning: a regular contract's week with its rows and actions, a move that keeps the
// id, removals live and offline, a failed write that plans nothing, the rebuild from saved rows,
// and the planning screens' occupancy and ghost answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "engine/Debug.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContentPack.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/save/usersave/FlightFilter.h"
#include "game/save/rows/FlightRow.h"
#include "game/save/support/OpenSave.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/RampPlanning.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace ramp_planning_tests {

constexpr int64_t kDay = 86400;

struct Pack {
    Pack() : pack(ContentPack::Load(testing::DefaultContentRoot().string())) {
        // Null when the id is unknown or names something other than an aircraft; the fixtures
        // assert on it before use. The model belongs to the pack and is valid only as long as the
        // pack is.
        model = dynamic_cast<AircraftModel*>(pack->Find("aircraft_model_regional_72"));
    }
    std::unique_ptr<ContentPack> pack;
    AircraftModel* model = nullptr;
};

// Builds a contract and makes it known by its id, which the rebuild from saved rows needs to find
// it again.
std::unique_ptr<ContractInfo> MakeContract(const std::string& id, AircraftModel* model, ContractType type, int32_t days) {
    auto contract = std::make_unique<ContractInfo>(id, model, "Airline", 100, 2.0, days, nullptr);
    contract->SetContractType(type);
    contract->SetRegularContractDurationInWeeks(days);
    // The manager gets a bare pointer while the caller owns the contract, so the result must be
    // kept for as long as flights refer to it.
    ContractManager::Register(contract.get());
    return contract;
}

class RampPlanningOnSave : public testing::OpenSave {
protected:
    void SetUp() override {
        // The base class opens the save first; the engine rig and the contract are set up on top
        // of it.
        OpenSave::SetUp();
        rig_ = std::make_unique<testing::EngineRig>();
        ASSERT_TRUE(packed_.model);
        regular_ = MakeContract("R", packed_.model, ContractType::Regular, 7);
    }
    // No id is given here. Once planned, the flight's id reads ramp_1_R_ followed by its landing
    // time, as the first test checks.
    PAXFlight& Flight(ContractInfo& contract, int64_t landing) {
        flights_.push_back(std::make_unique<PAXFlight>(std::string(), "ramp_1", &contract, landing, 0, 0));
        return *flights_.back();
    }
    // Seven landings at the same time of day, 86400 s apart. The pointers are borrowed from
    // flights_, which keeps the flights alive until the fixture goes.
    std::vector<PAXFlight*> Week(int64_t firstLanding) {
        std::vector<PAXFlight*> week;
        for (int i = 0; i < 7; ++i) week.push_back(&Flight(*regular_, firstLanding + i * kDay));
        return week;
    }
    // Counts what the engine's manager holds in total, for any ramp, so a test with two plannings
    // sees the sum of both.
    size_t Actions() { return GameEngineActionsManager::Current()->Actions().size(); }

    Pack packed_;
    std::unique_ptr<testing::EngineRig> rig_;
    std::unique_ptr<ContractInfo> regular_;
    std::vector<std::unique_ptr<PAXFlight>> flights_;
    // Declared last and therefore destroyed first, while the flights it was given still exist.
    RampPlanning planning_;
};

TEST_F(RampPlanningOnSave, ARegularWeekGivesItsRowsAndTheActionsStillToCome) {
    const int64_t now = GameEngine::GetTime();
    ASSERT_TRUE(planning_.AddNewFlightsToPlanning(Week(now + 6 * 3600)));
    EXPECT_EQ(One("SELECT COUNT(*) FROM flight WHERE contract_id = 'R';"), "7");
    // Two actions for each of the seven flights, one for its passengers and one for its landing.
    EXPECT_EQ(Actions(), 14u);
    EXPECT_EQ(SimulationEngine::FlightList().size(), 7u);
    EXPECT_EQ(planning_.Flights().front()->FlightId(), "ramp_1_R_" + std::to_string(now + 6 * 3600));

    // A week that began yesterday: the first flight's two actions are past and dropped.
    RampPlanning other;
    regular_ = MakeContract("R2", packed_.model, ContractType::Regular, 7);
    // The landings lie at 20 hours ago, then 4 hours ahead, 28 hours ahead and so on, so six of
    // the seven are still to come.
    ASSERT_TRUE(other.AddNewFlightsToPlanning(Week(now - kDay + 4 * 3600)));
    EXPECT_EQ(One("SELECT COUNT(*) FROM flight WHERE contract_id = 'R2';"), "7");
    // Past flights lose their actions but not their rows: 7 rows are written, while 6 * 2 = 12
    // actions join the earlier 14.
    EXPECT_EQ(Actions(), 14u + 12u);
}

TEST_F(RampPlanningOnSave, AMoveKeepsTheIdAndRewritesTheRow) {
    const int64_t now = GameEngine::GetTime();
    PAXFlight& flight = Flight(*regular_, now + 3600 * 5);
    ASSERT_TRUE(planning_.AddNewFlightsToPlanning({&flight}));
    // Copied before the move. The id was formed from the first landing time and keeps it, so after
    // a move the time in an id no longer tells when the flight lands.
    const std::string id = flight.FlightId();
    planning_.UpdatePlanningFlight(id, now + 3600 * 9);
    EXPECT_EQ(flight.FlightId(), id);
    EXPECT_FALSE(flight.IsCancelled());
    EXPECT_EQ(flight.TheoreticalLandingStartTime(), now + 3600 * 9);
    EXPECT_EQ(One("SELECT start_datetime || ' ' || cancelled FROM flight WHERE flight_id = '" + id + "';"),
              std::to_string(now + 3600 * 9) + " False");
    EXPECT_EQ(planning_.Flights().size(), 1u);
    // Still the two of a single flight: the actions for the old time must be gone, or the flight
    // would be set off twice.
    EXPECT_EQ(Actions(), 2u);

    // Set up before the call, so that it catches the message the call logs.
    engine::LogCapture log;
    planning_.UpdatePlanningFlight("nowhere", now);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Couldn't Find Flight with ID nowhere in the Ramp's Flights List !"));
}

TEST_F(RampPlanningOnSave, RemovalsDeleteLiveQueueOfflineAndAFlightNotHereChangesNothing) {
    const int64_t now = GameEngine::GetTime();
    const std::vector<PAXFlight*> week = Week(now + 3600);
    ASSERT_TRUE(planning_.AddNewFlightsToPlanning(week));
    engine::LogCapture log;
    // With the simulation not running, the row is deleted at once: 7 rows become 6, and 14 actions
    // become 12.
    planning_.RemoveFlightFromPlanning(*week[6]);
    EXPECT_TRUE(week[6]->IsCancelled());
    EXPECT_EQ(One("SELECT COUNT(*) FROM flight;"), "6");
    EXPECT_EQ(Actions(), 12u);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Removed flight " + week[6]->FlightId() + " from Planning ! Remaining count : 6"));

    // The result has to exist before the running flag is set, because a removal during the offline
    // simulation is noted in it.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    planning_.RemoveFlightFromPlanning(*week[5]);
    LightSimulation::SimulationIsRunning().SetValue(false);
    // Unchanged: the removal was queued in FlightsToDelete and the row is still in the save.
    EXPECT_EQ(One("SELECT COUNT(*) FROM flight;"), "6");
    ASSERT_EQ(LightSimulation::GetSimulationResult()->FlightsToDelete.size(), 1u);
    EXPECT_EQ(LightSimulation::GetSimulationResult()->FlightsToDelete[0], week[5]);

    const size_t reports = Reports();
    // This flight was removed above already. A second removal must add one report and touch
    // neither the list nor the actions.
    planning_.RemoveFlightFromPlanning(*week[6]);
    EXPECT_EQ(Reports(), reports + 1);
    EXPECT_NE(platform::CrashReporter::Reports().back().message.find(std::string(RampPlanning::kFlightNotFoundReason) + week[6]->FlightId()),
              std::string::npos);
    EXPECT_EQ(planning_.Flights().size(), 5u);
    // 14 less two for each of the two removed flights: the offline removal drops its actions right
    // away, and only the row waits.
    EXPECT_EQ(Actions(), 10u);

    // A contract with no flight on this ramp leaves the list as it is.
    planning_.RemoveContractFromPlanning("someone else");
    EXPECT_EQ(planning_.Flights().size(), 5u);
    planning_.RemoveContractFromPlanning("R");
    EXPECT_TRUE(planning_.Flights().empty());
    EXPECT_TRUE(SimulationEngine::FlightList().empty());
    EXPECT_EQ(Actions(), 0u);
}

TEST_F(RampPlanningOnSave, AFailedWriteLeavesNoFlightPlanned) {
    // Makes writes to the flight table fail, so the planning is refused at the save.
    FailOn("flight");
    PAXFlight& flight = Flight(*regular_, GameEngine::GetTime() + 3600);
    EXPECT_FALSE(planning_.AddNewFlightsToPlanning({&flight}));
    // Nothing may remain in any of the three places, the ramp's list, the engine's list or the
    // actions; otherwise a flight would run that the save does not know.
    EXPECT_TRUE(planning_.Flights().empty());
    EXPECT_TRUE(SimulationEngine::FlightList().empty());
    EXPECT_EQ(Actions(), 0u);
}

TEST_F(RampPlanningOnSave, TheRebuildTakesTheRampItIsGivenAndSchedulesNothing) {
    const int64_t now = GameEngine::GetTime();
    ASSERT_TRUE(planning_.AddNewFlightsToPlanning(Week(now + 3600)));
    // Emptied so that the seven flights counted at the end can only come from the rebuild.
    SimulationEngine::FlightList().clear();
    const size_t actions = Actions();
    // The rows were saved under ramp_1; the name passed here must win over the saved one.
    RampPlanning rebuilt("ramp_moved", save->FetchFlightsFromSave(FlightFilter::AllFlights()));
    ASSERT_EQ(rebuilt.Flights().size(), 7u);
    EXPECT_EQ(rebuilt.Flights()[0]->RampUID(), "ramp_moved");
    // The same object, not a copy: the row holds the contract's id and the registered contract is
    // looked up by it.
    EXPECT_EQ(rebuilt.Flights()[0]->GetContractInfo(), regular_.get());
    EXPECT_EQ(SimulationEngine::FlightList().size(), 7u);
    // Rebuilding adds no action of its own; AddFlightActionsToGameEngine does that as a separate
    // step.
    EXPECT_EQ(Actions(), actions);
}

TEST_F(RampPlanningOnSave, TheRebuildKeepsEachRowsCancelledFlagOriginDestinationAndWears) {
    const int64_t now = GameEngine::GetTime();
    const std::vector<PAXFlight*> week = Week(now + 3600);
    ASSERT_TRUE(planning_.AddNewFlightsToPlanning(week));
    // Changes one row behind the planning's back. Each column gets its own value, so that two
    // columns swapped while reading would show. The names from and to are SQL keywords and need
    // their quotes.
    Sql("UPDATE flight SET cancelled = 'True', \"from\" = 'Lisbon', \"to\" = 'Oslo', runway_wear = 0.25, taxiway_wear = 0.5, "
        "ramp_wear = 0.75 WHERE flight_id = '" + week[1]->FlightId() + "';");
    SimulationEngine::FlightList().clear();
    RampPlanning rebuilt("ramp_1", save->FetchFlightsFromSave(FlightFilter::AllFlights()));
    ASSERT_EQ(rebuilt.Flights().size(), 7u);
    const PAXFlight& cancelled = *rebuilt.Flights()[1];
    // Confirms that position 1 is the changed flight before its fields are compared.
    EXPECT_EQ(cancelled.FlightId(), week[1]->FlightId());
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_EQ(cancelled.From(), "Lisbon");
    EXPECT_EQ(cancelled.To(), "Oslo");
    EXPECT_FLOAT_EQ(cancelled.RunwayWear(), 0.25f);
    EXPECT_FLOAT_EQ(cancelled.TaxiwayWear(), 0.5f);
    EXPECT_FLOAT_EQ(cancelled.RampWear(), 0.75f);
    // The others come back as they were planned: not cancelled, with their own drawn places.
    EXPECT_FALSE(rebuilt.Flights()[0]->IsCancelled());
    EXPECT_EQ(rebuilt.Flights()[0]->From(), week[0]->From());
    EXPECT_EQ(rebuilt.Flights()[0]->To(), week[0]->To());
    // Scheduled again (the first planning's actions gone), the cancelled flight gets no action:
    // neither its passengers nor its landing.
    planning_.RemoveContractFromPlanning("R");
    ASSERT_EQ(Actions(), 0u);
    // Must be called explicitly, since the rebuild left the manager without actions for these
    // flights.
    rebuilt.AddFlightActionsToGameEngine();
    // Six flights are not cancelled and each must bring at least one action; a lower bound is
    // enough, as actions already past are dropped.
    EXPECT_GE(Actions(), 6u);
    // An action carries its flight's id in ActionTypeId, which is how one belonging to the
    // cancelled flight would show.
    for (const auto& action : GameEngineActionsManager::Current()->Actions()) EXPECT_NE(action->ActionTypeId, cancelled.FlightId());
}

TEST_F(RampPlanningOnSave, ALandingHeldPastItsMaximumDelayIsCancelledInItsRowToo) {
    const int64_t now = GameEngine::GetTime();
    // Planned long enough ago that its held landing, retried now, is past its maximum delay.
    PAXFlight& flight = Flight(*regular_, now);
    const int64_t maxDelay = flight.MaxDelayBeforeFlightCancellation();
    ASSERT_GT(maxDelay, 0);
    // Ten seconds beyond the limit: with a maximum delay of 3600 s the landing would have been due
    // 3610 s ago. Both the planned time and the times derived from it are moved.
    flight.SetTheoreticalLandingStartTime(now - maxDelay - 10);
    flight.UpdateTimes(now - maxDelay - 10);
    // The flight has to be planned first, so that there is a row for the cancellation to change.
    ASSERT_TRUE(planning_.AddNewFlightsToPlanning({&flight}));
    GameEngineActionsManager& actions = *GameEngineActionsManager::Current();
    // Added by hand one second ahead, because the landing time itself is past and planning drops
    // past actions.
    GameEngineAction* landing =
        actions.AddGameEngineAction(ActionType::TriggerPaxAircraftLanding, flight.FlightId(), now + 1, nullptr, "TriggerAircraftLandingIfPossible");
    ASSERT_NE(landing, nullptr);
    // Chooses between holding the landing again and cancelling; past the limit it must cancel.
    actions.CancelOrDelayFlight(*landing, flight);
    ASSERT_TRUE(flight.IsCancelled());
    // The flag in memory and the one in the row must agree, or the flight would come back as
    // active on the next rebuild.
    EXPECT_EQ(One("SELECT cancelled FROM flight WHERE flight_id = '" + flight.FlightId() + "';"), "True");
}

// Occupancy and ghosts need neither a save nor an engine.
class RampPlanningQueries : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(packed_.model);
        // Landing at time 0 makes the take-off end equal to the length of the stay, which the
        // cases below build their spans from.
        PAXFlight probe("p", "r", &Contract("probe", ContractType::Charter), 0, 0, 0);
        stay_ = probe.TheoreticalTakeOffEndTime();
        ASSERT_GT(stay_, 0);
    }
    // The reference stays valid while more contracts are added, as the vector holds owning
    // pointers.
    ContractInfo& Contract(const std::string& id, ContractType type, int32_t days = 1) {
        contracts_.push_back(MakeContract(id, packed_.model, type, days));
        return *contracts_.back();
    }
    // Puts the flight straight into the ramp's list, past AddNewFlightsToPlanning, so no row is
    // written and no action is scheduled.
    void Plan(ContractInfo& contract, int64_t landing) {
        flights_.push_back(std::make_unique<PAXFlight>(std::string(), "r", &contract, landing, 0, 0));
        planning_.Flights().push_back(flights_.back().get());
    }
    Pack packed_;
    int64_t stay_ = 0;
    std::vector<std::unique_ptr<ContractInfo>> contracts_;
    std::vector<std::unique_ptr<PAXFlight>> flights_;
    RampPlanning planning_;
};

TEST_F(RampPlanningQueries, ASpanIsTakenWhenItStrictlyOverlapsAnotherContractsFlight) {
    // Some midnight: a whole multiple of 86400, so the offsets added to it are times of day.
    const int64_t day = 20000 * kDay;
    ContractInfo& other = Contract("other", ContractType::Charter);
    ContractInfo& mine = Contract("mine", ContractType::Regular, 7);
    ContractInfo& late = Contract("late", ContractType::Charter);
    const int64_t landing = day + 10 * 3600;
    Plan(other, landing);
    Plan(mine, day + 16 * 3600);
    Plan(late, day - 3600);  // the day before, running past midnight when the stay is over an hour
    const int64_t end = landing + stay_;
    // A span that merely touches a flight is free: it may end at the landing or start at the
    // take-off end. Flights of the asking contract do not block it, with one exception: with its
    // own flight at 16:00, a span from 16:01 is free but one from 16:00 is taken. The late flight
    // lands at 23:00 the day before, so it reaches past midnight only if the stay exceeds 3600 s.
    struct Case {
        const char* name;
        int64_t start, end;
        bool occupied;
    } cases[] = {
        {"identical span", landing, end, true},
        {"starts inside", landing + 60, end + 3600, true},
        {"ends inside", landing - 3600, landing + 60, true},
        {"contains it", landing - 3600, end + 3600, true},
        {"same start, ends later", landing, end + 3600, true},
        {"ends at its landing", landing - 3600, landing, false},
        {"starts at its take-off end", end, end + 3600, false},
        {"own contract's flight", day + 16 * 3600 + 60, day + 16 * 3600 + 120, false},
        {"own contract at the same start", day + 16 * 3600, day + 16 * 3600 + 60, true},
        {"yesterday's flight past midnight", day, day + 60, stay_ > 3600},
    };
    for (const Case& c : cases) EXPECT_EQ(planning_.PlanningSlotIsOccupied(c.start, c.end, mine), c.occupied) << c.name;
}

TEST_F(RampPlanningQueries, GhostsMergeOverlappingSpansOfTheFutureDays) {
    const int64_t day = 20000 * kDay;
    ContractInfo& placed = Contract("placed", ContractType::Regular, 7);
    struct Case {
        const char* name;
        std::vector<std::pair<int, int64_t>> charters;  // (day offset, landing time of day)
        std::vector<std::pair<int64_t, int64_t>> ghosts;
    };
    // A ghost is a start and a length. Equal times on days 1 and 3 give one ghost, dated on the
    // earlier day. With a stay of 2 hours, 08:00 to 10:00 and 09:00 to 11:00 on the next day merge
    // into 3 hours from 08:00. Spans that stay apart are listed with the later time of day first.
    // Day 0 and day 7 lie outside the window of a 7-day contract.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"one", {{2, 8 * 3600}}, {{day + 2 * kDay + 8 * 3600, stay_}}},
        {"same times on two days", {{1, 8 * 3600}, {3, 8 * 3600}}, {{day + kDay + 8 * 3600, stay_}}},
        {"apart", {{1, 8 * 3600}, {2, 8 * 3600 + 2 * stay_}},
         {{day + 2 * kDay + 8 * 3600 + 2 * stay_, stay_}, {day + kDay + 8 * 3600, stay_}}},
        {"overlapping", {{1, 8 * 3600}, {2, 8 * 3600 + stay_ / 2}}, {{day + kDay + 8 * 3600, stay_ + stay_ / 2}}},
        {"outside the window", {{0, 8 * 3600}, {7, 8 * 3600}}, {}},
    };
    for (const Case& c : cases) {
        planning_.Flights().clear();
        // The growing size of flights_ gives each charter a new contract id, also across cases,
        // since only the planning's list is cleared.
        for (const auto& [offset, tod] : c.charters) Plan(Contract(std::string("c") + std::to_string(flights_.size()), ContractType::Charter), day + offset * kDay + tod);
        // Asked from 09:00. The landing on day 7 at 08:00 is less than 7 * 24 hours away and still
        // outside, so the window counts calendar days, not elapsed time.
        EXPECT_EQ(planning_.GetFutureFlightsGhosts(day + 9 * 3600, placed), c.ghosts) << c.name;
    }
    planning_.Flights().clear();
    Plan(Contract("c_one_day", ContractType::Charter), day + kDay + 8 * 3600);
    // A contract of one day has no days after the planning day, so the charter on the next day
    // gives no ghost.
    EXPECT_TRUE(planning_.GetFutureFlightsGhosts(day, Contract("short", ContractType::Regular, 1)).empty());

    // A regular contract planned on the planning day itself gives no ghost.
    planning_.Flights().clear();
    ContractInfo& regular = Contract("regular", ContractType::Regular, 7);
    Plan(regular, day + 8 * 3600);
    Plan(regular, day + kDay + 8 * 3600);
    EXPECT_TRUE(planning_.GetFutureFlightsGhosts(day, placed).empty());
    // Takes out the flight on the planning day itself. The next day's flight of the same contract
    // now gives its ghost, which shows that the removed one was holding it back.
    planning_.Flights().erase(planning_.Flights().begin());
    EXPECT_EQ(planning_.GetFutureFlightsGhosts(day, placed), (std::vector<std::pair<int64_t, int64_t>>{{day + kDay + 8 * 3600, stay_}}));
}

}  // namespace ramp_planning_tests
}  // namespace airport
