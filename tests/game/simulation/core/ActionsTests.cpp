// The scheduled engine actions: time order, the control tower's priority, landings held by a
// busy runway and then delayed or cancelled, the waits' lifetime, clean-up and the replay's stop.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "support/TempFolder.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/FlightExtensions.h"
#include "game/simulation/core/GameCatchUp.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/equipment/EngineATC.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "game/services/airlines/ContractInfo.h"

namespace airport {
namespace {

using testing::Utc;

// Books engine actions for hand-built flights, steps the game clock and compares which flights
// land and when. SetUp swaps the landing handler for one that appends the flight's id to landed_,
// so that vector holds the order of execution. Tests book through Actions(), and a date change
// then makes the manager run what is due. A landing held by a runway stays listed until a wait on
// the runway or its end link delays or cancels it. Waiting() reads the simulation's shared list of
// delayed flights.
class ActionsTest : public ::testing::Test {
protected:
    // The date is put at t0_ before the game is tagged as ready, so the manager's subscription
    // starts from the test's own time.
    void SetUp() override {
        rig_ = std::make_unique<testing::EngineRig>(60);
        rig_->Date().Init(t0_);
        GameInitializationStatus::TagGameAsReady();  // the manager subscribes to the date
        AircraftGenerator::SetLandingHandler([this](IFlight& flight) { landed_.push_back(flight.FlightId()); });
        // Flights built by Pax() keep a raw pointer to this contract, so the fixture owns it for
        // the whole test.
        contract_ = std::make_unique<ContractInfo>("C1", pack_.Model("aircraft_model_regional_72"), "Blue", 500, 2.0, 10);
    }
    GameEngineActionsManager& Actions() { return rig_->engine->ActionsManager(); }
    // Builds the flight without booking anything, so each test decides which actions exist and in
    // which order they are listed.
    std::unique_ptr<PAXFlight> Pax(const std::string& ramp, int64_t landing) {
        return std::make_unique<PAXFlight>("", ramp, contract_.get(), landing, 0, 0);
    }
    std::unique_ptr<GeneralAviationFlight> Ga(const std::string& ramp, int64_t landing) {
        return std::make_unique<GeneralAviationFlight>("", ramp, 0, pack_.GaModel(), landing, 0, 0);
    }
    // One frame of one game second (speed 60).
    void StepSeconds(int seconds) { engine::EngineLoop::Step(seconds, 1.0 / 60); }
    bool Waiting(const IFlight& flight) const {
        const auto& list = SimulationEngine::AircraftWaitingForLanding();
        return std::find(list.begin(), list.end(), flight.FlightId()) != list.end();
    }

