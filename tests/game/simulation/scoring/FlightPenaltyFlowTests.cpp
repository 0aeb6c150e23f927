// The flight penalty's flow over a save: a finished flight counted only with its saved record, a
// contract break with its ramp removals, bus message and ledger row (the balance going below 0),
// no second break of a broken contract, a cancelled flight's verdict, and the break penalty's
// arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/config/AircraftModel.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/messenger/Messenger.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/support/OpenSave.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "game/simulation/scoring/FlightPenaltyComputer.h"
#include "game/simulation/scoring/PerformanceUtils.h"
#include "game/simulation/scoring/support/ScoringTestSupport.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport::flight_penalty_flow_tests {

using S = FlightCompletionStatus;
constexpr int64_t kDay = 86400;

// A contract of ten flights (100 a take-off, 1000 paid at signing) of an airline with satisfaction
// factor 0.5 and penalty factor 0.4 (before the relationship rules), scored out of 1600 (objectives 600, timeliness 500, comfort
// 500), no dollars, and two ramps on which its flights are planned.
class PenaltyFlow : public testing::OpenSave {
protected:
    void SetUp() override {
        OpenSave::SetUp();
        pack_ = std::make_unique<testing::CurrentPack>();
        rig_ = std::make_unique<testing::EngineRig>();
        money_ = std::make_unique<testing::Money>(0);
        airline_ = scoring_testing::MakeAirline(0.5, 0.4, 0.9);
        objective_ = ScoreConfigTestAccess::Objective(600);
        service_ = ScoreConfigTestAccess::Service(400);
        comfort_ = ScoreConfigTestAccess::Comfort(500, 4, 0.0f);
        timeliness_ = ScoreConfigTestAccess::Timeliness({100, 100, 100, 50, 50, 50, 50}, {1000, 1000, 1000});
        penalty_ = ScoreConfigTestAccess::Penalty(objective_.get(), service_.get(), timeliness_.get(), comfort_.get(), {0.5, 0.6, 0.7, 0.9});
        FlightPenaltyComputer::CreateInScene(penalty_.get());
        contract_ = std::make_unique<scoring_testing::ScoredContract>(airline_.get());
        contract_->Info().SetAircraftModel(pack_->Model("aircraft_model_regional_72"));
        contract_->Info().SetPaymentAtContractSigning(1000);
        for (EngineRamp* ramp : {&rampA_, &rampB_}) {
            ramp->SetUID(ramp == &rampA_ ? "ramp_a" : "ramp_b");
            SimulationEngine::AddNewEngineBuildable(ramp);
        }
        now_ = GameEngine::GetTime();
    }
    void TearDown() override {
        for (EngineRamp* ramp : {&rampA_, &rampB_}) SimulationEngine::RemoveEquipment(ramp);
    }

    PAXFlight& Plan(EngineRamp& ramp, int64_t landing) {
        flights_.push_back(std::make_unique<PAXFlight>(std::string(), ramp.UID(), &contract_->Info(), landing, 0, 0));
        EXPECT_TRUE(ramp.RampPlanning.AddNewFlightsToPlanning({flights_.back().get()}));
        return *flights_.back();
    }
    // A finished flight's record that scores far below the airline's expectation.
    FlightPerformanceRow PoorRecord(const PAXFlight& flight) {
        FlightPerformanceRow row(flight.FlightId(), contract_->Info().Id(), 1);
        row._completionStatus = "Incomplete";
        row._rampWear = row._taxiwayWear = row._runwayWear = 1.0f;
        row.UpdateObjectiveCompletion("objective", 0.0f, 0.0f);
        return row;
    }
    static int64_t Ledger(const std::string& sql) { return std::stoll(UserSaveManager::UserSave()->Database().ReadStrings(sql).at(0).at(0)); }

    std::unique_ptr<testing::CurrentPack> pack_;
    std::unique_ptr<testing::EngineRig> rig_;
    std::unique_ptr<testing::Money> money_;
    std::unique_ptr<Airline> airline_;
    std::unique_ptr<ObjectiveComputerInfo> objective_;
    std::unique_ptr<ServiceComputerInfo> service_;
    std::unique_ptr<ComfortComputerInfo> comfort_;
    std::unique_ptr<TimelinessComputerInfo> timeliness_;
    std::unique_ptr<FlightPenaltyInfo> penalty_;
    std::unique_ptr<scoring_testing::ScoredContract> contract_;
    std::vector<std::unique_ptr<scoring_testing::ScoredContract>> contracts_;
    EngineRamp rampA_, rampB_;
    std::vector<std::unique_ptr<PAXFlight>> flights_;
    int64_t now_ = 0;
};

