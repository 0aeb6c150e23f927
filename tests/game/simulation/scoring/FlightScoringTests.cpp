// A flight's category scores, the single-value and per-flight category grades, and the flight
// penalty's predicates and verdicts at their boundaries.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/simulation/scoring/ComfortScoreComputer.h"
#include "game/simulation/scoring/FlightPenaltyComputer.h"
#include "game/simulation/scoring/ObjectiveScoreComputer.h"
#include "game/simulation/scoring/ServiceScoreComputer.h"
#include "game/simulation/scoring/TimelinessScoreComputer.h"
#include "game/simulation/scoring/support/ScoringTestSupport.h"

namespace airport::flight_scoring_tests {

using scoring_testing::MakeAirline;
using scoring_testing::PerfectFlight;
using scoring_testing::ScoredContract;
using S = FlightCompletionStatus;

// Objectives 600, services 400, timeliness 500 (100 for each time, 50 for each passenger step,
// 1000 s allowed for each time), comfort 500 over 4 equipment types; satisfaction factor 0.5 and
// penalty factor 0.4; thresholds danger 0.5, warning 0.6, unsatisfying 0.7, improvement 0.9.
class FlightScoring : public ::testing::Test {
protected:
    // Members are initialised in their declaration order, not in the order written here. The
    // penalty config takes raw pointers to the four category configs and the contract one to the
    // airline, so those must be declared earlier or the pointers would be read before they are
    // set.
    FlightScoring()
        : airline_(MakeAirline(0.5, 0.4, 0.9)),
          objective_(ScoreConfigTestAccess::Objective(600)),
          service_(ScoreConfigTestAccess::Service(400)),
          comfort_(ScoreConfigTestAccess::Comfort(500, 4, 0.0f)),
          timeliness_(ScoreConfigTestAccess::Timeliness({100, 100, 100, 50, 50, 50, 50}, {1000, 1000, 1000})),
          penalty_(ScoreConfigTestAccess::Penalty(objective_.get(), service_.get(), timeliness_.get(), comfort_.get(),
                                                  {0.5, 0.6, 0.7, 0.9})),
          contract_(airline_.get()) {
        // The fixture keeps only a raw pointer to the computer and does not delete it; the config
        // passed in stays owned by penalty_.
        computer_ = FlightPenaltyComputer::CreateInScene(penalty_.get());
    }