    // Declared first and so destroyed last: the contract below is built on a model from this pack.
    testing::CurrentPack pack_;
    std::unique_ptr<testing::EngineRig> rig_;
    std::unique_ptr<ContractInfo> contract_;
    std::vector<std::string> landed_;
    // All times are this start plus seconds: with one game second a frame, an action at t0_ + 5 is
    // due on the fifth step.
    const int64_t t0_ = Utc(2025, 6, 2, 8);
};

// A time before the current one, here t0_ - 1, gives nullptr and lists nothing, which is why the
// final count is 1 and not 2.
TEST_F(ActionsTest, AnActionInThePastIsDroppedAndIdsNameFlightTimeAndWork) {
    auto flight = Pax("R1", t0_ + 10);
    EXPECT_EQ(Actions().AddGameEngineAction(ActionType::TriggerPassengerArrival, "x", t0_ - 1, nullptr, "Work"), nullptr);
    GameEngineAction* landing = Actions().AddTriggerLandingAction(*flight);
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(landing->Id, flight->FlightId() + "_" + std::to_string(t0_ + 10) + "_TriggerAircraftLandingIfPossible");
    EXPECT_EQ(landing->Type, ActionType::TriggerPaxAircraftLanding);
    EXPECT_EQ(Actions().Actions().size(), 1u);
}

// The later flight is booked first, so the expected order cannot come from the booking order.
// After two steps the clock is at t0_ + 2 and nothing is due; four more reach t0_ + 6, past both
// t0_ + 3 and t0_ + 5.
TEST_F(ActionsTest, DueActionsRunInTimeOrderAtDateChanges) {
    auto late = Pax("R1", t0_ + 5);
    auto early = Pax("R2", t0_ + 3);
    Actions().AddTriggerLandingAction(*late);
    Actions().AddTriggerLandingAction(*early);
    Actions().AddStartPassengersArrivalAction(*late);  // due 300 s before: past, dropped
    StepSeconds(2);
    EXPECT_TRUE(landed_.empty());
    StepSeconds(4);
    EXPECT_EQ(landed_, (std::vector<std::string>{early->FlightId(), late->FlightId()}));
    // Empty for two reasons: landings that ran are removed, and the arrival, due at t0_ + 5 - 300,
    // was never listed.
    EXPECT_TRUE(Actions().Actions().empty());
}

// Both landings are due at t0_ + 2, so time cannot separate them, and the general-aviation one is
// booked first. Only the tower's priority can put the passenger flight in front.
TEST_F(ActionsTest, WithAControlTowerAPassengerLandingGoesBeforeAGeneralAviationOneAtTheSameSecond) {
    EngineATC tower;
    SimulationEngine::AddNewEngineBuildable(&tower);
    auto ga = Ga("general_ramp_1", t0_ + 2);
    auto pax = Pax("R1", t0_ + 2);
    Actions().AddTriggerLandingAction(*ga);  // listed first
    Actions().AddTriggerLandingAction(*pax);
    StepSeconds(3);
    EXPECT_EQ(landed_, (std::vector<std::string>{pax->FlightId(), ga->FlightId()}));
}

// Follows one held landing through its states: listed, held without a due time, delayed to now
// when the link empties, then landed and removed.
TEST_F(ActionsTest, ALandingHeldByTheRunwayEndLinkIsDelayedWhenTheLinkEmptiesThenLands) {
    TaxiwayLink endLink;
    EngineRunway runway;
    runway.SetRunwayEndLink(&endLink);
    SimulationEngine::AddNewEngineBuildable(&runway);
    // One aircraft on the end link is enough for the runway to refuse the landing.
    endLink.AircraftCount().SetValue(1);
    auto flight = Pax("R1", t0_ + 1);
    GameEngineAction* landing = Actions().AddTriggerLandingAction(*flight);
    StepSeconds(2);
    EXPECT_TRUE(landed_.empty());
    // A held action stays listed but gets a time no date change reaches, so it is not retried
    // every second. Only its wait can make it due again.
    EXPECT_EQ(landing->TimeToExecute, GameEngineAction::kNever);
    StepSeconds(30);
    EXPECT_TRUE(landed_.empty());  // never due by itself

    // The wait fires inside this call: the checks that follow see the flight waiting, the action
    // due now and the history record, all before another frame runs.
    endLink.AircraftCount().SetValue(0);
    EXPECT_TRUE(Waiting(*flight));
    EXPECT_EQ(landing->TimeToExecute, GameEngine::GetTime());
    ASSERT_FALSE(PlayerHistoryData::RecordsToSaveAfterLoading().empty());
    EXPECT_EQ(PlayerHistoryData::RecordsToSaveAfterLoading().back().Description, flight->FlightId() + " CancelOrDelayFlight (ingame)");
    // The delayed landing still needs a date change to run. Landing then takes the flight off the
    // waiting list and the action off the manager's list.
    StepSeconds(1);
    EXPECT_EQ(landed_, std::vector<std::string>{flight->FlightId()});
    EXPECT_FALSE(Waiting(*flight));
    EXPECT_TRUE(Actions().Actions().empty());
}

TEST_F(ActionsTest, ALandingThatCouldNotStartKeepsItsMovedActionAndIsTriedAgainThen) {
    auto flight = Pax("R1", t0_ + 1);
    int tries = 0;
    // Replaces the handler from SetUp, so landed_ is filled only by the second try.
    AircraftGenerator::SetLandingHandler([&](IFlight& landing) {
        // The first landing fails (a ramp without entry point): it moves its action for a retry.
        if (++tries == 1)
            dynamic_cast<PAXFlight&>(landing).DelayFlightAction(GameEngine::GetTime() + 100);
        else
            landed_.push_back(landing.FlightId());
    });
    GameEngineAction* landing = Actions().AddTriggerLandingAction(*flight);
    StepSeconds(2);
    EXPECT_EQ(tries, 1);
    // The handler moved the action's time while that action was running. If the manager removed it
    // afterwards as done, the retry would be lost and the flight would never land.
    ASSERT_TRUE(Actions().IsListed(landing)) << "not done: kept for its retry";
    EXPECT_GT(landing->TimeToExecute, GameEngine::GetTime());
    // The first try came at t0_ + 1 and asked for 100 seconds more. The clock is now at t0_ + 52,
    // too early for the retry; the next 60 steps take it to t0_ + 112, past it.
    StepSeconds(50);
    EXPECT_EQ(tries, 1);
    StepSeconds(60);
    EXPECT_EQ(landed_, std::vector<std::string>{flight->FlightId()});
    EXPECT_TRUE(Actions().Actions().empty());
}

// Covers two reasons to hold: the runway's in-use flag, and a next free time that is still ahead.
TEST_F(ActionsTest, ABusyRunwayHoldsUntilItIsFreeOrItsNextFreeTime) {
    EngineRunway runway;
    SimulationEngine::AddNewEngineBuildable(&runway);
    runway.SetIsCurrentlyUsed(true);
    auto first = Pax("R1", t0_ + 1);
    Actions().AddTriggerLandingAction(*first);
    StepSeconds(2);
    EXPECT_TRUE(landed_.empty());
    runway.SetIsCurrentlyUsed(false);  // the wait fires: delayed, due now
    StepSeconds(1);
    EXPECT_EQ(landed_.size(), 1u);

    // The clock is at t0_ + 3, so the runway is free again at t0_ + 13 while the second landing is
    // due at t0_ + 4. Five steps reach only t0_ + 8 and it is still held; eight more reach t0_ +
    // 16.
    runway.SetNextTimeItIsAvailable(GameEngine::GetTime() + 10);
    auto second = Pax("R2", GameEngine::GetTime() + 1);
    Actions().AddTriggerLandingAction(*second);
    StepSeconds(5);
    EXPECT_EQ(landed_.size(), 1u);
    StepSeconds(8);  // the first date change at or after the free time fires, the next one lands
    EXPECT_EQ(landed_.size(), 2u);
}

// Both flights have the same landing time and the same blocked runway, so the different outcomes
// come from the kind of flight alone.
TEST_F(ActionsTest, APassengerLandingHeldBeyondItsMaximumDelayIsCancelledAndNeverLands) {
    TaxiwayLink endLink;
    EngineRunway runway;
    runway.SetRunwayEndLink(&endLink);
    SimulationEngine::AddNewEngineBuildable(&runway);
    endLink.AircraftCount().SetValue(1);
    auto pax = Pax("R1", t0_ + 1);
    auto ga = Ga("general_ramp_1", t0_ + 1);
    Actions().AddTriggerLandingAction(*pax);
    Actions().AddTriggerLandingAction(*ga);
    Actions().AddStartPassengersArrivalAction(*Pax("R9", t0_ + 4000));  // another flight's action stays
    const int64_t maxDelay = pax->MaxDelayBeforeFlightCancellation();
    ASSERT_GT(maxDelay, 0);
    // The clock jumps rather than steps. After the next step it stands at t0_ + maxDelay + 11, so
    // a landing planned for t0_ + 1 is maxDelay + 10 seconds late, beyond the limit.
    rig_->Date().Init(t0_ + maxDelay + 10);  // long held
    StepSeconds(1);
    // Emptying the link releases both held landings at once: the passenger flight is cancelled and
    // the other one is put on the waiting list.
    endLink.AircraftCount().SetValue(0);
    EXPECT_TRUE(pax->IsCancelled());
    EXPECT_FALSE(Waiting(*pax));
    EXPECT_EQ(Actions().FindLandingAction(pax->FlightId()), nullptr);
    // The general-aviation flight is only delayed, however long it waited.
    EXPECT_FALSE(ga->IsCancelled());
    EXPECT_TRUE(Waiting(*ga));
    StepSeconds(2);
    EXPECT_EQ(landed_, std::vector<std::string>{ga->FlightId()});
    // The one action left is the R9 arrival, so cancelling a flight removes that flight's actions
    // and no others.
    EXPECT_EQ(Actions().Actions().size(), 1u);
}

// Two landings are held by the same link. One is removed by hand and the other goes through a game
// reset; neither may leave a wait that still reacts to the link.
TEST_F(ActionsTest, ARemovedOrResetHeldLandingsWaitsAreGone) {
    TaxiwayLink endLink;
    EngineRunway runway;
    runway.SetRunwayEndLink(&endLink);
    SimulationEngine::AddNewEngineBuildable(&runway);
    endLink.AircraftCount().SetValue(1);
    auto removed = Pax("R1", t0_ + 1);
    auto reset = Pax("R2", t0_ + 1);
    Actions().AddTriggerLandingAction(*removed);
    GameEngineAction* kept = Actions().AddTriggerLandingAction(*reset);
    StepSeconds(2);
    Actions().RemoveAction(Actions().FindLandingAction(removed->FlightId()));
    // The waits are disposed before the runway's reset frees its end link: the kept landing is
    // due again rather than stuck, and no delay is booked for it by the reset.
    const size_t records = PlayerHistoryData::RecordsToSaveAfterLoading().size();
    // The reset itself sets the link's count to 0, the very change a live wait reacts to.
    rig_->engine->ResetGame();
    EXPECT_EQ(endLink.AircraftCount().Value(), 0);
    EXPECT_EQ(kept->TimeToExecute, GameEngine::GetTime());
    EXPECT_EQ(PlayerHistoryData::RecordsToSaveAfterLoading().size(), records) << "no CancelOrDelayFlight after the reset";
    // Fills and empties the link once more: a wait that had survived would fire here and add a
    // history record.
    endLink.AircraftCount().SetValue(1);
    endLink.AircraftCount().SetValue(0);
    EXPECT_EQ(PlayerHistoryData::RecordsToSaveAfterLoading().size(), records);  // no wait fired
    EXPECT_FALSE(Waiting(*removed));
    EXPECT_FALSE(Waiting(*reset));
}

// Each call must leave both the action's time and the waiting list alone. The cases are an action
// the manager does not list, a flight that has already taken off again and a cancelled flight.
TEST_F(ActionsTest, CancelOrDelayIgnoresUnlistedActionsAndCancelledOrFlownFlights) {
    auto flight = Pax("R1", t0_ + 100);
    GameEngineAction stray;
    stray.TimeToExecute = 5;
    Actions().CancelOrDelayFlight(stray, *flight);
    EXPECT_EQ(stray.TimeToExecute, 5);
    EXPECT_FALSE(Waiting(*flight));

    GameEngineAction* landing = Actions().AddTriggerLandingAction(*flight);
    // A non-zero real take-off end marks the flight as flown. It is set back to 0 further down so
    // that the cancelled flag alone decides the last call.
    flight->SetRealTakeOffEndTime(t0_);
    Actions().CancelOrDelayFlight(*landing, *flight);
    EXPECT_EQ(landing->TimeToExecute, t0_ + 100);
    flight->SetRealTakeOffEndTime(0);
    flight->SetIsCancelled(true);
    Actions().CancelOrDelayFlight(*landing, *flight);
    EXPECT_FALSE(Waiting(*flight));
}

TEST_F(ActionsTest, CancellingAFlightDropsItsLandingAndTheTriggerCreatesNoAircraftForIt) {
    auto flight = Pax("R1", t0_ + 2);
    Actions().AddTriggerLandingAction(*flight);
    // Put on the list by hand, since no runway delayed this flight, to show that cancelling clears
    // the waiting entry as well as the action.
    SimulationEngine::AircraftWaitingForLanding().push_back(flight->FlightId());
    FlightExtensions::CancelAndRemoveAssociatedPassengers(*flight, true);
    EXPECT_TRUE(flight->IsCancelled());
    EXPECT_TRUE(Actions().Actions().empty());
    EXPECT_FALSE(Waiting(*flight));
    // Called directly because the cancellation already removed the action: the trigger has to
    // check the cancelled flag itself.
    GameEngineActionsManager::TriggerAircraftLanding(*flight);
    StepSeconds(3);
    EXPECT_TRUE(landed_.empty());
}

// The removal looks for the flight and not for the kind of action, so with the arrival gone it
// takes the landing. A second call finds nothing and logs an error instead.
TEST_F(ActionsTest, RemovingAPassengerArrivalTakesTheFlightsFirstActionOrLogsWhenNone) {
    auto flight = Pax("R1", t0_ + 1000);
    Actions().AddTriggerLandingAction(*flight);  // the arrival already ran: only the landing is left
    engine::LogCapture logs;
    Actions().RemoveStartPassengersArrivalAction(*flight);
    EXPECT_TRUE(Actions().Actions().empty());
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, std::string(GameEngineActionsManager::kRemoveArrivalLog) + flight->FlightId()));
    Actions().RemoveStartPassengersArrivalAction(*flight);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error,
                              std::string(GameEngineActionsManager::kRemoveArrivalMissingError) + flight->FlightId()));
}