// Seven flights of ten flown with little earned: a deficit of about 7 × 640 against about 3 × 800
// still to win breaks the contract. Its three later flights leave both ramps, "Contract Break" names it,
// the ledger holds minus the penalty and the balance falls below 0. A second flight of the broken
// contract (one that had already landed) is graded without a second break or penalty.
TEST_F(PenaltyFlow, AContractThatCannotRecoverBreaksOnceWithItsPenalty) {
    PAXFlight& flight = Plan(rampA_, now_ + 3600);
    PAXFlight& later1 = Plan(rampA_, now_ + kDay);
    PAXFlight& later2 = Plan(rampA_, now_ + 2 * kDay);
    PAXFlight& later3 = Plan(rampB_, now_ + 3 * kDay);
    PlayerContractRow& record = contract_->Record();
    record._completedFlightsCount = 7;
    std::vector<std::string> broken;
    platform::Messenger::AddListener<std::string>(BroadcastEvents::ContractBreak, [&](std::string id) { broken.push_back(id); });

    // The airline's penalty factor at the signing relationship (the pack's relationship rules add to
    // 0.4); the break's relationship change, clamped at 0, must not raise it.
    const float factor = PerformanceUtils::GetCurrentPenaltyFactor(record);
    FlightPerformanceRow flightSave = PoorRecord(flight);
    FlightPenaltyComputer::CalculatePenaltyStatus(flight, flightSave, record);

    const int64_t penalty = FlightPenaltyComputer::BreakPenalty(flight.GetTakeOffPayment(), 10, factor, 1000);
    EXPECT_EQ(penalty, 10 * int64_t{flight.GetTakeOffPayment()} + std::lrint(factor * 1000.0f));
    EXPECT_EQ(flightSave.CompletionStatus(), S::Break);
    EXPECT_EQ(flightSave.ContractBreakPenalty(), penalty);
    EXPECT_EQ(flightSave.ContractBreakCancelledFlights(), 3);
    EXPECT_EQ(rampA_.RampPlanning.Flights(), std::vector<PAXFlight*>{&flight});
    EXPECT_TRUE(rampB_.RampPlanning.Flights().empty());
    for (const PAXFlight* later : {&later1, &later2, &later3}) EXPECT_TRUE(later->IsCancelled());
    EXPECT_EQ(broken, std::vector<std::string>{contract_->Info().Id()});
    EXPECT_TRUE(PlayerContractData::CancelledContracts().ContainsKey(contract_->Info().Id()));
    EXPECT_EQ(Ledger("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'ContractBreak';"), 1);
    EXPECT_EQ(Ledger("SELECT value FROM financial_operation WHERE operation_id = 'ContractBreak';"), -penalty);
    EXPECT_EQ(money_->Dollars(), -penalty);
    EXPECT_EQ(record.Delays.size(), 1u);

    PAXFlight landed("landed", "ramp_a", &contract_->Info(), now_ + 7200, 0, 0);
    record.AddCompletedFlight();
    FlightPerformanceRow second = PoorRecord(landed);
    FlightPenaltyComputer::CalculatePenaltyStatus(landed, second, record);
    EXPECT_FALSE(second.IsBreak());
    EXPECT_EQ(second.ContractBreakPenalty(), 0);
    EXPECT_EQ(broken.size(), 1u);
    EXPECT_EQ(Ledger("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'ContractBreak';"), 1);
    EXPECT_EQ(money_->Dollars(), -penalty);
}

// A finished flight's record is written together with its count: when the write fails the
// contract does not count the flight, the airline record is untouched and the failure is
// reported; written, the flight is counted once, published once and graded.
TEST_F(PenaltyFlow, AFinishedFlightCountsOnlyWithItsSavedRecord) {
    PAXFlight& flight = Plan(rampA_, now_ + 3600);
    EngineAircraft aircraft(flight, AircraftConfigData::GetAircraftSpeedInfo(), {0, 0, 0});
    flight.SetRealTakeOffEndTime(flight.TheoreticalTakeOffEndTime());
    std::vector<std::string> published;
    auto subscription = PlayerContractData::OnNewFlightPerformance().Subscribe(
        [&](const std::shared_ptr<FlightPerformanceRow>& row) { published.push_back(row->FlightId()); });
    PlayerAirlineRow& airline = *PlayerAirlinesData::Airlines().back();

    FailOn("flight_performance");
    const size_t reports = Reports();
    FlightPenaltyComputer::ProcessPenalty(aircraft);
    EXPECT_EQ(contract_->Record().CompletedFlightsCount(), 0);
    EXPECT_EQ(airline.AirlineTotalFlights(), 0);
    EXPECT_TRUE(published.empty());
    ASSERT_GT(Reports(), reports);
    EXPECT_NE(platform::CrashReporter::Reports().back().message.find("Could not save flight performance " + flight.FlightId()),
              std::string::npos);
    EXPECT_EQ(One("SELECT COUNT(*) FROM flight_performance;"), "0");

    Sql("DROP TRIGGER fail_flight_performance;");
    FlightPenaltyComputer::ProcessPenalty(aircraft);
    EXPECT_EQ(contract_->Record().CompletedFlightsCount(), 1);
    EXPECT_EQ(airline.AirlineTotalFlights(), 1);
    EXPECT_EQ(airline.AirlineTotalPax(), 2 * int64_t{aircraft.Pax()});
    EXPECT_EQ(published, std::vector<std::string>{flight.FlightId()});
    // One flight of ten with nothing boarded: below the expectation, far from a break.
    const std::string status = One("SELECT flight_completion_status FROM flight_performance WHERE flight_id = '" + flight.FlightId() + "';");
    EXPECT_NE(status, "Incomplete");
    EXPECT_NE(status, "Break");
    EXPECT_FALSE(PlayerContractData::CancelledContracts().ContainsKey(contract_->Info().Id()));
}

