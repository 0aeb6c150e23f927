// The whole-contract grade: the shared arithmetic it stands on (barometer, grade boundaries,
// minimum penalty), a flight's total within ±100,000, and the contract's status from its flights.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/simulation/scoring/ComfortScoreComputer.h"
#include "game/simulation/scoring/MasterContractScoreComputer.h"
#include "game/simulation/scoring/ObjectiveScoreComputer.h"
#include "game/simulation/scoring/ServiceScoreComputer.h"
#include "game/simulation/scoring/TimelinessScoreComputer.h"
#include "game/simulation/scoring/support/ScoringTestSupport.h"
#include "game/simulation/scoring/ScoreConfigByContract.h"

namespace airport::master_contract_score_tests {

using scoring_testing::MakeAirline;
using scoring_testing::PerfectFlight;
using scoring_testing::ScoredContract;

// The first case traces the formula: 100 - 4 × 30 = -20. A result outside the 32-bit range stops
// at the nearer limit, as with a negative flight count, where the largest value plus itself stays
// the largest value.
TEST(ContractScoreArithmetic, BarometerIsEarnedLessFlightsTimesPenaltyAndStaysWithin32Bits) {
    struct Case {
        int32_t earned, flights, penalty, expected;
    };
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    for (const Case& c : std::vector<Case>{{100, 4, 30, -20},
                                           {120, 4, 30, 0},
                                           {0, 0, 500, 0},
                                           // The product of 10^10 clamps instead of wrapping to a positive value.
                                           {0, 100000, 100000, kMin},
                                           {kMax, -1, kMax, kMax},
                                           // Through single precision: 2^24 + 1 comes back as 2^24.
                                           {16777217, 0, 0, 16777216}}) {
        // Names the inputs in a failure message, since all the cases share one assertion.
        SCOPED_TRACE(::testing::Message() << c.earned << " " << c.flights << " " << c.penalty);
        EXPECT_EQ(ContractScoreArithmetic::GetFlightBarometer(c.earned, c.flights, c.penalty), c.expected);
    }
}

// The bounds at 500, 600 and 950 belong to the better grade, while those at 375, 750 and 875
// belong to the worse one. The cases therefore sit on each bound and, for most, one point to the
// side where the grade changes.
TEST(ContractScoreArithmetic, StatusBoundariesAreInclusiveWhereStatedAndStrictElsewhere) {
    // k = 0.5 and max 1000: ratio 0.75 at 375, expected level 500; targets 0.2 → 600, 0.5 → 750,
    // 0.75 → 875, perfect threshold 0.9 → 950.
    auto airline = MakeAirline(0.5, 0.5, 0.9);
    struct Case {
        float barometer, average;
        ContractStatus expected;
    };
    // Comparisons with NaN are false, so a chain of plain comparisons could let it slip through to
    // a good grade. Either input being NaN must give the worst one.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The barometer is decided first: -1 gives VeryPoor even with a full average of 1000, whereas
    // 0 lets the average decide.
    for (const Case& c : std::vector<Case>{{-1, 1000, ContractStatus::VeryPoor},
                                           {nan, 1000, ContractStatus::VeryPoor},
                                           {0, 375, ContractStatus::VeryPoor},
                                           {0, nan, ContractStatus::VeryPoor},
                                           {0, 376, ContractStatus::Poor},
                                           {0, 499, ContractStatus::Poor},
                                           {0, 500, ContractStatus::Average},
                                           {0, 599, ContractStatus::Average},
                                           {0, 600, ContractStatus::Good},
                                           {0, 750, ContractStatus::Good},
                                           {0, 751, ContractStatus::VeryGood},
                                           {0, 875, ContractStatus::VeryGood},
                                           {0, 876, ContractStatus::Excellent},
                                           {0, 949, ContractStatus::Excellent},
                                           {0, 950, ContractStatus::Perfect},
                                           {0, 1000, ContractStatus::Perfect}}) {
        SCOPED_TRACE(::testing::Message() << c.barometer << " " << c.average);
        EXPECT_EQ(ContractScoreArithmetic::GetStatus(*airline, c.barometer, c.average, 1000, 0.5), c.expected);
    }
}

TEST(ContractScoreArithmetic, MinimumPenaltyFallsWithTheRelationshipAndAZeroEffectIgnoresIt) {
    // The second factor is the penalty share, 0.4 of the maximum of 1000, so the full penalty is
    // 400 at relationship 0.
    auto airline = MakeAirline(0.5, 0.4, 0.9);
    struct Case {
        int32_t relationship, effect, expected;
    };
    // round((1 - r / e) × (0.4 × 1000)).
    ScoredContract contract(airline.get());
    // Relationship 250 of 1000 waives a quarter, leaving 300. Beyond the effect value the result
    // isn't held at 0: 1500 gives -0.5 × 400 = -200. An effect of 0 can't be divided by, so the
    // full 400 stands.
    for (const Case& c : std::vector<Case>{{0, 1000, 400}, {250, 1000, 300}, {1000, 1000, 0}, {1500, 1000, -200},
                                           {125, 1000, 350},
                                           // 0.999 × 400 = 399.6, rounded to 400.
                                           {1, 1000, 400},
                                           {250, 0, 400}}) {
        SCOPED_TRACE(::testing::Message() << c.relationship << " " << c.effect);
        // The last row is the one ScoredContract has just pushed, so nothing else may add an
        // airline in between. Only this row changes while the contract's record keeps its
        // relationship of 0, which shows that the penalty follows the airline's row.
        PlayerAirlinesData::Airlines().back()->SetRelationship(c.relationship);
        EXPECT_EQ(ContractScoreArithmetic::MinimumPenaltyScore(airline.get(), contract.Record(), c.effect, 1000), c.expected);
    }
}

// Master maximum 1000 (services worth 0), the category computers in the scene: only the landing
// counts, one point a second of the 1000 allowed, so a flight's total is 1000 - its arrival delay.
class MasterContractStatus : public ::testing::Test {
protected:
    // The initialisers depend on member order: master_ needs service_, and contract_ needs
    // airline_. The objective, service and comfort maxima are 0, so those categories can't add
    // points.
    MasterContractStatus()
        : airline_(MakeAirline(0.5, 0.4, 0.9)),
          objective_(ScoreConfigTestAccess::Objective(0)),
          service_(ScoreConfigTestAccess::Service(0)),
          comfort_(ScoreConfigTestAccess::Comfort(0, 4, 0.0f)),
          timeliness_(ScoreConfigTestAccess::Timeliness({1000, 0, 0, 0, 0, 0, 0}, {1000, 1, 1})),
          master_(ScoreConfigTestAccess::Master(1000, service_.get())),
          contract_(airline_.get()) {
        // The category computers are put in the scene ahead of the master computer, and only the
        // master's pointer is kept because the tests call no other.
        ObjectiveScoreComputer::CreateInScene(objective_.get());
        ServiceScoreComputer::CreateInScene(service_.get());
        ComfortScoreComputer::CreateInScene(comfort_.get());
        TimelinessScoreComputer::CreateInScene(timeliness_.get());
        computer_ = MasterContractScoreComputer::CreateInScene(master_.get());
    }