    std::unique_ptr<Airline> airline_;
    std::unique_ptr<ObjectiveComputerInfo> objective_;
    std::unique_ptr<ServiceComputerInfo> service_;
    std::unique_ptr<ComfortComputerInfo> comfort_;
    std::unique_ptr<TimelinessComputerInfo> timeliness_;
    std::unique_ptr<FlightPenaltyInfo> penalty_;
    // Declared after the airline, so it is also destroyed before the airline it was built from.
    ScoredContract contract_;
    FlightPenaltyComputer* computer_ = nullptr;
};

// Each case starts from a perfect flight and changes one aspect, so a differing score can be
// traced to that edit.
TEST_F(FlightScoring, CategoryScoresOfAFlight) {
    struct Case {
        const char* name;
        std::vector<std::string> services;
        std::function<void(FlightPerformanceRow&)> edit;
        int32_t objective, service, timeliness, comfort;
    };
    using R = FlightPerformanceRow;
    // Objectives average to (0.25 + 0.5) / 2 = 0.375, and 0.375 × 600 = 225. A delay falls
    // linearly through zero: 2000 s against 1000 s turns +100 into -100, so 500 becomes 300. Half
    // the check-in passengers halve one step of 50, giving 475, while no disembarked passenger
    // costs three steps, giving 350. Wear is the mean of three surfaces: 0.75 / 3 = 0.25, leaving
    // 0.75 × 500 = 375.
    for (const Case& c : std::vector<Case>{
             {"perfect, no service needed", {}, [](R&) {}, 600, 0, 500, 500},
             {"cancelled scores nothing", {"fuel"}, [](R& r) { r._completionStatus = "Cancelled"; }, 0, 0, 0, 0},
             {"two services, inspection missing", {"fuel", "catering"}, [](R& r) { r._inspectionPercentage = 0; }, 600, 400, 500,
              500},
             {"three services, half delivered", {"fuel", "catering", "inspection"},
              [](R& r) { r._fuelPercentage = r._cateringPercentage = r._inspectionPercentage = 0.5f; }, 600, 200, 500, 500},
             {"no objective entry earns the full score", {}, [](R& r) { r.ObjectiveCompletions.clear(); }, 600, 0, 500, 500},
             {"objectives averaged", {},
              [](R& r) {
                  r.UpdateObjectiveCompletion("objective", 0.25f, 0.25f);
                  r.UpdateObjectiveCompletion("second", 0.5f, 0.5f);
              },
              225, 0, 500, 500},
             {"a delay of twice the allowed time scores minus the score", {}, [](R& r) { r._arrivalDelay = 2000; }, 600, 0, 300,
              500},
             {"half the passengers at check-in", {}, [](R& r) { r._checkInDeskedPAX = 50; }, 600, 0, 475, 500},
             {"no disembarked passenger: the passenger steps count 0", {}, [](R& r) { r._debarkedPAX = 0; }, 600, 0, 350, 500},
             {"full wear", {}, [](R& r) { r._rampWear = r._taxiwayWear = r._runwayWear = 1.0f; }, 600, 0, 500, 0},
             {"a mean wear of 0.25", {}, [](R& r) { r._rampWear = 0.75f; }, 600, 0, 500, 375}}) {
        SCOPED_TRACE(c.name);
        // Service scoring is handed only the row and a maximum, so the needed services are reached
        // through the contract whose id the row carries. They are set anew for each case, since
        // the contract is shared by all of them.
        contract_.Info().SetNecessaryServicesIds(c.services);
        FlightPerformanceRow row = PerfectFlight(contract_.Info().Id());
        c.edit(row);
        EXPECT_EQ(ContractScoreArithmetic::CalculateObjectiveCompletion(row, 600), c.objective);
        EXPECT_EQ(ContractScoreArithmetic::CalculateServiceCompletion(row, 400), c.service);
        EXPECT_EQ(ContractScoreArithmetic::CalculateTimeliness(row, *timeliness_), c.timeliness);
        EXPECT_EQ(ContractScoreArithmetic::CalculateComfort(row, nullptr, 500), c.comfort);
        // The computer takes the maxima from its own configs, so the literals 600, 400 and 500
        // above must stay equal to the fixture's values for the sum to match.
        EXPECT_EQ(computer_->GetFlightScore(row), c.objective + c.service + c.timeliness + c.comfort);
    }
    // A zero as the second argument must give a plain 0, not an infinite or undefined quotient.
    EXPECT_FLOAT_EQ(ContractScoreArithmetic::GetTimeScore(100, 0, 5), 0.0f);
}

TEST_F(FlightScoring, PredicatesAndVerdictsAtTheirBoundaries) {
    // No service: maximum 1600, expected 800 a flight, so D = 800. Four flights at a penalty of
    // 400 owe 1600.
    struct Case {
        const char* name;
        int32_t earned, flights, penalty, flightsLeft;
        bool cancelled, alreadyBroken;
        // An empty optional stands for no verdict at all, which differs from every status.
        std::optional<S> expected;
    };
    // The barometer is earned minus owed: 3198 - 1600 = 1598, which is 2 × 800 - 2 and so
    // critical, while its neighbours are not. Otherwise the average decides: 960 / 4 = 240, and
    // 240 / 400 = 0.6 is a warning. 803 / 4 is cut to 200, so it still rates 0.5. A threshold
    // value belongs to danger, warning and unsatisfying, but 0.9 already counts as no penalty.
    // With penalty 0, -1 / 4 is cut to 0 and 0 / 0 has no verdict.
    for (const Case& c : std::vector<Case>{
             {"a deficit of exactly F x D does not break (last chance)", 0, 4, 400, 2, false, false, S::Danger},
             {"F x D + 1 breaks", -1, 4, 400, 2, false, false, S::Break},
             {"with no flight left any deficit breaks", 1599, 4, 400, 0, false, false, S::Break},
             {"no deficit, no flight left", 1600, 4, 400, 0, false, false, S::Perfect},
             {"a barometer of F x D - 2 is critical", 3198, 4, 400, 2, false, false, S::Danger},
             {"F x D - 1 is not", 3199, 4, 400, 2, false, false, S::Perfect},
             {"F x D - 3 is not", 3197, 4, 400, 2, false, false, S::Perfect},
             {"critical needs two flights left", 2398, 4, 400, 1, false, false, S::Perfect},
             {"a ratio at the danger value", 800, 4, 400, 10, false, false, S::Danger},
             {"the ratio takes the integer quotient", 803, 4, 400, 10, false, false, S::Danger},
             {"a ratio at the warning value", 960, 4, 400, 10, false, false, S::Warning},
             {"unsatisfying", 1120, 4, 400, 10, false, false, S::Good},
             {"needs to be improved", 1400, 4, 400, 10, false, false, S::Good},
             {"a ratio at the improvement value has no penalty", 1440, 4, 400, 10, false, false, S::Perfect},
             {"a cancelled flight that breaks nothing", 1000, 4, 400, 10, true, false, S::Cancelled},
             {"a cancelled flight that breaks", -1, 4, 400, 2, true, false, S::CancelledAndBreak},
             {"a broken contract breaks no more", 1599, 4, 400, 0, false, true, S::Perfect},
             {"a ratio that is not a number has no verdict", -1, 4, 0, 10, false, false, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(computer_->ClassifyFlight(c.earned, c.flights, c.penalty, c.flightsLeft, *airline_, 0, contract_.Info(),
                                            c.cancelled, c.alreadyBroken),
                  c.expected);
    }
    // 0.5 × (600 + 500 + 500) = 800; the 400 for services stays out because the contract needs
    // none.
    EXPECT_EQ(computer_->GetSatisfactionScore(*airline_, 0, contract_.Info()), 800);
    // The same figures are a last chance but not a break, so the two predicates must not overlap
    // at a deficit of exactly 1600.
    EXPECT_TRUE(computer_->IsLastChance(0, 4, 400, 2, *airline_, 0, contract_.Info()));
    EXPECT_FALSE(computer_->IsBreak(0, 4, 400, 2, *airline_, 0, contract_.Info()));
    EXPECT_TRUE(computer_->NoPenalty(1600, 4, 400));
}

TEST_F(FlightScoring, StatusOfAStoredFlightAgainstTheContractsBarometer) {
    // The row stays constant throughout; only the contract record changes, so every change of
    // status comes from the record.
    const FlightPerformanceRow flight = PerfectFlight(contract_.Info().Id());
    // Minimum penalty round(0.4 × 1600) = 640 a flight.
    EXPECT_EQ(computer_->GetMinimumPenaltyScore(airline_.get(), contract_.Record()), 640);
    contract_.Record()._completedFlightsCount = 1;
    // Even a perfect flight grades VeryPoor here, as the contract's sum of 0 is set against 640
    // owed for one flight.
    EXPECT_EQ(computer_->GetFlightStatus(flight, contract_.Record()), ContractStatus::VeryPoor);
    contract_.Record()._flightScoreSum = 1600;
    EXPECT_EQ(computer_->GetFlightStatus(flight, contract_.Record()), ContractStatus::Perfect);
    // Cancelled flights owe the minimum too: (1 + 2) × 640 = 1920 exceeds the 1600 earned.
    contract_.Record()._cancelledFlightsCount = 2;  // 1600 against three flights of 640
    EXPECT_EQ(computer_->GetFlightStatus(flight, contract_.Record()), ContractStatus::VeryPoor);
}

TEST_F(FlightScoring, CategoryGradesOfOneValueAndOfAStoredFlight) {
    auto* services = ServiceScoreComputer::CreateInScene(service_.get());
    auto* objectives = ObjectiveScoreComputer::CreateInScene(objective_.get());
    auto* comfort = ComfortScoreComputer::CreateInScene(comfort_.get());
    auto* timeliness = TimelinessScoreComputer::CreateInScene(timeliness_.get());
    // 1 × round(400 / 3) against 133 at k = 0.5.
    EXPECT_EQ(services->GetServiceStatus(1.0f, 3, *airline_, 0), ContractStatus::Perfect);
    // One of four services is worth 400 / 4 = 100, so half of it earns 50, exactly the expected
    // share at 0.5, which grades Average.
    EXPECT_EQ(services->GetServiceStatus(0.5f, 4, *airline_, 0), ContractStatus::Average);
    // With no services there is nothing to divide the maximum by, and the answer is None instead
    // of a grade.
    EXPECT_EQ(services->GetServiceStatus(1.0f, 0, *airline_, 0), ContractStatus::None);
    // A completion below zero is accepted and takes the lowest grade.
    EXPECT_EQ(objectives->GetSingleObjectiveStatus(-0.1f, 2, *airline_, 0), ContractStatus::VeryPoor);
    EXPECT_EQ(objectives->GetSingleObjectiveStatus(1.0f, 2, *airline_, 0), ContractStatus::Perfect);
    // Wear counts the other way round from the other values: 0 is the best grade and 1 the worst.
    EXPECT_EQ(comfort->GetSingleWearStatus(0.0f, *airline_), ContractStatus::Perfect);
    EXPECT_EQ(comfort->GetSingleWearStatus(1.0f, *airline_), ContractStatus::VeryPoor);

    const FlightPerformanceRow flight = PerfectFlight(contract_.Info().Id());
    // The contract's whole sum against the flight's number × the category's minimum penalty.
    EXPECT_EQ(objectives->GetFlightObjectivesStatus(flight, contract_.Record()), ContractStatus::VeryPoor);
    // One sum for the whole contract feeds the category grades, so raising it lifts objectives,
    // timeliness and comfort together with the row untouched.
    contract_.Record()._flightScoreSum = 1600;
    EXPECT_EQ(objectives->GetFlightObjectivesStatus(flight, contract_.Record()), ContractStatus::Perfect);
    EXPECT_EQ(timeliness->GetFlightTimelinessStatus(flight, contract_.Record()), ContractStatus::Perfect);
    EXPECT_EQ(comfort->GetFlightComfortStatus(flight, contract_.Record()), ContractStatus::Perfect);
    // No service needed: a service score of 0 against its maximum.
    EXPECT_EQ(services->GetFlightServicesStatus(flight, contract_.Record()), ContractStatus::VeryPoor);
    // Adding a needed service turns the same constant row from VeryPoor to Perfect, so the
    // services are read from the contract at grading time and not stored in the row.
    contract_.Info().SetNecessaryServicesIds({"fuel"});
    EXPECT_EQ(services->GetFlightServicesStatus(flight, contract_.Record()), ContractStatus::Perfect);
}

}  // namespace airport::flight_scoring_tests