// The airline's record counts the flight before the flight's record is written: with no record
// of the airline to count on, nothing of the flight stays (no saved record, no count) and the
// failure is reported.
TEST_F(PenaltyFlow, AFlightWhoseAirlineHasNoRecordLeavesNeitherARecordNorACount) {
    PAXFlight& flight = Plan(rampA_, now_ + 3600);
    EngineAircraft aircraft(flight, AircraftConfigData::GetAircraftSpeedInfo(), {0, 0, 0});
    flight.SetRealTakeOffEndTime(flight.TheoreticalTakeOffEndTime());
    std::vector<std::string> published;
    auto subscription = PlayerContractData::OnNewFlightPerformance().Subscribe(
        [&](const std::shared_ptr<FlightPerformanceRow>& row) { published.push_back(row->FlightId()); });
    PlayerAirlinesData::Airlines().pop_back();

    const size_t reports = Reports();
    FlightPenaltyComputer::ProcessPenalty(aircraft);
    EXPECT_EQ(One("SELECT COUNT(*) FROM flight_performance;"), "0");
    EXPECT_EQ(contract_->Record().CompletedFlightsCount(), 0);
    EXPECT_TRUE(published.empty());
    ASSERT_GT(Reports(), reports);
    EXPECT_NE(platform::CrashReporter::Reports().back().message.find("Could not save flight performance " + flight.FlightId()),
              std::string::npos);
}

// A cancelled flight scores 0 and no passenger summary: Cancelled while the contract can recover,
// CancelledAndBreak when it cannot.
TEST_F(PenaltyFlow, ACancelledFlightIsCancelledOrCancelledAndBreak) {
    struct Case {
        const char* name;
        int32_t completedBefore;
        S expected;
    };
    for (const Case& c : {Case{"early in the contract", 0, S::Cancelled}, Case{"with seven poor flights before", 7, S::CancelledAndBreak}}) {
        SCOPED_TRACE(c.name);
        // Each case's contract of its own; the earlier ones stay, their flights still listed.
        contracts_.push_back(std::move(contract_));
        contract_ = std::make_unique<scoring_testing::ScoredContract>(airline_.get(), std::vector<std::string>{}, 0,
                                                                      std::string("cancelled_") + (c.completedBefore ? "late" : "early"));
        contract_->Info().SetAircraftModel(pack_->Model("aircraft_model_regional_72"));
        contract_->Record()._completedFlightsCount = c.completedBefore;
        PAXFlight& flight = Plan(rampA_, now_ + 3600 + c.completedBefore);
        flight.SetIsCancelled(true);
        FlightPenaltyComputer::ProcessPenaltyForCancelledFlight(flight);
        // (A break's end replaces the count with the flights the break cancelled.)
        if (c.expected == S::Cancelled) {
            EXPECT_EQ(contract_->Record().CancelledFlightsCount(), 1);
        }
        EXPECT_EQ(contract_->Record().FlightScoreSum(), 0);
        const auto rows = Query("SELECT flight_completion_status FROM flight_performance WHERE flight_id = '" + flight.FlightId() + "';");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0], Tinkerholt::Extensions::EnumNames<FlightCompletionStatus>::Name(c.expected));
        EXPECT_EQ(One("SELECT COUNT(*) FROM flight_performance_pax_thought WHERE flight_id = '" + flight.FlightId() +
                      "' AND thought_count > 0;"),
                  "0");
    }
}

TEST(FlightPenaltyBreakPenalty, RoundsInSinglePrecisionSaturatesAndNeverCredits) {
    struct Case {
        const char* name;
        int32_t takeOff, total;
        float factor;
        int64_t signing, expected;
    };
    const size_t reports = platform::CrashReporter::Reports().size();
    for (const Case& c : std::vector<Case>{
             {"take-offs plus the factor's share", 300, 2, 0.4f, 900, 960},
             {"a half rounds to even", 0, 0, 0.5f, 5, 2},
             {"three halves round to even", 0, 0, 0.5f, 3, 2},
             {"the 32-bit product is clamped before it is summed", 2'000'000'000, 4, 0.0f, 0, 2'147'483'647},
             {"a negative payment pays nothing", -500, 3, 0.0f, 0, 0},
             {"a negative factor pays nothing", 0, 10, -1.0f, 1000, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FlightPenaltyComputer::BreakPenalty(c.takeOff, c.total, c.factor, c.signing), c.expected);
    }
    EXPECT_EQ(platform::CrashReporter::Reports().size(), reports + 2) << "each negative penalty is reported";
}

}  // namespace airport::flight_penalty_flow_tests