    // A negative delay is an early arrival and lifts the total above 1000. Give flights of one
    // list different numbers, since the number is part of the flight id.
    FlightPerformanceRow Flight(int64_t arrivalDelay, int32_t number = 1) {
        FlightPerformanceRow row = PerfectFlight(contract_.Info().Id(), number);
        row._arrivalDelay = arrivalDelay;
        return row;
    }

    std::unique_ptr<Airline> airline_;
    std::unique_ptr<ObjectiveComputerInfo> objective_;
    std::unique_ptr<ServiceComputerInfo> service_;
    std::unique_ptr<ComfortComputerInfo> comfort_;
    std::unique_ptr<TimelinessComputerInfo> timeliness_;
    std::unique_ptr<MasterContractScoreInfo> master_;
    // Declared after airline_ so that it is destroyed first; the contract's terms are built from a
    // pointer to that airline.
    ScoredContract contract_;
    MasterContractScoreComputer* computer_ = nullptr;
};

TEST_F(MasterContractStatus, AFlightTotalOutsideAHundredThousandCountsZero) {
    struct Case {
        int64_t delay;
        int32_t expected;
    };
    // Both limits are still accepted: 1000 + 99000 = 100000 and 1000 - 101000 = -100000 are kept,
    // and one point further on either side gives 0 instead of a clamped value.
    for (const Case& c : std::vector<Case>{{0, 1000}, {-99000, 100000}, {-99001, 0}, {101000, -100000}, {101001, 0}}) {
        SCOPED_TRACE(c.delay);
        EXPECT_EQ(computer_->GetFlightScoreAverage(Flight(c.delay)), c.expected);
    }
    FlightPerformanceRow cancelled(Flight(0));
    // The same flight would score its full 1000 if it weren't for this status.
    cancelled._completionStatus = "Cancelled";
    EXPECT_EQ(computer_->GetFlightScoreAverage(cancelled), 0);
}

// Two results meet here: the average over the listed flights, and the barometer, which takes 400
// from the sum for each completed flight. One flight 600 late averages 400, and 400 - 400 = 0 is
// not negative, so the average decides. With 51 late the average is 949, one short of the perfect
// target of 950.
TEST_F(MasterContractStatus, StatusOfTheContractFromItsFlights) {
    // k = 0.5, pf = 0.4, max 1000: minimum penalty 400; Poor while average / 500 <= 0.8.
    struct Case {
        const char* name;
        std::vector<int64_t> delays;  // -1: a cancelled flight
        // Given apart from the list so that a case can make the two disagree: one flight of 1000
        // against five completed gives 1000 - 5 × 400 = -1000, hence VeryPoor.
        int32_t completedFlights;
        ContractStatus expected;
    };
    for (const Case& c : std::vector<Case>{
             {"average at the penalty share is Poor", {600}, 1, ContractStatus::Poor},
             {"above it but below the expected level", {550}, 1, ContractStatus::Poor},
             {"at the expected level", {500}, 1, ContractStatus::Average},
             {"perfect flights", {0, 0}, 2, ContractStatus::Perfect},
             {"just below the perfect target", {51}, 1, ContractStatus::Excellent},
             // The cancelled flight scores 0 in the sum and the average (667) but not in the barometer.
             {"a cancelled flight lowers the average", {0, 0, -1}, 2, ContractStatus::Good},
             // 1000 earned against five completed flights of 400: the barometer is negative.
             {"the barometer counts the completed flights", {0}, 5, ContractStatus::VeryPoor},
             {"a total beyond the limit counts zero", {-99001, 0}, 2, ContractStatus::Average}}) {
        // The label identifies the case when the shared assertion fails.
        SCOPED_TRACE(c.name);
        std::vector<FlightPerformanceRow> flights;
        for (int64_t delay : c.delays) {
            flights.push_back(Flight(delay < 0 ? 0 : delay, static_cast<int32_t>(flights.size()) + 1));
            if (delay < 0) flights.back()._completionStatus = "Cancelled";
        }
        // The barometer's count comes from the record, not from the length of the list. The record
        // is shared by all the cases, so each one must overwrite it.
        contract_.Record()._completedFlightsCount = c.completedFlights;
        EXPECT_EQ(computer_->GetStatus(contract_.Record(), flights), c.expected);
    }
}

TEST_F(MasterContractStatus, TheMaximumLeavesOutTheServicesOfAContractThatNeedsNone) {
    // Local configs replace the fixture's, whose service share is 0 and would make both answers
    // equal. The service config must outlive the master config that is given its pointer.
    auto service = ScoreConfigTestAccess::Service(400);
    auto master = ScoreConfigTestAccess::Master(2000, service.get());
    // The contract starts with no necessary services, so the service share is taken off: 2000 -
    // 400 = 1600. Naming a single service brings the whole share back.
    EXPECT_EQ(MaxScoreByContract(*master, contract_.Info()), 1600);
    contract_.Info().SetNecessaryServicesIds({"fuel"});
    EXPECT_EQ(MaxScoreByContract(*master, contract_.Info()), 2000);
}

TEST_F(MasterContractStatus, ARecordWithoutTermsOrFlightsHasASafeAnswer) {
    // A player's record can name a contract that the registry doesn't know. There are then no
    // terms to grade against, and the answer is None even though a perfect flight is passed.
    PlayerContractRow orphan;
    orphan._contractId = "unknown";
    EXPECT_EQ(computer_->GetStatus(orphan, {Flight(0)}), ContractStatus::None);
    // An empty list has no count to divide by and averages to 0.
    EXPECT_EQ(computer_->GetTotalScoreAverage({}), 0);
}

TEST(MasterContractScoreComputerScene, ASecondComputerDestroysItself) {
    // Nothing is scored here, so the config can do without a service computer.
    auto master = ScoreConfigTestAccess::Master(1000, nullptr);
    MasterContractScoreComputer* first = MasterContractScoreComputer::CreateInScene(master.get());
    // The result is dropped on purpose: that computer removes itself, so its pointer must not be
    // used.
    MasterContractScoreComputer::CreateInScene(master.get());
    EXPECT_EQ(MasterContractScoreComputer::Instance(), first);
}

}  // namespace airport::master_contract_score_tests