TEST_F(ActionsTest, NothingRunsDuringAReplayAndDueActionsCanBeClearedAfterwards) {
    auto flight = Pax("R1", t0_ + 1);
    auto later = Pax("R2", t0_ + 5000);
    Actions().AddTriggerLandingAction(*flight);
    Actions().AddTriggerLandingAction(*later);
    // Raised before the date moves, because the new date makes the first landing due at once.
    // Neither that date change nor the explicit call may run it.
    LightSimulation::SimulationIsRunning().SetValue(true);
    rig_->Date().Init(t0_ + 10);
    Actions().ExecuteNextActionIfNeeded();
    EXPECT_TRUE(landed_.empty());
    LightSimulation::SimulationIsRunning().SetValue(false);
    // Drops the landing due at t0_ + 1 without running it, as the clock is at t0_ + 10, and keeps
    // the one at t0_ + 5000.
    Actions().ClearAlreadyDoneGameEngineActions();
    ASSERT_EQ(Actions().Actions().size(), 1u);
    EXPECT_EQ(Actions().Actions()[0]->ActionTypeId, later->FlightId());
}

TEST_F(ActionsTest, AResubscriptionSkipsTheDatesOfTheLastHandledSecondAtItsStart) {
    StepSeconds(1);  // handles second s
    const int64_t handled = GameEngine::GetTime();
    // Due in the very second already handled: not in the past, so it is accepted, yet it must wait
    // for the next second.
    auto flight = Pax("R1", handled);
    Actions().SubscribeToGameDate();
    Actions().AddTriggerLandingAction(*flight);
    rig_->Date().Date.SetValue(rig_->Date().Date.Value().AddMilliseconds(300));  // same second: skipped
    EXPECT_TRUE(landed_.empty());
    rig_->Date().Date.SetValue(rig_->Date().Date.Value().AddSeconds(1));
    EXPECT_EQ(landed_.size(), 1u);
}

TEST_F(ActionsTest, TimeIsNotSkippedWhileAReplayRuns) {
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    // The replay is spread over frames, so it is still running when this returns, which the next
    // check relies on.
    LightSimulation::RunSimulations(t0_ - 3600, t0_, nullptr);
    ASSERT_TRUE(LightSimulation::SimulationIsRunning().Value());
    engine::testing::TempFolder folder;
    DatabaseUserSave save(folder / "UserSave.db");
    save.Initialize(NewSaveValues{});
    engine::LogCapture logs;
    // The request is refused as a whole: the clock stays at t0_ and the skipping flag is not left
    // set.
    rig_->engine->SkipTime(save, 3600);
    EXPECT_EQ(GameEngine::GetTime(), t0_);
    EXPECT_FALSE(GameEngine::SkippingTime());
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "[GameEngine] Time is not skipped while an offline replay or a catch-up runs"));
    EXPECT_GT(testing::StepUntilReplayEnds(), 0);
    // Nor while the fast-forward catch-up runs.
    GameCatchUp::CatchUpIsRunning().SetValue(true);
    rig_->engine->SkipTime(save, 3600);
    EXPECT_EQ(GameEngine::GetTime(), t0_);
    // The flag is static and would otherwise stay raised for the tests that follow.
    GameCatchUp::CatchUpIsRunning().SetValue(false);
}

}  // namespace
}  // namespace airport
